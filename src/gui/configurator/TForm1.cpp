/*
 * Runs the main window: it builds the menu and tabs, loads the bot's configuration into them,
 * saves it, and checks the names and macros in it. The document object m_doc holds the files as
 * loaded; edits() gathers what the controls show, prepare() turns that into file contents in
 * memory, and commit() writes them. Loading and saving both use targetFolder(), which a dropped
 * folder or a bot's profile can redirect. After a save the running bot is told where the mode
 * calls for it, and a file watcher reports foreign changes. An application-wide event filter
 * serves the menu shortcuts and dragging the window by its background.
 */
#include "gui/configurator/TForm1.h"

#include "gui/common/ToolWindow.h"

#include "core/bots/Beside.h"
#include "core/check/LintRun.h"
#include "core/check/NameCheck.h"
#include "core/config/BlockAreas.h"
#include "core/config/BotReading.h"
#include "core/console/Folders.h"
#include "core/console/HandOver.h"
#include "core/install/Settings.h"
#include "core/items/ItemControlTable.h"
#include "core/platform/Context.h"
#include "core/safety/Overwrite.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"
#include "core/worldmap/MapPick.h"
#include "gui/check/NameMarks.h"
#include "gui/check/TFCheck.h"
#include "gui/common/Language.h"
#include "gui/common/Messages.h"
#include "gui/common/TabImages.h"
#include "gui/common/WidgetOptionControls.h"
#include "gui/common/Widgets.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/OptionPages.h"
#include "gui/items/ItemWindows.h"
#include "gui/items/TFItemCon.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroTab.h"
#include "gui/safety/TFBackups.h"
#include "gui/safety/TFChanges.h"
#include "gui/safety/TFMerge.h"
#include "gui/skills/SkillsPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace nbl {

namespace {

// Names of the controls whose background moves the window when dragged. bindBackgroundDrag() marks
// them and eventFilter() looks for the mark. A name without a matching widget is passed over.
const char* const kDragControls[] = {
    "PageControl1", "TabSheet1",  "TabSheet2",  "TabSheet3",  "TabSheet4",    "TabSheet6",  "TabSheet7",
    "TabSheet8",    "TabSheet9",  "TabSheet10", "TabSheet11", "TabSheet12",   "GB_atack",   "GroupBox1",
    "GB_distance",  "GroupBox13", "GB_lockmap", "GB_loot",    "GB_otherloot", "GroupBox11", "GroupBox9",
    "GroupBox10",   "Attak",      "GroupBox16", "GroupBox8",  "GroupBox12",   "GroupBox14", "GroupBox7",
    "GroupBox6",    "GroupBox3",  "GroupBox4",  "GroupBox5",  "Image1",       "Image2",     "Image3",
    "Image4",       "Image5",     "Image6",     "Image7",     "Image8",       "Label3",     "Label4",
    "Label5",       "Label6",     "Label7",     "Label8",     "Label9",       "Label10",    "Label11",
    "Label15",      "Label19",    "Label21",    "Label22",    "Label23",      "Label24",    "Label25",
    "Label26",      "Label27"};

QString name(const char* n) {
    return QString::fromLatin1(n);
}

} // namespace

// The order matters. Pages come before everything that finds controls by name; captions come
// before the size, which is computed from them; FormCreate() is last, because it loads the
// configuration into the finished controls and writes to the status bar.
TForm1::TForm1(QString root, Mode mode, QWidget* parent)
    : QMainWindow(parent), m_root(std::move(root)), m_mode(mode) {
    setObjectName(QStringLiteral("Form1"));
    // With CustomizeWindowHint the title bar gets just the parts listed here. There is no maximize
    // button, which fits a window whose size is fixed by fitToContent().
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenu();
    buildPages();
    bindConfigFields(m_doc.fields(), this);
    bindBackgroundDrag();
    // The names must match those given in OptionPages.cpp: the result of findChild() goes to
    // connect() without a null test.
    for (const auto& [button, handler] :
         {std::pair{"Button1", &TForm1::Button1Click}, std::pair{"Button5", &TForm1::Button5Click},
          std::pair{"BTPnotmap", &TForm1::BTPnotmapClick}})
        connect(centralWidget()->findChild<QPushButton*>(name(button)), &QPushButton::clicked, this, handler);
    // The line that says a save worked.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    // Installed on the application, so the filter sees events of all widgets, including those of
    // other windows; eventFilter() has to compare window() itself. FormDestroy() takes it out
    // again.
    qApp->installEventFilter(this);
    retranslate();
    fitToContent();
    FormCreate();
}

// Runs on a language switch. New captions first, then the size, as longer words may need a larger
// window.
void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fitToContent();
    }
}

void TForm1::fitToContent() {
    // The design's client area, or more where this system's fonts or this language need it: no
    // caption may be cut.
    // Hidden pages' layouts keep the sizes of the old captions until told.
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    const QSize content = centralWidget()->sizeHint();
    // 658 by 640 is the least size of the tab area. For example, content of 700 by 600 gives a
    // width of 700 and a height of 640 plus the menu bar and the status bar.
    setFixedSize(std::max(658, content.width()), std::max(640, content.height()) +
                                                     menuBar()->sizeHint().height() +
                                                     statusBar()->sizeHint().height());
}

void TForm1::retranslate() {
    retranslateTexts(this);
    setWindowTitle(m_doc.isLoaded() ? QStringLiteral("NBL: config.txt") : tr("NBL: конфигурация"));
    // Hints and status text describe a loaded configuration, so without one there is nothing more
    // to translate.
    if (!m_doc.isLoaded()) return;
    m_doc.refreshHints(m_controls);
    m_doc.refreshAreaHints();
    // Runs the stored function again, which words the same status in the new language.
    showStatus(m_statusText);
}

TForm1::~TForm1() {
    FormDestroy();
}

// The flag makes WindowMoved() return early, and removing the filter stops events from reaching an
// object that is being taken apart. Child widgets are deleted after this destructor body, and they
// can still send events.
void TForm1::FormDestroy() {
    FDestroying = true;
    qApp->removeEventFilter(this);
}

// Second half of the construction: the other windows take this one as a constructor argument, so
// they can be handed over only after it exists. Until then m_windows is null, which is why many
// handlers test it. The struct is not owned here and must outlive its use by this window.
void TForm1::attachWindows(ConfiguratorWindows* windows) {
    m_windows = windows;
    m_windows->DM->ILtreewiev = macroOutlineImages();
    m_macroTab->setImages(m_windows->DM->ILtreewiev);
    ConfigFields* fields = &m_doc.fields();
    m_windows->FMap->setFields(fields);
    m_windows->FSkillConf->setFields(fields);
    m_skills->attach(fields, m_windows->DM, m_windows->FSkillConf, m_windows->FHlpSk);
    attachItemWindows(this, fields,
                      {windows->DM, windows->FDB, windows->FItemBase, windows->FHlpNPC, windows->FHlpGetKafra,
                       windows->FItemCon},
                      [this] { return targetFolder(); });
    // The item editor calls this before it writes its file; false stops the write. The setting is
    // read at each call, so ticking the menu entry takes effect without a restart.
    windows->FItemCon->confirmWrite = [this](const QByteArray& before, const QByteArray& after, bool exists) {
        if (!BackupSettings::read(m_root).confirmSave) return true;
        PlannedWrite planned;
        planned.exists = exists;
        planned.write = true;
        return changesWindow()->confirm({{QStringLiteral("items_control.txt"),
                                          LineText::fromBytes(before).texts(),
                                          LineText::fromBytes(after).texts(),
                                          {},
                                          planned}});
    };
    // Item rules not yet written by "Готово" are edits too.
    addCloseQuestion([windows] { return windows->FItemCon->confirmDiscard(); });
    // Moves that came before the windows were attached were ignored, so the help panels are placed
    // once now.
    WindowMoved();
}

// Creates the entries under the object names that other methods look up. The captions are set
// through setCaption(), so retranslate() can change them later.
void TForm1::buildMenu() {
    // The menu stays in the window, whose fixed size counts it, on every desktop; asking the session
    // bus for a global menu first cost the start a third of a bare window's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMenu* settings = menuBar()->addMenu(QString());
    settings->setObjectName(QStringLiteral("N1"));
    setCaption(settings, NBL_TR("TForm1", "Настройки"));
    // Makes one entry. An entry with a shortcut also goes into m_menuActions, the list that
    // eventFilter() compares key presses with; an action added without this helper would lose its
    // keys to a focused text editor that uses them.
    auto add = [&](QMenu* menu, const char* objectName, Text caption, const QKeySequence& keys) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(name(objectName));
        setCaption(a, caption);
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            a->setShortcutContext(Qt::WindowShortcut);
            m_menuActions.append(a);
        }
        return a;
    };
    // Passes its own action as the sender. NSAVEClick() hides the window only for N2, so the same
    // routine serves both entries.
    connect(add(settings, "N3", NBL_TR("TForm1", "Сохранить"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)),
            &QAction::triggered, this, [this] { NSAVEClick(findChild<QAction*>(QStringLiteral("N3"))); });
    connect(add(settings, "N2", NBL_TR("TForm1", "Сохранить и скрыться"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &TForm1::N2Click);
    connect(add(settings, "NDiff", NBL_TR("TForm1", "Показать изменения"), {}), &QAction::triggered, this,
            &TForm1::NDiffClick);
    QAction* confirmSave =
        add(settings, "NConfirmSave", NBL_TR("TForm1", "Показывать изменения перед сохранением"), {});
    confirmSave->setCheckable(true);
    // Set before the signal is connected, so showing the stored state does not write the settings
    // back.
    confirmSave->setChecked(BackupSettings::read(m_root).confirmSave);
    connect(confirmSave, &QAction::toggled, this, [this](bool on) {
        // Reads all the settings again and changes one, so values changed elsewhere since the
        // start are kept.
        BackupSettings s = BackupSettings::read(m_root);
        s.confirmSave = on;
        QString error;
        if (!s.write(m_root, &error)) showMessage(this, MessageKind::Error, error);
    });
    connect(add(settings, "NBackups", NBL_TR("TForm1", "Резервные копии.."), {}), &QAction::triggered, this,
            &TForm1::NBackupsClick);
    // Entries added later go above the language.
    connect(add(settings, "NCheck", NBL_TR("TForm1", "Проверить"), QKeySequence(Qt::Key_F7)),
            &QAction::triggered, this, &TForm1::NCheckClick);
    settings->addMenu(languageMenu(m_root, this));
    connect(add(settings, "N9", NBL_TR("TForm1", "Выход"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &TForm1::N9Click);
    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("N5"));
    setCaption(help, NBL_TR("TForm1", "Справка"));
    connect(add(help, "N4", NBL_TR("TForm1", "О программе"), {}), &QAction::triggered, this,
            &TForm1::N4Click);
}

// Creates the six tabs in full, with the content of the trade tab's inner tabs, and then adds them
// in the order of `pages`. Object names such as TabSheet6 do not follow that order.
void TForm1::buildPages() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    tabs->setIconSize(QSize(24, 24));
    tabs->tabBar()->setExpanding(false);
    setCentralWidget(tabs);

    QWidget* main = page("TabSheet1");
    buildMainPage(main);
    QWidget* party = page("TabSheet3");
    buildPartyPage(party);
    // "Скиллы"
    QWidget* skills = page("TabSheet2");
    m_skills = SkillsPage::build(skills);
    // "Торговля"
    QWidget* trade = page("TabSheet4");
    {
        // Created without a parent: buildTradePage() makes it a child of the trade page.
        auto* blocks = new QTabWidget;
        blocks->setObjectName(QStringLiteral("PageControl2"));
        blocks->setDocumentMode(true);
        QWidget* get = page("TabSheet7");
        {
            auto* l = new QVBoxLayout(get);
            l->setContentsMargins(2, 4, 2, 2);
            l->addWidget(memo("MSTORE", true, get));
            auto* row = new QHBoxLayout;
            row->addWidget(button("Button6", NBL_TR("TForm1", "Добавить запрос.."), get));
            row->addStretch();
            row->addWidget(helpButton("SBHlpGetKafra", get));
            l->addLayout(row);
        }
        QWidget* buy = page("TabSheet8");
        {
            auto* l = new QVBoxLayout(buy);
            l->setContentsMargins(2, 4, 2, 2);
            l->addWidget(memo("MBUY", true, buy));
            auto* row = new QHBoxLayout;
            row->addWidget(button("Button4", NBL_TR("TForm1", "Добавить запрос.."), buy));
            row->addStretch();
            row->addWidget(helpButton("SBHlpNPC", buy));
            l->addLayout(row);
        }
        // Added with an empty caption; setTabCaption() then sets the text for the page, so it can
        // follow the language.
        blocks->addTab(get, QString());
        setTabCaption(blocks, get, NBL_TR("TForm1", "Взять вещи с Кафры"));
        blocks->addTab(buy, QString());
        setTabCaption(blocks, buy, NBL_TR("TForm1", "Купить вещи у NPC"));
        buildTradePage(trade, blocks);
    }
    // "Макроc" (the last letter is a Latin c, as the bot's users know the tab)
    QWidget* macros = page("TabSheet5");
    m_macroTab = new MacroTab(macros);
    QWidget* teleport = page("TabSheet6");
    buildTeleportPage(teleport);

    const std::pair<QWidget*, Text> pages[] = {
        {main, NBL_TR("TForm1", "Основные")}, {party, NBL_TR("TForm1", "Партия")},
        {skills, NBL_TR("TForm1", "Скиллы")}, {trade, NBL_TR("TForm1", "Торговля")},
        {macros, NBL_TR("TForm1", "Макроc")}, {teleport, NBL_TR("TForm1", "Телепорт")}};
    // Picture index for each tab position. The second and third are swapped: the party tab at
    // position 1 uses picture 2, and the skills tab at position 2 uses picture 1.
    const int images[] = {0, 2, 1, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        tabs->addTab(pages[i].first, tabImage(images[i]), QString());
        setTabCaption(tabs, pages[i].first, pages[i].second);
    }
    // Connected after the tabs are in, since adding the first tab already emits currentChanged.
    connect(tabs, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // SBHlpSk is handled by the skills page itself.
    const char* toggles[][2] = {{"SBHlpNPC", "FHlpNPC"}, {"SBHlpGetKafra", "FHlpGetKafra"}};
    for (const auto& t : toggles) {
        auto* b = findChild<QToolButton*>(name(t[0]));
        const QString window = name(t[1]);
        // The help windows do not exist yet at this point, so the lambda keeps a name and looks up
        // the window when the button is pressed.
        connect(b, &QToolButton::toggled, this, [this, window](bool down) {
            if (!m_windows) return;
            QWidget* w = window == u"FHlpSk"    ? static_cast<QWidget*>(m_windows->FHlpSk)
                         : window == u"FHlpNPC" ? static_cast<QWidget*>(m_windows->FHlpNPC)
                                                : static_cast<QWidget*>(m_windows->FHlpGetKafra);
            w->setVisible(down);
        });
    }
}

void TForm1::bindBackgroundDrag() {
    for (const char* n : kDragControls) {
        // A dynamic property serves as the mark, so the event filter needs no search through the
        // list at each mouse press.
        if (QWidget* w = findChild<QWidget*>(name(n))) w->setProperty("nblDrag", true);
    }
}

// Chooses the folder, puts the window where it was last closed and loads. The folder has to be
// settled before NLOADClick(), which reads from targetFolder().
void TForm1::FormCreate() {
    UseDroppedDir = false;
    FDestroying = false;
    // A folder can be dropped on the window in standalone mode only; in the bot modes the bot's
    // profile decides the folder.
    if (m_mode == Mode::Standalone) setAcceptDrops(true);
    if (m_mode == Mode::ConsoleBot || m_mode == Mode::WindowedBot) {
        QString problem;
        BotProfile = besideProfile(m_root, &problem);
        if (!BotProfile.isEmpty()) {
            // A profile is treated like a dropped folder: UseDroppedDir redirects loading and
            // saving to the profile's control folder. BotProfile being set is what later tells the
            // two cases apart.
            UseDroppedDir = true;
            DroppedDir = profileControlFolder(m_root, BotProfile);
        }
        if (!problem.isEmpty()) showMessage(this, MessageKind::Warning, problem);
    }

    SettingsFile settings(m_root);
    QString problem;
    // Reported here once; the mended file is written at the next write (close, or a save's hand-over).
    settings.loadRepaired(&problem);
    if (!problem.isEmpty()) showMessage(this, MessageKind::Error, problem);
    // A line that holds no readable position falls back to the design's place, separately for left
    // and top.
    const int left =
        SettingsFile::readPosition(settings.lines().at(SettingsFile::kLeftLine)).value_or(kDesignLeft);
    const int top =
        SettingsFile::readPosition(settings.lines().at(SettingsFile::kTopLine)).value_or(kDesignTop);
    move(left, top);
    // The configuration is loaded whatever became of the position: a window without it could not save.
    NLOADClick();
}

// The one place that decides which folder is edited. Callers ask each time instead of keeping the
// answer, because WMDropFiles() can change it.
QString TForm1::targetFolder() const {
    return UseDroppedDir ? DroppedDir : resolvePath(m_root, QStringLiteral("control"));
}

// Fills the window from the target folder, also for a reload after a merge, a restore or a drop.
// Edits in the window are replaced without a question, so callers that must keep them ask first.
void TForm1::NLOADClick() {
    QString error;
    if (!m_doc.load(targetFolder(), &error)) {
        // What the window shows no longer belongs to the target folder: no save may write it there.
        m_doc.unload();
        // An earlier version of the file may be all that is left of it.
        if (showMessageOffering(this, MessageKind::Error,
                                tr("Файл основной конфигурации не найден!\n\n%1").arg(error),
                                {tr("Резервные копии..")}) == 0)
            NBackupsClick();
        return;
    }
    m_doc.fields().setMacroText(m_doc.macroText(), true);
    // Filling the editor is not an edit by the user, so the modified mark is taken off again.
    m_macroTab->setUnmodified();
    m_macroTab->check()->setFile(resolvePath(targetFolder(), QStringLiteral("macros.txt")),
                                 pluginReading(targetFolder()));

    const LoadReport report = m_doc.loadOptions(m_controls);
    // Cleared before the blocks are read, because loadArea() appends to it; otherwise the problems
    // of an earlier load would be shown again.
    m_loadProblems.clear();
    LoadSkillBlocks();
    LoadTradeBlocks();
    // Takes the controls' present content as the baseline for hasUnsavedChanges(). It must come
    // after all fields and blocks are filled, or the loading itself would count as an unsaved
    // change.
    m_doc.setShown(edits());
    watchConfig();
    setWindowTitle(BotProfile.isEmpty() ? QStringLiteral("NBL: config.txt")
                                        : tr("NBL: config.txt [%1]").arg(BotProfile));
    if (!report.invalid.isEmpty())
        showMessage(this, MessageKind::Warning,
                    tr("Эти значения в config.txt не являются целыми числами:\n\n%1\n\n"
                       "Их поля отключены, а строки при сохранении останутся как есть.")
                        .arg(report.invalid.join(u'\n')));
    if (!m_loadProblems.isEmpty()) showMessage(this, MessageKind::Warning, m_loadProblems.join(u"\n\n"));
    QStringList elsewhere = report.elsewhere.keys();
    elsewhere.sort();
    // The notes are built inside the function, not beforehand, so that a language switch can word
    // them anew. The list of keys is copied into it, because `report` is gone by then.
    showStatus([this, elsewhere] {
        QStringList notes;
        // Read again for the reasons in the language now in force, and only when there are any: the
        // reading follows every !include.
        const QStringList problems =
            m_doc.reading().problems.isEmpty()
                ? QStringList()
                : readAsBot(m_doc.config(), m_doc.configPath(), &boundOptionKeys()).problems;
        if (!problems.isEmpty())
            notes.append(tr("бот не примет config.txt: %1").arg(problems.join(QStringLiteral("; "))));
        if (!elsewhere.isEmpty())
            notes.append(tr("из других файлов (!include), не сохраняются: %1")
                             .arg(elsewhere.join(QStringLiteral(", "))));
        if (m_doc.config().wasWindows1251())
            notes.append(tr("config.txt в кодировке Windows-1251: сохранение запишет его в UTF-8"));
        return notes.join(QStringLiteral("; "));
    });
}

// Stores a function rather than a text, so retranslate() can produce the message again in another
// language. An empty function or an empty result clears the bar.
void TForm1::showStatus(std::function<QString()> text) {
    m_statusText = std::move(text);
    const QString shown = m_statusText ? m_statusText() : QString();
    if (shown.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(shown);
}

void TForm1::loadArea(BlockArea area) {
    m_doc.fillArea(area);
    const AreaContent content = m_doc.area(area);
    // An area without a start marker is no problem. One that has a start but cannot be saved is
    // remembered, and NLOADClick() shows all such problems in one message.
    if (content.hasStart && !content.saved) m_loadProblems.append(content.problem);
}

void TForm1::LoadSkillBlocks() {
    loadArea(BlockArea::Skills);
}

void TForm1::LoadTradeBlocks() {
    loadArea(BlockArea::Purchase);
    loadArea(BlockArea::Withdrawal);
}

ConfigEdits TForm1::edits() const {
    return m_doc.edits(&m_controls);
}

// Returns true once the files are written and handed over, false when the user cancelled or a step
// failed; confirmClose() and the restore of a backup rely on that. Nothing is written before the
// questions about a changed file are answered and prepare() has succeeded.
bool TForm1::NSAVEClick(QObject* sender) {
    // After a failed load the controls do not belong to a file in the target folder, so there is
    // nothing that may be written.
    if (!m_doc.isLoaded()) {
        showMessage(this, MessageKind::Error,
                    tr("Конфигурация не была загружена полностью, поэтому сохранение отменено: "
                       "файлы бота не изменены."));
        return false;
    }
    // A null sender means a plain save. The pointer comparison works because N2Click() passes the
    // very action found here.
    const bool andHide = sender && sender == findChild<QAction*>(QStringLiteral("N2"));
    // With the preview before each save, the window hides only once the user has said "Сохранить".
    const bool confirmFirst = BackupSettings::read(m_root).confirmSave;
    if (andHide && !confirmFirst) hide();
    // Brings a hidden window back before the message, so the user sees the edits that were not
    // saved.
    auto fail = [&](const QString& text) {
        if (andHide) show();
        showMessage(this, MessageKind::Error, text);
        return false;
    };

    // The running bot writes config.txt too (its "conf" command, its first start); file times are too
    // coarse to tell, the bytes are not.
    if (m_doc.changedOnDisk()) {
        if (andHide) show();
        if (!QFileInfo::exists(m_doc.configPath())) {
            // Button 0 makes the file anew. The last two arguments both name button 1, so Enter
            // and closing the question give the same answer as "Отмена".
            if (askQuestion(this, tr("%1 удалён на диске после загрузки.").arg(QStringLiteral("config.txt")),
                            {tr("Создать заново"), tr("Отмена")}, 1, 1) != 0)
                return false;
        } else {
            // Enter merges: it keeps both the window's edits and the other program's file.
            const int choice =
                askQuestion(this, tr("config.txt изменён другой программой после загрузки."),
                            {tr("Объединить.."), tr("Загрузить заново (ваши правки в окне пропадут)"),
                             tr("Перезаписать (изменения на диске пропадут)"), tr("Отмена")},
                            3, 0);
            // The merge does a complete save of its own, including the hand-over, so the rest of
            // this method is skipped.
            if (choice == 0) return mergeAndSave(andHide);
            if (choice == 1) NLOADClick();
            // Only choice 2, overwriting, goes on. After a reload (choice 1) this returns false
            // too: the edits are gone and nothing was saved.
            if (choice != 2) return false;
        }
        // The window was shown for the question; it hides again now that the save goes on.
        if (andHide && !confirmFirst) hide();
    }

    // The edits are read once, and the same value goes to prepare() and commit(), so both work
    // from one state of the window.
    const ConfigEdits now = edits();
    const PendingSave save = m_doc.prepare(now);
    if (!save.ok())
        return fail(save.error + tr("\n\nФайлы не сохранены. Исправьте config.txt и загрузите его снова."));
    if (confirmFirst) {
        // Declining the preview ends the save with the files untouched and the window still
        // visible.
        if (!changesWindow()->confirm(changeFiles(save))) return false;
        if (andHide) hide();
    }
    QString error;
    if (!m_doc.commit(save, now, &error)) return fail(error);
    // A config.txt deleted since the load is made anew even when the window changed none of it.
    if (!QFileInfo::exists(m_doc.configPath()) &&
        !writeBytesAtomically(m_doc.configPath(), save.config, &error))
        return fail(error);
    // The macro text is now on disk. The watcher is set up again as well, because a watch on a
    // file ends when the file is replaced.
    m_macroTab->setUnmodified();
    watchConfig();
    // What the summary needs, without the files' bytes.
    PendingSave summary = save;
    summary.configText = {};
    summary.config.clear();
    summary.macros.clear();
    const int macroErrors = m_macroTab->check()->errorCount();
    // The lambda holds copies and does not capture `this`, so it calls translate() with the class
    // name as context. The time is fixed at the save; the wording is made anew whenever the status
    // is shown again.
    showStatus([summary, macroErrors, time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))] {
        QString text = saveSummary(summary, time);
        if (macroErrors)
            text += QCoreApplication::translate("TForm1", "; ошибок в macros.txt: %1").arg(macroErrors);
        return text;
    });
    return handOverAfterSave(andHide);
}

// Passes a finished save on to the bot. With the normal control folder the files are also
// synchronized with the profile; with a bot's own profile just that bot is signalled; with a
// dropped folder neither happens.
bool TForm1::handOverAfterSave(bool andHide) {
    QString error;
    auto fail = [&](const QString& text) {
        if (andHide) show();
        showMessage(this, MessageKind::Error, text);
        return false;
    };
    if (!UseDroppedDir) {
        setWindowTitle(QStringLiteral("NBL: config.txt"));
        const QString profile = profileOfControl(m_root);
        const QString profileControl = profileControlFolder(m_root, profile);
        const QString control = resolvePath(m_root, QStringLiteral("control"));
        // Copies of the profile's files that differ from the control folder are kept before the
        // synchronization below can replace them. If that fails, the hand-over stops here,
        // although control is already saved.
        if (!profile.isEmpty() &&
            !keepBeforeOverwrite(profileControl, filesDifferingFrom(profileControl, control),
                                 BackupReason::ProfileCopy, &error))
            return fail(error);
        const HandOverResult handOver = SyncProfileAndSignalBot(m_root, m_mode);
        // Messages from the bot's side are shown but do not turn the result into a failure: the
        // files have been written.
        for (const QString& message : handOver.messages)
            showMessage(this, message == botGlitchMessage() ? MessageKind::Plain : MessageKind::Error,
                        message);
    } else if (!BotProfile.isEmpty()) {
        // Saved into the bot's own profile: only that bot reloads, nothing is copied.
        for (const QString& message : signalBesideBot(m_root, BotProfile, m_mode).messages)
            showMessage(this, MessageKind::Error, message);
    }
    // Closing goes through closeEvent(), so the close questions are asked here too, and it ends
    // the program.
    if (andHide) close();
    return true;
}

// Saves when both the window and another program changed config.txt. The user merges the two, and
// the result is written if the file has stayed the same meanwhile; otherwise the round starts
// again with the new content.
bool TForm1::mergeAndSave(bool andHide) {
    const ConfigEdits now = edits();
    auto fail = [&](const QString& text) {
        if (andHide) show();
        showMessage(this, MessageKind::Error, text);
        return false;
    };
    if (!m_merge) m_merge = new TFMerge(this);
    for (;;) {
        const PendingSave save = m_doc.prepare(now);
        if (!save.ok())
            return fail(save.error +
                        tr("\n\nФайлы не сохранены. Исправьте config.txt и загрузите его снова."));
        QByteArray disk;
        QString error;
        if (!readFileBytes(m_doc.configPath(), &disk, &error)) return fail(error);
        // The merge gets three versions: the text as loaded, the text with the window's edits, and
        // the text now on disk. The first shows which side changed a line.
        const LineText diskText = LineText::fromBytes(disk);
        // The bot strips the blanks that end a line when it reads config.txt, and its writer drops them.
        m_merge->setFiles({{QStringLiteral("config.txt"), m_doc.config().texts(), save.configText.texts(),
                            diskText.texts(), true}});
        if (!m_merge->run()) return false;
        // The merge window may stay open for long, so the file is read again and compared byte by
        // byte. Writing without this test would drop what was written in between.
        QByteArray again;
        if (!readFileBytes(m_doc.configPath(), &again, &error)) return fail(error);
        if (again != disk) {
            showMessage(this, MessageKind::Information,
                        tr("config.txt снова изменён на диске: объединение начнётся заново."));
            continue;
        }
        LineText merged = diskText;
        merged.setTexts(m_merge->mergedLines(0));
        const QByteArray bytes = merged.toBytes();
        QList<NewBytes> files;
        // If the merged result equals the disk content, config.txt is left alone. macros.txt is
        // not merged: it is written from the window when prepare() found it changed.
        if (bytes != disk) files.append({QFileInfo(m_doc.configPath()).fileName(), bytes});
        if (save.writeMacros) files.append({QFileInfo(m_doc.macrosPath()).fileName(), save.macros});
        if (andHide) hide();
        if (!replaceKeeping(m_doc.folder(), files, BackupReason::Merge, &error)) return fail(error);
        // What is on disk now holds both sides: the window shows it as loaded.
        NLOADClick();
        // Set after the reload, whose own status text would otherwise take its place.
        showStatus([this, time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))] {
            return tr("Объединено и сохранено в %1").arg(time);
        });
        return handOverAfterSave(andHide);
    }
}

// Points the watcher at the current file and folder, and is called after each load and save.
// Clearing m_noticedDisk makes a later foreign change news again.
void TForm1::watchConfig() {
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TForm1::configChangedOnDisk);
        // A program that replaces the file (as NBL and many editors do) changes the folder only.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TForm1::configChangedOnDisk);
    }
    // removePaths() prints a warning for an empty list, hence the tests.
    if (!m_watcher->files().isEmpty()) m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty()) m_watcher->removePaths(m_watcher->directories());
    m_noticedDisk.clear();
    if (!m_doc.isLoaded()) return;
    // The folder is watched even when the file is missing, so its return is noticed as well.
    m_watcher->addPath(QFileInfo(m_doc.configPath()).absolutePath());
    if (QFileInfo::exists(m_doc.configPath())) m_watcher->addPath(m_doc.configPath());
}

// Reports a foreign change in the status bar and does no more. The question what to do with it
// comes at the next save, in NSAVEClick().
void TForm1::configChangedOnDisk() {
    if (!m_doc.isLoaded()) return;
    // A replaced or deleted file drops out of the watcher's list, so it is added again as soon as
    // it exists.
    if (QFileInfo::exists(m_doc.configPath()) && !m_watcher->files().contains(m_doc.configPath()))
        m_watcher->addPath(m_doc.configPath());
    QByteArray now;
    readFileBytes(m_doc.configPath(), &now, nullptr);
    // Told once per new content: other files of the folder change the folder too.
    if (now == m_noticedDisk || !m_doc.changedOnDisk()) return;
    m_noticedDisk = now;
    showStatus([this, time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))] {
        return tr("config.txt изменён на диске в %1").arg(time);
    });
}

// Creates the backups window on first use and gives it two callbacks: one that may stop a restore,
// and one that brings this window up to date afterwards.
TFBackups* TForm1::backupsWindow() {
    if (m_backups) return m_backups;
    m_backups = new TFBackups(m_root, this);
    m_backups->beforeRestore = [this](const QString& path) {
        const QFileInfo file(path);
        // True just for the two files this window edits, in the folder it edits. Restoring
        // items_control.txt, for example, does not ask about unsaved changes here.
        const bool mine = QFileInfo(file.absolutePath()) == QFileInfo(targetFolder()) &&
                          (file.fileName().compare(u"config.txt", Qt::CaseInsensitive) == 0 ||
                           file.fileName().compare(u"macros.txt", Qt::CaseInsensitive) == 0);
        if (!mine || !hasUnsavedChanges()) return true;
        const int choice = askQuestion(this, tr("Сохранить изменения?"),
                                       {tr("Сохранить"), tr("Не сохранять"), tr("Отмена")}, 2);
        if (choice == 2) return false;
        // "Не сохранять" lets the restore go on; "Сохранить" does so only if the save succeeded,
        // so a failed save does not cost the user the edits.
        return choice == 1 || NSAVEClick(findChild<QAction*>(QStringLiteral("N3")));
    };
    m_backups->afterRestore = [this](const QString& path) {
        // A restore into another folder changes nothing that is shown here.
        if (QFileInfo(QFileInfo(path).absolutePath()) != QFileInfo(targetFolder())) return;
        NLOADClick();
        // The item editor reads its own file, so it is loaded again separately.
        if (m_windows && QFileInfo(path).fileName().compare(u"items_control.txt", Qt::CaseInsensitive) == 0)
            m_windows->FItemCon->FormCreate();
        showStatus([this, time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))] {
            return tr("Восстановлено в %1").arg(time);
        });
        // The running bot reads the restored file as it reads a save.
        if (!UseDroppedDir && (m_mode == Mode::ConsoleBot || m_mode == Mode::WindowedBot)) {
            const HandOverResult handOver = SyncProfileAndSignalBot(m_root, m_mode);
            for (const QString& message : handOver.messages)
                showMessage(this, message == botGlitchMessage() ? MessageKind::Plain : MessageKind::Error,
                            message);
        }
    };
    return m_backups;
}

TFChanges* TForm1::changesWindow() {
    if (!m_changes) m_changes = new TFChanges(this);
    return m_changes;
}

// Describes a prepared save for the preview: the text as loaded against the text to be written,
// for config.txt and macros.txt. The comparison does not use the present disk content; a foreign
// change is passed on as a flag.
QList<ChangeFile> TForm1::changeFiles(const PendingSave& save) const {
    PlannedWrite config;
    config.write = save.writeConfig;
    config.converted = save.convertedConfig;
    config.changedOnDisk = m_doc.changedOnDisk();
    PlannedWrite macros;
    macros.exists = m_doc.macrosExisted();
    macros.write = save.writeMacros;
    macros.converted = save.convertedMacros;
    return {{QStringLiteral("config.txt"), m_doc.config().texts(), save.configText.texts(), {}, config},
            {QStringLiteral("macros.txt"),
             m_doc.macros().texts(),
             LineText::fromBytes(save.macros).texts(),
             {},
             macros}};
}

void TForm1::NDiffClick() {
    if (!m_doc.isLoaded()) return;
    // The same preparation as for a save, but without commit(), so looking at the changes writes
    // nothing.
    const PendingSave save = m_doc.prepare(edits());
    if (!save.ok()) {
        showMessage(this, MessageKind::Error, save.error);
        return;
    }
    changesWindow()->preview(changeFiles(save));
}

void TForm1::NBackupsClick() {
    backupsWindow()->showFor(targetFolder());
}

void TForm1::N2Click() {
    NSAVEClick(findChild<QAction*>(QStringLiteral("N2")));
}

void TForm1::N9Click() {
    close();
}

void TForm1::N4Click() {
    if (!m_windows) return;
    TFabout* about = m_windows->Fabout;
    const QRect screen = (windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                     : QGuiApplication::primaryScreen())
                             ->geometry();
    // Set before exec(), which does not return until the dialog is closed.
    about->GLCadencer1->setEnabled(true);
    about->move(screen.width() / 2 - about->width() / 2, screen.height() / 2 - about->height() / 2);
    about->exec();
}

// The three pick buttons share one map window. The mode says what the pick is for, so it has to be
// set before the map is shown.
void TForm1::Button1Click() {
    if (!m_windows) return;
    context().mapPickMode = PickLockMap;
    m_windows->FMap->showFrom(this);
}

void TForm1::Button5Click() {
    if (!m_windows) return;
    context().mapPickMode = PickKafraPlace;
    m_windows->FMap->showFrom(this);
}

void TForm1::BTPnotmapClick() {
    if (!m_windows) return;
    context().mapPickMode = PickNoTeleportMaps;
    m_windows->FMap->showFrom(this);
}

// Takes exactly one path, without its closing slashes: "/bots/a/control/" becomes
// "/bots/a/control". The last seven characters must then be "control", in lower case, or the drop
// is ignored.
void TForm1::WMDropFiles(const QStringList& paths) {
    if (m_mode != Mode::Standalone || paths.size() != 1) return;
    QString path = paths.first();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path.right(7) != u"control") return;
    UseDroppedDir = true;
    DroppedDir = path;
    NLOADClick();
    // The item editor works on the same folder and has to read its file from the new one.
    if (m_windows) m_windows->FItemCon->FormCreate();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (m_mode == Mode::Standalone && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    QStringList paths;
    // A link that is not a local file becomes an empty string and is not left out, so the count
    // stays right: one folder dropped with one web link is two paths and is refused.
    for (const QUrl& url : event->mimeData()->urls())
        paths.append(url.isLocalFile() ? url.toLocalFile() : QString());
    event->acceptProposedAction();
    WMDropFiles(paths);
}

// The tool windows belong to the tab they were opened from, so a change of tab puts them all away
// and releases the help buttons.
void TForm1::PageControl1Change() {
    if (!m_windows) return;
    m_windows->FItemBase->hide();
    m_windows->FDB->close();
    m_windows->FMap->close();
    m_windows->FHlpSk->hide();
    m_windows->FSkillConf->hide();
    m_windows->FHlpNPC->hide();
    m_windows->FHlpGetKafra->hide();
    for (const char* b : {"SBHlpSk", "SBHlpNPC", "SBHlpGetKafra"}) {
        auto* button = findChild<QToolButton*>(name(b));
        // Blocks toggled() while the button is released: its handler would hide the windows a
        // second time.
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    WindowMoved();
}

// Lets the help panels follow the window. For a frame at (100, 50) that is 660 wide, the places
// asked for are (760, 110) for FHlpSk, (412, 220) for FHlpNPC and (760, 510) for FHlpGetKafra.
void TForm1::WindowMoved() {
    if (FDestroying || !m_windows || !m_windows->FHlpSk) return;
    const QRect frame = frameGeometry();
    const int right = frame.x() + frame.width();
    placeBeside(m_windows->FHlpSk, {right, frame.y() + 60}, frame);
    placeBeside(m_windows->FHlpNPC, {frame.x() + 312, frame.y() + 170}, frame);
    placeBeside(m_windows->FHlpGetKafra, {right, frame.y() + 460}, frame);
}

// Stores the position. The settings are read again just before and only the two position lines are
// replaced, so other settings written while the window was open survive.
void TForm1::FormClose() {
    SettingsFile settings(m_root);
    QString error;
    settings.loadRepaired(nullptr);
    QStringList& lines = settings.lines();
    lines[SettingsFile::kLeftLine] = SettingsFile::writePosition(lines.at(SettingsFile::kLeftLine), x());
    lines[SettingsFile::kTopLine] = SettingsFile::writePosition(lines.at(SettingsFile::kTopLine), y());
    // A failed write gives a warning and does not keep the window open.
    if (!settings.save(&error))
        showMessage(this, MessageKind::Warning, tr("Положение окна не сохранено.\n%1").arg(error));
    if (m_windows) m_windows->Fabout->ReleaseContext();
}

// Compares the controls with the baseline that setShown() took at the load. Without a loaded
// configuration the answer is false, so closing then asks nothing.
bool TForm1::hasUnsavedChanges() const {
    return m_doc.isLoaded() && m_doc.differsFromShown(edits());
}

// Adds a question asked before the window closes; it returns false to keep the window open. The
// questions run in the order they were added.
void TForm1::addCloseQuestion(std::function<bool()> question) {
    m_closeQuestions.append(std::move(question));
}

// The window's own edits come first, then the added questions. The first refusal ends the round,
// and the later questions are not asked.
bool TForm1::confirmClose() {
    if (hasUnsavedChanges()) {
        const int choice = askQuestion(this, tr("Сохранить изменения?"),
                                       {tr("Сохранить"), tr("Не сохранять"), tr("Отмена")}, 2);
        if (choice == 2) return false;
        // If the save fails or is cancelled inside, the window stays open, so the edits are not
        // lost.
        if (choice == 0 && !NSAVEClick(findChild<QAction*>(QStringLiteral("N3")))) return false;
    }
    for (const auto& question : std::as_const(m_closeQuestions))
        if (!question()) return false;
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!confirmClose()) {
        event->ignore();
        // "Сохранить и скрыться" hid the window before the question: the edits stay where the user
        // can see them.
        if (isHidden()) {
            show();
            raise();
            activateWindow();
        }
        return;
    }
    // Called while the window still has its position and the about window still exists.
    FormClose();
    event->accept();
    if (m_windows) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_windows->FDB, m_windows->FSkillConf, m_windows->FItemBase, m_windows->FHlpNPC,
                 m_windows->FHlpGetKafra, m_windows->FHlpSk, m_windows->FItemCon, m_windows->FMap})
            w->hide();
    }
    // Hidden or forgotten tool windows cannot keep the program running, because the event loop is
    // ended explicitly.
    QCoreApplication::quit();
}

// Decides whether a press on a marked control begins a drag. False lets the press go on to the
// widget as usual; true swallows it and remembers where it happened.
bool TForm1::GroupBox14MouseDown(QWidget* widget, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    // A press that a child passed up (the frame of an unbound group) is not the background's.
    const QPoint global = event->globalPosition().toPoint();
    // childAt() gives the innermost widget under the pointer. If that is not the watched one, the
    // press was meant for something lying on it.
    if (childAt(mapFromGlobal(global)) != widget) return false;
    if (widget == centralWidget()) {
        // The tab bar of the page control takes its own presses; only its empty area drags.
        auto* tabs = static_cast<QTabWidget*>(centralWidget());
        if (tabs->tabBar()->tabAt(tabs->tabBar()->mapFrom(tabs, event->position().toPoint())) >= 0)
            return false;
    }
    // The move starts once the pointer has travelled with the button held: a tap (press and release
    // within milliseconds) handed to the window manager left the window following the pointer.
    m_dragPending = true;
    m_pressGlobal = global;
    m_dragWidget = widget;
    return true;
}

// Turns a pending press into a drag after four pixels, counted as |dx| + |dy|: a move by (2, 1)
// still waits, a move by (2, 2) starts. The window system is asked to do the move first; the
// window moves itself only if that is refused.
bool TForm1::dragMoved(const QPoint& global) {
    if (!m_dragPending) return false;
    if ((global - m_pressGlobal).manhattanLength() < 4) return true;
    m_dragPending = false;
    if (windowHandle() && windowHandle()->startSystemMove()) {
        m_dragWidget = nullptr;
        return true;
    }
    m_dragging = true;
    // The pointer's offset inside the window stays constant during the drag. A press at (500, 300)
    // with the window at (420, 280) gives (80, 20), so a pointer at (510, 305) puts the window at
    // (430, 285).
    m_dragOffset = m_pressGlobal - pos();
    // The grab keeps the mouse events coming when the pointer leaves the widget.
    if (m_dragWidget) m_dragWidget->grabMouse();
    move(global - m_dragOffset);
    return true;
}

// Ends a drag in any state, also one that was pending and has not moved yet.
void TForm1::endDrag() {
    m_dragging = false;
    m_dragPending = false;
    // The release reaches the window before the widget: let go of the grab whoever sees it first.
    if (m_dragWidget) m_dragWidget->releaseMouse();
    m_dragWidget = nullptr;
}

// Returning true stops an event here; `break` leads to the base class and the event goes on. The
// drag passes through two states: m_dragPending from the press to the threshold, then m_dragging
// if the window moves itself.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A memo or the macro editor would take Ctrl+X and Ctrl+S for itself; the menu comes first.
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys typed in other windows are left alone, so their editors keep their own shortcuts.
        if (!widget || widget->window() != this) break;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* a : std::as_const(m_menuActions)) {
            if (a->shortcut() == pressed) {
                // An ignored ShortcutOverride tells Qt that no widget claims the key, and
                // returning true keeps the editor from claiming it. Qt then treats the key as a
                // shortcut and the menu entry fires.
                event->ignore();
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->window() == this && widget->property("nblDrag").toBool())
            return GroupBox14MouseDown(widget, static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        if (m_dragPending) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Without the left button held, the release was missed and the waiting press is
            // dropped.
            if (!(mouse->buttons() & Qt::LeftButton)) {
                endDrag();
                break;
            }
            return dragMoved(mouse->globalPosition().toPoint());
        }
        if (m_dragging) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release that never arrived (another program took the pointer) ends the drag too.
            if (!(mouse->buttons() & Qt::LeftButton)) {
                endDrag();
                break;
            }
            move(mouse->globalPosition().toPoint() - m_dragOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if ((m_dragging || m_dragPending) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            endDrag();
            // The press was swallowed, so its release is too; the widget would otherwise see a
            // release without a press.
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace nbl

namespace nbl {

namespace {

// The fields that show one option each.
const QHash<QString, QString>& fieldOfOption() {
    static const QHash<QString, QString> fields = {
        {QStringLiteral("lockMap"), QStringLiteral("EMap")},
        {QStringLiteral("storageAuto_npc"), QStringLiteral("EStoreCapra")},
        {QStringLiteral("sellAuto_npc"), QStringLiteral("ESellNPC")},
        {QStringLiteral("route_teleport_notInMaps"), QStringLiteral("ETPnotp")}};
    return fields;
}

// The memos whose lines can carry name marks. runChecks() marks them and jumpToFinding() searches
// them in this order.
const char* const kNameMemos[] = {"MSkills", "MBUY", "MSTORE"};

// Every tab page on the way to the widget becomes the current one.
void showPageOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent. For MBUY the walk upward first selects TabSheet8 in PageControl2, then
        // TabSheet4 in PageControl1.
        auto* tabs =
            qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
    }
}

} // namespace

// Collects the findings for config.txt, the item rules and the macros as rows for the check
// window, and marks the doubtful names in the controls on the way.
std::vector<CheckRow> TForm1::runChecks() {
    std::vector<CheckRow> rows;
    // The name book is loaded once and kept for later checks; a recheck from the check window
    // drops it first.
    if (!m_nameBook) m_nameBook = std::make_shared<NameBook>(NameBook::load(m_root));
    std::vector<Finding> names;
    if (m_doc.isLoaded()) {
        // The check runs on the text a save would write, so unsaved edits are covered and line
        // numbers refer to that text, not to the file on disk.
        const PendingSave save = m_doc.prepare(edits());
        if (save.ok()) {
            names = checkConfigNames(save.configText,
                                     resolvePath(targetFolder(), QStringLiteral("config.txt")), *m_nameBook);
            if (!m_nameMarks) m_nameMarks = new NameMarks(this);
            QHash<QString, std::vector<Finding>> byField;
            std::vector<std::pair<Finding, QString>> inMemos;
            for (const Finding& f : names) {
                // Options with a field of their own are gathered by field. The rest may belong to
                // a memo and are kept with their line's text, provided the line number lies inside
                // the text.
                if (const auto it = fieldOfOption().constFind(f.option); it != fieldOfOption().constEnd())
                    byField[*it].push_back(f);
                else if (f.line >= 0 && f.line < save.configText.size())
                    inMemos.push_back({f, save.configText.text(f.line)});
            }
            // Goes through all the fields, not just those with findings: an empty list takes away
            // the marks of an earlier check.
            for (auto it = fieldOfOption().constBegin(); it != fieldOfOption().constEnd(); ++it)
                if (auto* field = findChild<QLineEdit*>(it.value()))
                    m_nameMarks->setField(field, byField.value(it.value()));
            for (const char* memo : kNameMemos)
                if (auto* edit = findChild<QPlainTextEdit*>(QString::fromLatin1(memo)))
                    m_nameMarks->setMemo(edit, inMemos);
        }
    }
    for (const Finding& f : names)
        rows.push_back({QStringLiteral("config.txt"), f});
    // The item editor's records, once it has read items_control.txt.
    if (m_windows && m_windows->FItemCon && m_nameBook->usable()) {
        ItemControlTable* table = m_windows->FItemCon->table();
        QHash<QString, QString> unknown;
        const QList<ItemRecord> records = table->records();
        for (const Finding& f : checkItemNames(records, *m_nameBook)) {
            // For item findings `line` is an index into `records`, not a line of the file.
            unknown.insert(records.at(f.line).item, f.message);
            rows.push_back({QStringLiteral("items_control.txt"), f});
        }
        table->setUnknownNames(unknown);
    }
    for (const Finding& f : m_macroTab->check()->findings())
        rows.push_back({QStringLiteral("macros.txt"), f});
    // Findings in files that the macros include carry their own file name, which also tells
    // jumpToFinding() that they are not shown in the window.
    for (const Finding& f : m_macroTab->check()->linter().includedFindings())
        rows.push_back({f.file, f});
    return rows;
}

// The check window is created and connected on first use; later calls refresh its rows and bring
// it forward.
void TForm1::NCheckClick() {
    if (!m_checkWindow) {
        m_checkWindow = new TFCheck(this);
        connect(m_checkWindow, &TFCheck::recheckRequested, this, [this] {
            // A recheck reads the names from disk again, so tables changed since the last check
            // count. The menu entry reuses the loaded ones.
            m_nameBook.reset();
            m_checkWindow->setRows(runChecks());
        });
        connect(m_checkWindow, &TFCheck::jumpRequested, this, &TForm1::jumpToFinding);
    }
    m_checkWindow->setRows(runChecks());
    m_checkWindow->show();
    m_checkWindow->raise();
}

// Leads from a row to its place: another file, the item table, the macro editor, an option's
// field, then the memos. What is found nowhere is named in the status bar with its line.
void TForm1::jumpToFinding(const CheckRow& row) {
    const Finding& f = row.finding;
    if (!f.file.isEmpty()) {
        statusBar()->showMessage(tr("%1, строка %2 (не показана в окне)").arg(f.file).arg(f.line + 1));
        return;
    }
    if (row.file == QLatin1String("items_control.txt") && m_windows && m_windows->FItemCon) {
        TFItemCon* items = m_windows->FItemCon;
        items->show();
        items->raise();
        if (auto* grid = items->findChild<QTableView*>()) {
            // The item's name is cut out of the message, between the first « and the » after it: a
            // message with «Red Potion» gives Red Potion. A change of the quotes in the message
            // text would break this search.
            const QString name = f.message.section(u'«', 1).section(u'»', 0, 0);
            const QModelIndexList hit =
                grid->model()->match(grid->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            if (!hit.isEmpty()) grid->setCurrentIndex(hit.first());
        }
        return;
    }
    if (row.file == QLatin1String("macros.txt")) {
        showPageOf(m_macroTab->SynEdit1);
        activateWindow();
        m_macroTab->check()->select(f);
        return;
    }
    if (const auto it = fieldOfOption().constFind(f.option); it != fieldOfOption().constEnd()) {
        if (auto* field = findChild<QLineEdit*>(it.value()); field && field->isEnabled()) {
            showPageOf(field);
            activateWindow();
            field->setFocus();
            // The finding's column counts in the config line, the mark's column in the field. The
            // first serves to recognize the mark, the second to select the text.
            for (const NameMarks::Mark& m : m_nameMarks->marks(field))
                if (m.finding.column == f.column) field->setSelection(m.column, m.length);
            return;
        }
    }
    if (m_nameMarks) {
        for (const char* name : kNameMemos) {
            auto* memo = findChild<QPlainTextEdit*>(QString::fromLatin1(name));
            if (!memo) continue;
            for (const NameMarks::Mark& m : m_nameMarks->marks(memo)) {
                // Line and column together identify a finding, since one line may hold several
                // doubtful names.
                if (m.finding.line != f.line || m.finding.column != f.column) continue;
                showPageOf(memo);
                activateWindow();
                const QTextBlock b = memo->document()->findBlockByNumber(m.line);
                QTextCursor c(b);
                // Cursor positions count from the start of the document, so the block's start is
                // added. A block at 120 with a mark at column 5 and length 8 selects 125 to 133.
                c.setPosition(b.position() + m.column);
                c.setPosition(b.position() + m.column + m.length, QTextCursor::KeepAnchor);
                memo->setFocus();
                memo->setTextCursor(c);
                return;
            }
        }
    }
    // Reached when neither a field nor a memo shows the place, for instance for an option without
    // a control here.
    statusBar()->showMessage(tr("config.txt, строка %1 (не показана в окне)").arg(f.line + 1));
}

} // namespace nbl
