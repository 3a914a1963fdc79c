#pragma once

#include "core/config/OptionBinding.h"
#include "core/document/ConfigDocument.h"
#include "core/install/Mode.h"
#include "gui/common/ConfigFields.h"
#include "gui/common/WidgetOptionControls.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QFileSystemWatcher;
class QMouseEvent;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace nbl {

class MacroTab;
struct ConfiguratorWindows;

// The configurator's main window.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignLeft = 390;
    static constexpr int kDesignTop = 191;

    // Runs the creation handler: reads the stored position and loads the target folder.
    TForm1(QString root, Mode mode, QWidget* parent = nullptr);
    ~TForm1() override;

    // Called once the other configurator windows exist.
    void attachWindows(ConfiguratorWindows* windows);

    void NLOADClick();
    void N2Click();
    void N9Click();
    void N4Click();
    // The world map picker's openers: lock map, Kafra place, no-teleport list.
    void Button1Click();
    void Button5Click();
    void BTPnotmapClick();
    // False when nothing was saved (the reason has been shown).
    bool NSAVEClick(QObject* sender);
    // "Проверить": checks what a save would write and macros.txt, marks the names, opens `TFCheck`.
    void NCheckClick();
    class TFCheck* checkWindow() const {
        return m_checkWindow;
    }
    // The drop of local paths; only "-cfg" takes one, and only one whose last 7 characters are "control".
    void WMDropFiles(const QStringList& paths);
    void PageControl1Change();
    // "Резервные копии..": the versions of the target folder's set first.
    void NBackupsClick();
    class TFBackups* backupsWindow();
    // "Показать изменения": what a save would write now.
    void NDiffClick();
    class TFChanges* changesWindow();
    class TFMerge* mergeWindow() const {
        return m_merge;
    }

    QString root() const { return m_root; }
    Mode mode() const { return m_mode; }
    // `control` under the root, or the dropped folder.
    QString targetFolder() const;
    bool isLoaded() const { return m_doc.isLoaded(); }
    // config.txt and macros.txt as read or last written.
    const ConfigDocument& document() const { return m_doc; }
    MacroTab* macroTab() const { return m_macroTab; }
    class SkillsPage* skillsPage() const {
        return m_skills;
    }
    // The window holds edits that no load or save has met since.
    bool hasUnsavedChanges() const;
    // Asked when the program is about to close, after the window's own question; a question that
    // returns false keeps the program open (a tool window with edits of its own).
    void addCloseQuestion(std::function<bool()> question);

    // What the tool windows fill: the document's fields.
    ConfigFields& fields() { return m_doc.fields(); }

    bool UseDroppedDir = false;
    QString DroppedDir;
    // The profile of the bot beside others that called this configurator back; empty for the usual bot.
    QString BotProfile;
    bool FDestroying = false;

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The captions in the language in force, the title and status line from the window's state.
    void retranslate();
    void fitToContent();
    // The status line's text, made again in the language in force after a switch.
    void showStatus(std::function<QString()> text);
    void FormCreate();
    void FormClose();
    // The unsaved-changes question; false: stay open.
    bool confirmClose();
    // What a save writes from the window.
    ConfigEdits edits() const;
    void WindowMoved();
    void buildMenu();
    void buildPages();
    void bindBackgroundDrag();
    void LoadSkillBlocks();
    void LoadTradeBlocks();
    void loadArea(BlockArea area);
    // Dragging the window by its background.
    bool GroupBox14MouseDown(QWidget* widget, QMouseEvent* event);
    void endDrag();
    bool dragMoved(const QPoint& global);
    void FormDestroy();

    QString m_root;
    Mode m_mode;
    ConfigDocument m_doc;
    WidgetOptionControls m_widgetControls{this};
    // The place fields are the document's; the other bound controls are the window's.
    FieldOptionControls m_controls{m_doc.fields(), m_widgetControls};
    QList<std::function<bool()>> m_closeQuestions;
    // Areas the load found but a save must leave as they stand, with the reason.
    QStringList m_loadProblems;
    ConfiguratorWindows* m_windows = nullptr;
    MacroTab* m_macroTab = nullptr;
    class SkillsPage* m_skills = nullptr;
    QList<QAction*> m_menuActions;
    std::vector<struct CheckRow> runChecks();
    void jumpToFinding(const struct CheckRow& row);
    std::shared_ptr<class NameBook> m_nameBook;
    class TFCheck* m_checkWindow = nullptr;
    class NameMarks* m_nameMarks = nullptr;
    class TFBackups* m_backups = nullptr;
    class TFChanges* m_changes = nullptr;
    class TFMerge* m_merge = nullptr;
    // Tells in the status line when another program writes config.txt; armed again after each load
    // and save, as a replace takes the watched file away.
    QFileSystemWatcher* m_watcher = nullptr;
    void watchConfig();
    void configChangedOnDisk();
    QByteArray m_noticedDisk;
    // config.txt changed on disk: a three-way merge with it, then the save's writes and hand-over.
    bool mergeAndSave(bool andHide);
    // After the files are written: the profile's copy and the bot's reload; closes for "Сохранить и
    // скрыться".
    bool handOverAfterSave(bool andHide);
    // The files of a save as the preview shows them.
    QList<struct ChangeFile> changeFiles(const PendingSave& save) const;
    std::function<QString()> m_statusText;
    // Background drag when the window manager cannot move the window for us.
    bool m_dragging = false;
    bool m_dragPending = false; // pressed on the background, not yet moved far enough
    QPoint m_pressGlobal;
    QPointer<QWidget> m_dragWidget;
    QPoint m_dragOffset;
};

} // namespace nbl
