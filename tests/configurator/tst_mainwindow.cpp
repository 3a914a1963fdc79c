/*
 * Tests the configurator's main window by building it with createConfigurator() over an
 * Installation's files, then checking its state, its messages and the files it writes back.
 * Functions ending in _data supply rows to the test of the same name, which reads them with
 * QFETCH. Widgets are found by object name, so renaming one in the form breaks lookups here. A
 * MessageLog has to exist before the step whose messages are to be counted, so where it is created
 * decides whether start-up messages are included. Window moves may finish late, so positions are
 * awaited with QTRY_COMPARE where a move is expected.
 */
#include "../common/Installation.h"

#include "core/bots/BotRecord.h"
#include "gui/common/QtTexts.h"
#include "gui/configurator/Configurator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

// Qt Test runs these private slots in the order declared. The class has no fields, and each window
// test builds its own Installation, so files do not carry over between tests or rows. The texts
// installed on qApp by qtTextsInRussianWithoutCtrlX are not removed here, so they stay in place
// for the tests declared after it.
class TstMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensAtStoredPositionAndLoads();
    void pagesAndMenu();
    void settingsTroubleStillLoads_data();
    void settingsTroubleStillLoads();
    void unreadableConfigChangesNothing_data();
    void unreadableConfigChangesNothing();
    void closeStoresPositionOnly();
    void closeWithoutSettingsStillCloses();
    void menuShortcutsWinInsideEditors_data();
    void menuShortcutsWinInsideEditors();
    void folderDrop_data();
    void folderDrop();
    void helpWindowsFollowTheMainWindow();
    void tabChangeHidesToolWindows();
    void backgroundDragsWindow();
    void qtTextsInRussianWithoutCtrlX();
    void unitLabelsStandLevelWithTheirFields();
    void besideProfileChoosesTheFolder_data();
    void besideProfileChoosesTheFolder();
};

// Gives the outer tab widget, or null if the name is not found. Callers use the result without a
// check, so a renamed control crashes the test rather than failing it.
static QTabWidget* pages(TForm1* form) {
    return form->findChild<QTabWidget*>(u"PageControl1"_qs);
}

void TstMainWindow::opensAtStoredPositionAndLoads() {
    Installation inst;
    // The file is read by line: left, top, the bot window, then two more lines, the last being the
    // profile. Here 123 and 45 become the position (123, 45) checked below.
    inst.write(u"data/nimset.cfg"_qs, "left 123\r\ntop 45\r\n0\r\n\r\nDefault\r\n");
    // The bytes start with a UTF-8 byte order mark and use CRLF. The editor must show neither the
    // mark nor an empty last line, so the expected text starts at "#" and ends at "}".
    inst.write(u"control/macros.txt"_qs, "\xEF\xBB\xBF# Лечение\r\nmacro heal {\r\n}\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QCOMPARE(log.texts, QStringList());
    QCOMPARE(w->Form1->pos(), QPoint(123, 45));
    QCOMPARE(w->Form1->windowTitle(), u"NBL: config.txt"_qs);
    // This test writes no config.txt, so the single line expected here is the one a new
    // Installation starts with. Other tests use the same line to recognise the usual control
    // folder.
    QCOMPARE(w->Form1->document().config().texts(), QStringList{u"attackAuto 2"_qs});
    QCOMPARE(w->Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs)->toPlainText(),
             u"# Лечение\nmacro heal {\n}"_qs);
    // Every tool window exists and starts hidden.
    for (QWidget* tool :
         std::initializer_list<QWidget*>{w->Fabout, w->FDB, w->FSkillConf, w->FItemBase, w->FHlpNPC,
                                         w->FHlpGetKafra, w->FHlpSk, w->FItemCon, w->FMap}) {
        QVERIFY(tool);
        QVERIFY(!tool->isVisible());
    }
    QVERIFY(w->DM);
    QVERIFY(w->Form1->isLoaded());
}

void TstMainWindow::pagesAndMenu() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::ConsoleBot);
    QTabWidget* tabs = pages(w->Form1);
    // Captions and object names run in parallel by tab position. The sheet numbers do not follow
    // that order: TabSheet3 stands at index 1 and TabSheet2 at index 2, so code that selects a
    // page by index must count positions.
    const QStringList captions{
        u"Основные"_qs, u"Партия"_qs, u"Скиллы"_qs, u"Торговля"_qs, u"Макро"_qs + QChar(u'c'),
        u"Телепорт"_qs};
    const QStringList names{u"TabSheet1"_qs, u"TabSheet3"_qs, u"TabSheet2"_qs,
                            u"TabSheet4"_qs, u"TabSheet5"_qs, u"TabSheet6"_qs};
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->iconSize(), QSize(24, 24));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(tabs->tabText(i), captions.at(i));
        QCOMPARE(tabs->widget(i)->objectName(), names.at(i));
        QVERIFY(!tabs->tabIcon(i).isNull());
    }
    // The macro tab's last letter is the Latin c, not the Cyrillic с.
    QCOMPARE(tabs->tabText(4).back().unicode(), char16_t(0x63));
    // Ctrl+S belongs to the action that saves and hides, while saving alone needs Ctrl+Alt+S. The
    // empty sequence in the last row checks that the action has no shortcut.
    const struct {
        const char16_t* name;
        const char16_t* caption;
        QKeySequence keys;
    } items[] = {{u"N3", u"Сохранить", QKeySequence(u"Ctrl+Alt+S"_qs)},
                 {u"N2", u"Сохранить и скрыться", QKeySequence(u"Ctrl+S"_qs)},
                 {u"N9", u"Выход", QKeySequence(u"Ctrl+X"_qs)},
                 {u"N4", u"О программе", QKeySequence()}};
    for (const auto& item : items) {
        auto* action = w->Form1->findChild<QAction*>(QString::fromUtf16(item.name));
        QVERIFY(action);
        QCOMPARE(action->text(), QString::fromUtf16(item.caption));
        QCOMPARE(action->shortcut(), item.keys);
    }
}

void TstMainWindow::settingsTroubleStillLoads_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QPoint>("position");
    // Counts the messages seen by the time of the save, before the window is closed. The start
    // shows at most one of them, so the value 2 means one at the start and a second during the
    // save.
    QTest::addColumn<int>("reports");
    // The exact file expected after the window has been moved to (100, 200) and closed. An empty
    // value means there is no file to compare, and the message count is checked instead.
    QTest::addColumn<QByteArray>("written");
    // A real OpenKore folder has none: made silently, with no bot, button or profile.
    QTest::newRow("missing") << QByteArray() << QPoint(390, 191) << 0
                             << QByteArray("left 100\r\ntop 200\r\n0\r\n\r\n\r\n");
    // Both coordinates are usable, so the position is kept although the file is reported as
    // faulty. The close fills in the three lines that were missing.
    QTest::newRow("short") << QByteArray("left 10\r\ntop 20\r\n") << QPoint(10, 20) << 1
                           << QByteArray("left 100\r\ntop 200\r\n0\r\n\r\n\r\n");
    // A bad coordinate is replaced on its own: left falls back to 390 while top keeps its 20. The
    // next row shows the reverse, with left 10 kept and top falling back to 191.
    QTest::newRow("left not a number") << QByteArray("left x\r\ntop 20\r\n0\r\n\r\nD\r\n") << QPoint(390, 20)
                                       << 1 << QByteArray("left 100\r\ntop 200\r\n0\r\n\r\nD\r\n");
    QTest::newRow("top not a number") << QByteArray("left 10\r\ntop ?\r\n0\r\n\r\nD\r\n") << QPoint(10, 191)
                                      << 1 << QByteArray("left 100\r\ntop 200\r\n0\r\n\r\nD\r\n");
    // Only the unreadable third line is mended, to 0. The button line, the profile and the extra
    // line after them must come through the rewrite unchanged.
    QTest::newRow("bot window not a number")
        << QByteArray("left 10\r\ntop 20\r\nx\r\n5\r\nD\r\nmore\r\n") << QPoint(10, 20) << 1
        << QByteArray("left 100\r\ntop 200\r\n0\r\n5\r\nD\r\nmore\r\n");
    // The word "folder" is a marker for the test body, not file content. Messages add up to three:
    // one at the start, one at the save and one more at the close.
    QTest::newRow("a folder") << QByteArray("folder") << QPoint(390, 191) << 2 << QByteArray();
}

void TstMainWindow::settingsTroubleStillLoads() {
    QFETCH(QByteArray, settings);
    QFETCH(QPoint, position);
    QFETCH(int, reports);
    QFETCH(QByteArray, written);
    Installation inst;
    if (settings.isEmpty())
        inst.remove(u"data/nimset.cfg"_qs);
    else if (settings == "folder") {
        inst.remove(u"data/nimset.cfg"_qs);
        // Creating the child x makes nimset.cfg itself a directory, and one that is not empty, so
        // it can be neither read nor replaced as a file.
        QVERIFY(QDir().mkpath(inst.path(u"data/nimset.cfg/x"_qs)));
    } else
        inst.write(u"data/nimset.cfg"_qs, settings);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // Reported once, at start.
    QCOMPARE(log.texts.size(), std::min(reports, 1));
    QCOMPARE(w->Form1->pos(), position);
    QVERIFY(w->Form1->isLoaded());
    QCOMPARE(w->Form1->windowTitle(), u"NBL: config.txt"_qs);
    // A save's hand-over says nothing more, and the close writes the mended file.
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));
    // The log is cumulative. For rows with 0 or 1 reports this proves that the save added nothing;
    // for the folder row it proves exactly one new message.
    QCOMPARE(log.texts.size(), reports);
    w->Form1->show();
    // This is the position every expected file contains. It differs from the position each row
    // starts with, so a close that failed to store the new place would be noticed.
    w->Form1->move(100, 200);
    QTRY_COMPARE(w->Form1->pos(), QPoint(100, 200));
    w->Form1->close();
    QVERIFY(!w->Form1->isVisible());
    if (!written.isEmpty()) {
        QCOMPARE(log.texts.size(), reports);
        QCOMPARE(inst.read(u"data/nimset.cfg"_qs), written);
    } else {
        // A folder cannot be written over: each write says so, and nothing crashes.
        QCOMPARE(log.texts.size(), reports + 1);
    }
}

void TstMainWindow::unreadableConfigChangesNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no config.txt") << u"control/config.txt"_qs << u"такого файла нет"_qs;
    QTest::newRow("config.txt is a folder") << u"control/config.txt"_qs << u"это папка, а не файл"_qs;
    // Here config.txt itself is readable. A macros.txt that cannot be read must still stop the
    // whole load, and the message opens with the same sentence as for config.txt.
    QTest::newRow("macros.txt is a folder") << u"control/macros.txt"_qs << u"это папка, а не файл"_qs;
}

void TstMainWindow::unreadableConfigChangesNothing() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    Installation inst;
    inst.remove(file);
    // The expected reason also selects the set-up: a reason that mentions a folder puts a
    // directory in the file's place, and the other one leaves the path empty.
    if (reason.contains(u"папка")) QVERIFY(QDir().mkpath(inst.path(file)));
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QCOMPARE(log.texts.size(), 1);
    QCOMPARE(log.kinds, QList<MessageKind>{MessageKind::Error});
    // The message names the file and the reason, and offers the versions kept of it.
    QCOMPARE(log.offers, QList<QStringList>{{u"Резервные копии.."_qs}});
    QVERIFY2(log.texts.first().startsWith(u"Файл основной конфигурации не найден!"_qs),
             qPrintable(log.texts.first()));
    QVERIFY2(log.texts.first().contains(QDir::toNativeSeparators(inst.path(file))) &&
                 log.texts.first().contains(reason),
             qPrintable(log.texts.first()));
    // After a failed load the title must not name config.txt, so the window does not look as if it
    // held that file's contents.
    QVERIFY(!w->Form1->isLoaded());
    QCOMPARE(w->Form1->windowTitle(), u"NBL: конфигурация"_qs);
}

void TstMainWindow::closeStoresPositionOnly() {
    Installation inst;
    // The last four lines hold values unlike the defaults, so a rewrite that rebuilt the file
    // instead of changing its first two lines would show. The Cyrillic name also checks that the
    // text is written back as UTF-8.
    inst.write(u"data/nimset.cfg"_qs, "left 390\r\ntop 191\r\n777\r\n888\r\nМой\r\nkeep me\r\n");
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    // A negative top is a valid position for a window partly above the screen, and it must be
    // stored as it is, not clamped to 0.
    w->Form1->move(412, -7);
    QTRY_COMPARE(w->Form1->pos(), QPoint(412, -7));
    w->Form1->close();
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs),
             QByteArray("left 412\r\ntop -7\r\n777\r\n888\r\n\xd0\x9c\xd0\xbe\xd0\xb9\r\nkeep me\r\n"));
    QVERIFY(!w->Form1->isVisible());
}

void TstMainWindow::closeWithoutSettingsStillCloses() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    // Gone while the window was open, folder and all: made again at close, without a word.
    inst.remove(u"data"_qs);
    // Created after the window, so the log covers the close alone.
    MessageLog log;
    w->Form1->close();
    QCOMPARE(log.texts, QStringList());
    QVERIFY(QFile::exists(inst.path(u"data/nimset.cfg"_qs)));
    QVERIFY(!w->Form1->isVisible());
}

void TstMainWindow::menuShortcutsWinInsideEditors_data() {
    QTest::addColumn<QString>("editor");
    QTest::newRow("macro editor") << u"SynEdit1"_qs;
    QTest::newRow("skill memo") << u"MSkills"_qs;
    QTest::newRow("purchase memo") << u"MBUY"_qs;
}

void TstMainWindow::menuShortcutsWinInsideEditors() {
    QFETCH(QString, editor);
    Installation inst;
    // The demo's config has the block areas, so the memos are writable.
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    auto* edit = w->Form1->findChild<QPlainTextEdit*>(editor);
    // A widget on a hidden page cannot take the keyboard focus, so the page holding the editor is
    // opened first, and then the inner tab if the editor lies inside it.
    for (int i = 0; i < pages(w->Form1)->count(); ++i)
        if (pages(w->Form1)->widget(i)->isAncestorOf(edit)) pages(w->Form1)->setCurrentIndex(i);
    if (auto* inner = w->Form1->findChild<QTabWidget*>(u"PageControl2"_qs); inner->isAncestorOf(edit))
        inner->setCurrentIndex(1);
    // Focus and menu shortcuts depend on the window being active, which showing it does not
    // guarantee under a test platform.
    QApplication::setActiveWindow(w->Form1);
    edit->setFocus();
    edit->selectAll();
    const QString before = edit->toPlainText();
    // Cut stays on Shift+Delete.
    edit->appendPlainText(u"cut me"_qs);
    QTextCursor cursor = edit->textCursor();
    // Going to the end and then back to the start of the block with the anchor kept selects just
    // the last line, without the line break before it. The clipboard must therefore equal "cut me"
    // exactly.
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"cut me"_qs);
    QVERIFY(!edit->toPlainText().contains(u"cut me"_qs));
    // The cut leaves an empty last line behind. Setting the saved text again removes it, so the
    // exit below starts from the text that was loaded.
    edit->setPlainText(before);
    // With everything selected, a Ctrl+X handled by the editor as a cut would take the text away
    // and fail the comparison with the saved copy.
    edit->selectAll();
    // Ctrl+X is the program's exit, even here: nothing is cut, and with no edit no question is asked.
    MessageLog log;
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), before);
    QCOMPARE(log.questions, QStringList());
    QVERIFY(!w->Form1->isVisible());
}

void TstMainWindow::folderDrop_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::newRow("control") << int(Mode::Standalone) << u"one/control"_qs << 1 << true;
    QTest::newRow("mycontrol") << int(Mode::Standalone) << u"mycontrol"_qs << 1 << true;
    QTest::newRow("trailing slash") << int(Mode::Standalone) << u"two/control/"_qs << 1 << true;
    // The folder name is matched with regard to case, so this one is refused although its contents
    // are as good as those of the accepted rows.
    QTest::newRow("Control") << int(Mode::Standalone) << u"Control"_qs << 1 << false;
    QTest::newRow("two folders") << int(Mode::Standalone) << u"one/control"_qs << 2 << false;
    QTest::newRow("-nbc") << int(Mode::ConsoleBot) << u"one/control"_qs << 1 << false;
    QTest::newRow("-nbc1") << int(Mode::WindowedBot) << u"one/control"_qs << 1 << false;
}

void TstMainWindow::folderDrop() {
    QFETCH(int, mode);
    QFETCH(QString, folder);
#ifdef Q_OS_WIN
    if (folder == u"Control")
        QSKIP("Windows' file system makes \"Control\" the installation's own control folder");
#endif
    QFETCH(int, count);
    QFETCH(bool, taken);
    Installation inst;
    inst.write(folder + u"/config.txt"_qs, "dropped 1\r\n");
    inst.write(folder + u"/macros.txt"_qs, "");
    auto w = createConfigurator(inst.root(), Mode(mode));
    QCOMPARE(w->Form1->acceptDrops(), mode == int(Mode::Standalone));
    // Makes count copies of one path, so the "two folders" row drops the same folder twice. It is
    // the number of dropped items that causes the refusal.
    QStringList paths(count, inst.path(folder));
    // The handler is called directly, past the acceptDrops() check above. The bot modes must
    // therefore refuse the folder inside the handler as well.
    w->Form1->WMDropFiles(paths);
    QCOMPARE(w->Form1->UseDroppedDir, taken);
    // The first line tells which folder is loaded. value(0) yields an empty string for an empty
    // config, so the comparison fails cleanly instead of reading out of range.
    QCOMPARE(w->Form1->document().config().texts().value(0), taken ? u"dropped 1"_qs : u"attackAuto 2"_qs);
    if (taken) QVERIFY(!w->Form1->DroppedDir.endsWith(u'/'));
}

void TstMainWindow::helpWindowsFollowTheMainWindow() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    w->Form1->move(100, 50);
    QTRY_COMPARE(w->Form1->pos(), QPoint(100, 50));
    // QRect::right() is x + width - 1, the last column inside the frame. Adding 1 gives the first
    // column beside the window.
    const int right = w->Form1->frameGeometry().right() + 1;
    QVERIFY(!w->FHlpSk->isVisible());
    // At the design's place where the screen has room for it, else whole on the screen.
    const QRect free = w->Form1->screen()->availableGeometry();
    // The exact place is required only if the whole frame would fit there. Otherwise it is enough
    // that the window ends up entirely on the available screen, which lets the test pass on small
    // displays.
    auto placed = [&](QWidget* tool, QPoint wanted) {
        if (free.contains(QRect(wanted, tool->frameGeometry().size()))) return tool->pos() == wanted;
        return free.contains(tool->frameGeometry());
    };
    // The window's top is at 50, so the expected heights are offsets from it: 110 is 60 below, 220
    // is 170 below and 510 is 460 below. The tool windows are still hidden, so they must be placed
    // before they are first shown.
    QVERIFY(placed(w->FHlpSk, QPoint(right, 110)));
    // The purchase help lies over the main window, 312 px right of its left edge.
    QVERIFY(placed(w->FHlpNPC, QPoint(w->Form1->frameGeometry().x() + 312, 220)));
    QVERIFY(placed(w->FHlpGetKafra, QPoint(right, 510)));
}

void TstMainWindow::tabChangeHidesToolWindows() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    auto* sk = w->Form1->findChild<QToolButton*>(u"SBHlpSk"_qs);
    auto* npc = w->Form1->findChild<QToolButton*>(u"SBHlpNPC"_qs);
    sk->click();
    npc->click();
    QVERIFY(w->FHlpSk->isVisible() && w->FHlpNPC->isVisible());
    w->FItemCon->show();
    w->FMap->show();
    w->FItemBase->show();
    // QTabWidget signals a change only when the index really differs, so the target has to be
    // another page than the one already open.
    pages(w->Form1)->setCurrentIndex(5);
    QVERIFY(!w->FHlpSk->isVisible() && !w->FHlpNPC->isVisible());
    QVERIFY(!w->FMap->isVisible() && !w->FItemBase->isVisible());
    // The buttons must be released together with their windows. One left checked would be switched
    // off by the next click instead of opening its window again.
    QVERIFY(!sk->isChecked() && !npc->isChecked());
    // The one window opened here that must survive the page change.
    QVERIFY(w->FItemCon->isVisible());
}

void TstMainWindow::backgroundDragsWindow() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    w->Form1->move(200, 200);
    QTRY_COMPARE(w->Form1->pos(), QPoint(200, 200));
    // Builds a move event that reports the left button as held. The global point is worked out
    // from the target's place at that moment, so a local shift of (30, 20) is the same shift on
    // the screen.
    auto moveHeld = [](QWidget* target, const QPoint& local) {
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
    };
    auto drag = [&](QWidget* target) {
        // A point near the lower left corner, meant to hit the box's own background. The later
        // checks press at the same place.
        const QPoint local(5, target->height() - 5);
        QTest::mousePress(target, Qt::LeftButton, {}, local);
        moveHeld(target, local + QPoint(30, 20));
        QTest::mouseRelease(target, Qt::LeftButton, {}, local + QPoint(30, 20));
    };
    pages(w->Form1)->setCurrentIndex(2);
    // Dragging this box must leave the window where it is. Dragging the next one moves it by (30,
    // 20), from (200, 200) to (230, 220).
    drag(w->Form1->findChild<QGroupBox*>(u"GroupBox2"_qs));
    QCOMPARE(w->Form1->pos(), QPoint(200, 200));
    drag(w->Form1->findChild<QGroupBox*>(u"Attak"_qs));
    QTRY_COMPARE(w->Form1->pos(), QPoint(230, 220));
    QVERIFY(!QWidget::mouseGrabber());

    // A plain click, then the pointer moves on with no button down: the window stays where it is and
    // no longer holds the pointer. Events go through the window, as the window system sends them.
    auto* attak = w->Form1->findChild<QGroupBox*>(u"Attak"_qs);
    // Events sent to the window handle need window coordinates, so the point is mapped from the
    // box to the form.
    const QPoint at = attak->mapTo(w->Form1, QPoint(5, attak->height() - 5));
    QTest::mouseClick(w->Form1->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(!QWidget::mouseGrabber());
    QTest::mouseMove(w->Form1->windowHandle(), at + QPoint(40, 40));
    // Gives a wrongly started move time to take effect. Comparing at once could pass before the
    // window had moved.
    QTest::qWait(50);
    QCOMPARE(w->Form1->pos(), QPoint(230, 220));
    // A move of under 4 px with the button held (a tap's jitter) does not move the window.
    const QPoint local(5, attak->height() - 5);
    QTest::mousePress(attak, Qt::LeftButton, {}, local);
    // The shift of (2, 1) is 3 px even when both directions are added, so it stays below the
    // limit.
    moveHeld(attak, local + QPoint(2, 1));
    QTest::qWait(20);
    QCOMPARE(w->Form1->pos(), QPoint(230, 220));
    QTest::mouseRelease(attak, Qt::LeftButton, {}, local + QPoint(2, 1));
    QVERIFY(!QWidget::mouseGrabber());
    // Checks that the release also ended the short press: a drag still pending would now see a
    // shift far above the limit and move the window.
    QTest::mouseMove(w->Form1->windowHandle(), at + QPoint(60, 60));
    QTest::qWait(20);
    QCOMPARE(w->Form1->pos(), QPoint(230, 220));
    // Other buttons never drag.
    QTest::mousePress(attak, Qt::RightButton, {}, QPoint(5, attak->height() - 5));
    QVERIFY(!QWidget::mouseGrabber());
    QTest::mouseRelease(attak, Qt::RightButton, {}, QPoint(5, attak->height() - 5));
}

void TstMainWindow::qtTextsInRussianWithoutCtrlX() {
    // Must come before the widgets are created, because their menu and button texts are looked up
    // when those are built.
    installQtTexts(qApp);
    QLineEdit line;
    // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    adjustEditMenu(menu.get());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts.append(a->text());
    // The part of an action's text after the tab is the shortcut shown to the user. Joining the
    // texts lets one search cover the whole menu, and the joined string also serves as the failure
    // message.
    QVERIFY2(!texts.join(u'|').contains(u"Ctrl+X"_qs), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(u"&Вырезать\tShift+Del"_qs), qPrintable(texts.join(u'|')));
    // Exactly one entry may contain the word for undo, so neither a missing nor a doubled entry
    // passes.
    QVERIFY(texts.filter(u"Отменить"_qs).size() == 1);
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), u"Отмена"_qs);
}

void TstMainWindow::unitLabelsStandLevelWithTheirFields() {
    // A label right after a field ("клеток", "%", "ударов") is read with it: their texts share a line.
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    auto* tabs = w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs);
    int pairs = 0;
    for (int page = 0; page < tabs->count(); ++page) {
        // Widgets on other pages are not visible and would be skipped below, so each page is
        // opened in turn.
        tabs->setCurrentIndex(page);
        QTest::qWait(50); // painted, and whatever follows a paint done
        for (QLabel* label : tabs->widget(page)->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            // Label and field may have different parents, so both rectangles are mapped to the
            // form before they are compared.
            const QRect l(label->mapTo(w->Form1, QPoint(0, 0)), label->size());
            for (QLineEdit* edit : tabs->widget(page)->findChildren<QLineEdit*>()) {
                if (!edit->isVisible()) continue;
                const QRect e(edit->mapTo(w->Form1, QPoint(0, 0)), edit->size());
                // The field just left of the label, on its row.
                if (e.right() > l.left() || l.left() - e.right() > 12 ||
                    !(e.top() < l.bottom() && l.top() < e.bottom()))
                    continue;
                ++pairs;
                // Where the texts are: a field's text is where its cursor is. The label moves once the
                // field has painted, which a busy machine may take a while to do.
                const auto labelText = [&] {
                    // The middle of the contents area stands for the middle of the text, which
                    // holds while the label's text is vertically centred. Both lambdas measure
                    // afresh on every retry, so a late move of the label is seen.
                    return label->mapTo(w->Form1, label->contentsRect().center()).y();
                };
                const auto fieldText = [&] {
                    return edit
                        ->mapTo(w->Form1, edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center())
                        .y();
                };
                // One pixel of difference is allowed, since the two centres are rounded to whole
                // pixels.
                QTRY_VERIFY2(qAbs(labelText() - fieldText()) <= 1,
                             qPrintable(u"%1: label text at %2, field text at %3"_qs.arg(label->text())
                                            .arg(labelText())
                                            .arg(fieldText())));
            }
        }
    }
    // Guards against an empty pass: if the search above matched no labels, none of the comparisons
    // would have run.
    QVERIFY(pairs >= 10);
}

void TstMainWindow::besideProfileChoosesTheFolder_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("profile"); // NBL_PROFILE
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("folder"); // accounts/<profile>/control exists
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("warning"); // its start, empty for none
    const QString own = u"beside 1"_qs;
    const QString usual = u"attackAuto 2"_qs;
    const QString plain = u"NBL: config.txt"_qs;
    QTest::newRow("with its record") << int(Mode::ConsoleBot) << QByteArray("Бот") << true << true << own
                                     << u"NBL: config.txt [Бот]"_qs << QString();
    QTest::newRow("windowed, with its record") << int(Mode::WindowedBot) << QByteArray("Бот") << true << true
                                               << own << u"NBL: config.txt [Бот]"_qs << QString();
    // The folder exists here, yet it is not used: the profile needs a bot record as well. The row
    // with the deleted profile shows the opposite case, where the record alone is not enough
    // either.
    QTest::newRow("without a record") << int(Mode::ConsoleBot) << QByteArray("Бот") << false << true << usual
                                      << plain << u"NBL_PROFILE=Бот без записи бота"_qs;
    // The record and folder of the plain name both exist, so the refusal comes from the name
    // itself. The warning repeats the variable's value as it was given.
    QTest::newRow("not a profile name") << int(Mode::ConsoleBot) << QByteArray("../Бот") << true << true
                                        << usual << plain << u"NBL_PROFILE=../Бот без записи бота"_qs;
    QTest::newRow("a record, its profile deleted")
        << int(Mode::ConsoleBot) << QByteArray("Бот") << true << false << usual << plain
        << u"NBL_PROFILE=Бот без записи бота"_qs;
    // Everything needed for the bot's own folder is present, but this mode does not use the
    // variable and gives no warning about it.
    QTest::newRow("-cfg leaves it aside")
        << int(Mode::Standalone) << QByteArray("Бот") << true << true << usual << plain << QString();
}

// The configurator of a bot beside others opens that bot's own folder; anything else falls back to
// control/, saying why when the variable was set.
void TstMainWindow::besideProfileChoosesTheFolder() {
    QFETCH(int, mode);
    QFETCH(QByteArray, profile);
    QFETCH(bool, record);
    QFETCH(bool, folder);
    QFETCH(QString, reads);
    QFETCH(QString, title);
    QFETCH(QString, warning);
    Installation inst;
    if (folder) inst.write(u"accounts/Бот/control/config.txt"_qs, "beside 1\n");
    if (record) {
        BotRecord r;
        // The kind stays "console" for the windowed row too, so that row also shows that a record
        // of this kind does not keep a windowed bot from its own folder.
        r.kind = u"console"_qs;
        r.window = 42;
        QVERIFY(writeBotRecord(inst.root(), u"Бот"_qs, r));
    }
    // In the system's own encoding, as a parent process hands it down.
    qputenv("NBL_PROFILE", QString::fromUtf8(profile).toLocal8Bit());
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode(mode));
    // Cleared before the first comparison, because a failing QCOMPARE returns from the function at
    // once and would leave the variable set for the rows that follow.
    qunsetenv("NBL_PROFILE");
    QCOMPARE(w->Form1->document().config().texts(), QStringList{reads});
    QCOMPARE(w->Form1->windowTitle(), title);
    if (warning.isEmpty()) {
        QCOMPARE(log.texts, QStringList());
    } else {
        QCOMPARE(log.texts.size(), 1);
        QVERIFY2(log.texts.first().startsWith(warning), qPrintable(log.texts.first()));
    }
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
