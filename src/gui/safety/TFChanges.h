#pragma once

#include "core/safety/ChangeNotes.h"
#include "core/safety/TextDiff.h"

#include <QDialog>
#include <QList>

#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace nbl {

class DiffView;

// One file of a save: its lines as on disk and as the save writes them.
struct ChangeFile {
    QString name;
    QStringList before;
    QStringList after;
    QList<ChangeNote> notes;
    // When set, the notes are made from it, so that they follow a switch of language.
    std::optional<PlannedWrite> planned;
};

// "NBL: Изменения при сохранении": what a save would change, a tab per file.
class TFChanges : public QDialog {
    Q_OBJECT
public:
    explicit TFChanges(QWidget* parent = nullptr);

    // Shows the files with "Закрыть" only.
    void preview(const QList<ChangeFile>& files);
    // Shows the files with "Сохранить" and "Отмена"; true when the user chose to save.
    bool confirm(const QList<ChangeFile>& files);

    DiffView* view(int tab) const;
    static QString tabCaption(const ChangeFile& file, const TextDiff& diff);

    QTabWidget* tabs;
    QRadioButton* RBSideBySide;
    QRadioButton* RBUnified;
    QCheckBox* CBOnlyChanges;
    QPushButton* BPrev;
    QPushButton* BNext;
    QPushButton* BSave;
    QPushButton* BCancel;
    QPushButton* BClose;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void setFiles(const QList<ChangeFile>& files);
    void applyModes();

    QList<ChangeFile> m_files;
    QList<TextDiff> m_diffs;
};

} // namespace nbl
