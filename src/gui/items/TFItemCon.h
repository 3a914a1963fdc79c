#pragma once

#include "core/items/ItemControlTable.h"
#include "core/items/ItemsControl.h"
#include "core/text/LineText.h"
#include "gui/common/ToolWindow.h"

#include <QHash>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace nbl {

class TDM;

// The editor of items_control.txt. Its records are a table in memory; the file's own lines are held
// beside it, so that "Готово" rewrites only what the user changed.
class TFItemCon : public ToolWindow {
    Q_OBJECT
public:
    // Asked before "Готово" writes the file (the preview of the change); false writes nothing.
    std::function<bool(const QByteArray& before, const QByteArray& after, bool exists)> confirmWrite;
    explicit TFItemCon(QWidget* owner);

    // Where items_control.txt lives (the main window's target folder) and the data module.
    void attach(TDM* dm, std::function<QString()> targetFolder);
    // The records as the grid shows them.
    ItemControlTable* table() const { return m_table; }

    // Reads items_control.txt into the working table; `fromCancel` as when "Отмена" runs it.
    void FormCreate(bool fromCancel = false);
    // `action`: the index of one of the five actions, or -1.
    void PutItem(const QString& name, const QString& amount, int action, bool byUser = false);
    void Button1Click();
    void Button4Click();
    // False when nothing was written (the reason has been shown).
    bool Button2Click();
    void BcanselClick();
    void EfindChange();
    void DSit_conDataChange();

    bool FilledFromGrid = false;
    // Changes that "Готово" has not written yet.
    bool hasUnsavedChanges() const { return m_tableChanged || m_bottomChanged; }
    // Asks whether to write them before the program ends; false when the user cancels.
    bool confirmDiscard();
    QString filePath() const;

    // Replaces the question box (tests): returns QMessageBox::Save, Discard or Cancel.

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void ensureLoaded();
    void refreshGrid(const QString& current = QString());
    void resetBottom();
    QList<ItemRecord> tableRecords();
    void refreshIdNames();

    TDM* m_dm = nullptr;
    ItemControlTable* m_table;
    std::function<QString()> m_folder;
    QLineEdit* Efind;
    QLineEdit* Equant;
    QComboBox* CBother;
    QPushButton* Button1;
    QPushButton* Button4;
    QTableView* DBGrid1;
    QLineEdit* Eitemquant;
    QComboBox* CBitemdo;
    QPushButton* Button2;
    QPushButton* Bcansel;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;

    enum class FileState { NotRead, Loaded, Missing, Unreadable };
    FileState m_state = FileState::NotRead;
    ItemsControlFile m_file;
    // The file as read or last written.
    LineText m_text;
    QByteArray m_bytes;
    QHash<QString, QString> m_names; // key -> the name as the working table holds it
    QString m_filter;
    bool m_tableChanged = false;
    bool m_bottomChanged = false;
    bool m_filling = false;
    bool m_idNamesStale = true;
};

} // namespace nbl
