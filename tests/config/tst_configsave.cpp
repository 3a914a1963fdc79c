/*
 * Drives the configurator's window controls against installation folders on disk and checks what a
 * save leaves behind: the bytes in config.txt and macros.txt, the profile copy under accounts, the
 * messages shown and the input sent to a bot window. The usual path is to prepare the files, build
 * the windows with createConfigurator in one of three modes, edit controls found by object name,
 * call save and read the files back. Files are prepared before the windows because building them
 * loads the configuration. MessageLog collects messages and questions and supplies scripted
 * answers, while one RecordingLayer, shared by the whole test object, takes the place of the
 * window system.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"

#include "core/config/BotReading.h"
#include "core/config/OptionBinding.h"
#include "core/console/Folders.h"
#include "core/platform/Context.h"
#include "core/platform/RecordingLayer.h"
#include "core/text/LineText.h"
#include "core/text/TextFile.h"
#include "core/worldmap/MapPick.h"
#include "gui/common/ConfigFields.h"
#include "gui/common/WidgetOptionControls.h"
#include "gui/configurator/Configurator.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;
using nbl::test::sharedPath;

namespace {

// NBL_SOURCE_DIR is joined to the literal at compile time, so the demo files come from the source
// tree and not from the directory the test runs in.
QString demoFolder() {
    return QStringLiteral(NBL_SOURCE_DIR "/demo");
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that must
// tell the two apart checks QFile::exists as well.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hands the save slot the menu action it would get from a click and passes on its result. True
// means the files were written; it does not mean that a bot was reached, as
// consoleBotGoneTypesNothing shows. Most tests rely on the default action name.
bool save(ConfiguratorWindows& w, const char* item = "N3") {
    return w.Form1->NSAVEClick(w.Form1->findChild<QAction*>(QString::fromLatin1(item)));
}

// The value the bot reads for `key` in a config.txt.
QString botValue(const QString& path, const QString& key) {
    const BotReading reading = readAsBot(LineText::fromBytes(fileBytes(path)), path);
    return reading.options.value(key).value.value_or(QString());
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared here; a slot ending in
// _data supplies the rows for the slot of the same name. A failed QVERIFY or QCOMPARE returns from
// its function at once, so anything that must be undone has to be undone before the check.
class TstConfigSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyBoundControlExists();
    void saveKeepsEveryLine_data();
    void saveKeepsEveryLine();
    void editsReachTheFile();
    void textPassesUnchanged();
    void toolWindowsFillTheDocumentOfAnUnshownWindow_data();
    void toolWindowsFillTheDocumentOfAnUnshownWindow();
    void followTargetAndNoTeleportMaps_data();
    void followTargetAndNoTeleportMaps();
    void saveAfterIncompleteLoadIsRefused_data();
    void saveAfterIncompleteLoadIsRefused();
    void stockControlFolderHasNoMacros();
    void botWroteConfigSinceTheLoad_data();
    void botWroteConfigSinceTheLoad();
    void closingAsksOnlyWithChanges_data();
    void closingAsksOnlyWithChanges();
    void missingAreaEndWritesNothing();
    void saveAndHideThatFailsShowsTheWindow();
    void failedWriteKeepsTheOldFile();
    void consoleBotGetsReloadAll();
    void consoleBotGoneTypesNothing();
    void windowedBotGetsReloadAllTyped();
    void windowedBotButtonIsClickedOnce();
    void twoReloadButtonsStoreZero();
    void badProfileNameTouchesNoFolder_data();
    void badProfileNameTouchesNoFolder();
    void standaloneAndDroppedSaves();

private:
    // Outlives the individual tests, so its recorded events and windows do too. Tests that depend
    // on them first assign a fresh RecordingLayer, which clears the state but keeps the address
    // given to setOsLayer.
    RecordingLayer m_os;
};

// The layer has to be in place before a configurator is built, so that no test sends keys or
// clicks to real windows on the machine.
void TstConfigSave::initTestCase() {
    setOsLayer(&m_os);
}

// Walks the option table, so a row added there without a matching control in the window fails here
// with the control's name as the message. The tables refer to controls by string, which the
// compiler cannot check.
void TstConfigSave::everyBoundControlExists() {
    Installation inst;
    inst.copyFrom(demoFolder());
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    WidgetOptionControls controls(w->Form1);
    for (const OptionRow& row : optionTable())
        for (const QString& name : controlNames(row))
            QVERIFY2(controls.hasControl(name), qPrintable(name));
    // These are looked up separately from the option table. Checking them for null here also lets
    // the next check dereference Button7.
    for (const char* name :
         {"CheckBox22", "ETPnotp", "Button7", "Button1", "Button3", "Button5", "BTPnotmap"})
        QVERIFY2(w->Form1->findChild<QWidget*>(QString::fromLatin1(name)), name);
    QVERIFY(!w->Form1->findChild<QWidget*>(u"Button7"_qs)->isEnabled());
    // Both fields must hide what is typed into them. echoMode affects only the display; text()
    // still returns the real content.
    for (const char* name : {"EAdmin", "Edit5"})
        QCOMPARE(w->Form1->findChild<QLineEdit*>(QString::fromLatin1(name))->echoMode(), QLineEdit::Password);
    QCOMPARE(w->Form1->findChild<QCheckBox*>(u"CheckBox14"_qs)->text(),
             u"Атаковать без оружия (важно магу)"_qs);
    // The skill memo scrolls both ways; the trade memos wrap on screen only; all three take Tab as text.
    const auto* skills = w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs);
    QCOMPARE(skills->lineWrapMode(), QPlainTextEdit::NoWrap);
    for (const char16_t* name : {u"MBUY", u"MSTORE"})
        QCOMPARE(w->Form1->findChild<QPlainTextEdit*>(QString::fromUtf16(name))->lineWrapMode(),
                 QPlainTextEdit::WidgetWidth);
    for (const char16_t* name : {u"MSkills", u"MBUY", u"MSTORE"})
        QVERIFY(!w->Form1->findChild<QPlainTextEdit*>(QString::fromUtf16(name))->tabChangesFocus());
    QCOMPARE(w->Form1->findChild<QLineEdit*>(u"ESellNPC"_qs)->toolTip(), u"<Локация> <X> <Y>"_qs);
    // The window is dragged by these, so all of them must exist.
    int bound = 0;
    // findChildren searches all levels, so widgets nested in panels or tabs count too. The number
    // is exact: adding or removing a draggable widget means changing it here.
    for (QWidget* child : w->Form1->findChildren<QWidget*>())
        if (child->property("nblDrag").toBool()) ++bound;
    QCOMPARE(bound, 58);
}

// The rows cover the forms a config.txt can arrive in: CR LF and LF line ends, a byte-order mark,
// a legacy encoding and a missing block marker. A row fills either the shared path or the bytes,
// and an empty path tells the test to use the bytes.
void TstConfigSave::saveKeepsEveryLine_data() {
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QByteArray>("config");
    QTest::newRow("today's OpenKore") << u"openkore/current/control/config.txt"_qs << QByteArray();
    QTest::newRow("OpenKore 2.0 (CR LF)") << u"openkore/classic-2.0/control/config.txt"_qs << QByteArray();
    const QByteArray demo = fileBytes(demoFolder() + u"/control/config.txt"_qs);
    QTest::newRow("demo") << QString() << demo;
    QTest::newRow("demo with byte-order mark") << QString() << QByteArray("\xEF\xBB\xBF" + demo);
    QByteArray cp1251 = demo;
    // The inserted bytes make the file invalid as UTF-8: 0xCF opens a two-byte sequence, but the
    // 0xF0 after it is no continuation byte. That sends this row down the conversion branch of the
    // test.
    cp1251.replace("# ", "# \xcf\xf0\xe8\xe2\xe5\xf2 ");
    QTest::newRow("Windows-1251 comments") << QString() << cp1251;
    QByteArray lf = demo;
    lf.replace("\r\n", "\n");
    // QByteArray::replace changes lf in place and returns it, so this row has both LF line ends
    // and no Bash marker line. The marker is searched with a bare \n, which matches only because
    // the line ends were replaced first.
    QTest::newRow("LF and marker-less blocks") << QString() << lf.replace("##### Bash #####\n", "");
}

// Saves three times: twice from one window and once from a second window that loads the saved
// result. The later saves catch a writer that settles only after the first pass or adds something
// every time, such as a blank line at the end.
void TstConfigSave::saveKeepsEveryLine() {
    QFETCH(QString, shared);
    QFETCH(QByteArray, config);
    if (!shared.isEmpty()) {
        NBL_SHARED_BYTES(bytes, shared);
        config = bytes;
    }
    Installation inst;
    inst.write(u"control/config.txt"_qs, config);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(w->Form1->isLoaded());
    // Loading must not count as editing, even when the file will be converted on save; otherwise
    // closing an untouched window would ask about changes.
    QVERIFY(!w->Form1->hasUnsavedChanges());
    QVERIFY(save(*w));
    QCOMPARE(log.errors(), QStringList());
    const QByteArray first = inst.read(u"control/config.txt"_qs);
    const QString status = w->Form1->statusBar()->currentMessage();
    // A save without edits leaves the file byte for byte, but for a Windows-1251 file, which the bot
    // refuses: that one is written as UTF-8 with the same text, and the status line says so.
    if (isValidUtf8(config)) {
        QCOMPARE(first, config);
        QVERIFY2(!status.contains(u"Windows-1251"_qs), qPrintable(status));
    } else {
        QCOMPARE(first, decodeWindows1251(config).toUtf8());
        QVERIFY2(status.contains(u"config.txt переведён из Windows-1251 в UTF-8"_qs), qPrintable(status));
    }
    // A second save in the same run, and a save after a new start, write the same bytes.
    QVERIFY(save(*w));
    QCOMPARE(inst.read(u"control/config.txt"_qs), first);
    // The first set of windows is destroyed before the second is built, so the second can know the
    // configuration only from disk.
    w.reset();
    auto again = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(save(*again));
    QCOMPARE(inst.read(u"control/config.txt"_qs), first);
}

// Makes one edit of each kind, a check box, a text field, a block memo and the macro editor, and
// follows them through a single save into config.txt and macros.txt.
void TstConfigSave::editsReachTheFile() {
    Installation inst;
    inst.copyFrom(demoFolder());
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->findChild<QCheckBox*>(u"CheckBox14"_qs)->setChecked(true);
    w->Form1->findChild<QLineEdit*>(u"EMap"_qs)->setText(u"pay_fild01"_qs);
    auto* buy = w->Form1->findChild<QPlainTextEdit*>(u"MBUY"_qs);
    buy->setPlainText(buy->toPlainText() + u"buyAuto Fly Wing {\n}\n"_qs);
    w->Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs)->setPlainText(u"macro x {\n\tlog Привет\n}"_qs);
    QVERIFY(save(*w));
    const QString path = inst.path(u"control/config.txt"_qs);
    // The check box is the inverse of its option: it says to attack without a weapon, so checking
    // it must store 0.
    QCOMPARE(botValue(path, u"attackUseWeapon"_qs), u"0"_qs);
    QCOMPARE(botValue(path, u"lockMap"_qs), u"pay_fild01"_qs);
    QStringList lines = readLines(path).lines;
    const qsizetype fly = lines.indexOf(u"buyAuto Fly Wing {"_qs);
    // indexOf gives -1 when the block is missing, and the position is needed for the next check,
    // which looks at the lines around it.
    QVERIFY(fly > 0);
    // The new block is the last in its area. After its closing brace come two blank lines and then
    // the first line after the area, so the edit neither swallowed that spacing nor ran into
    // sellAuto.
    QCOMPARE(lines.mid(fly + 1, 4), (QStringList{u"}"_qs, u""_qs, u""_qs, u"sellAuto 1"_qs}));
    // The editor text has \n line ends and no final one. The file must have CR LF throughout, a
    // line end after the last brace, and the Cyrillic word as UTF-8.
    QCOMPARE(inst.read(u"control/macros.txt"_qs),
             QByteArray("macro x {\r\n\tlog \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2"
                        "\xd0\xb5\xd1\x82\r\n}\r\n"));
}

void TstConfigSave::toolWindowsFillTheDocumentOfAnUnshownWindow_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // A row with a key is checked through a line edit and that option's value in the file. The
    // skill builder row leaves the key empty, which switches the test to comparing the skills
    // memo, since blocks have no single value.
    QTest::newRow("lock map") << u"map"_qs << u"EMap"_qs << u"lockMap"_qs << u"payon"_qs;
    QTest::newRow("no-teleport list")
        << u"map list"_qs << u"ETPnotp"_qs << u"route_teleport_notInMaps"_qs << u"prontera, izlude, payon"_qs;
    QTest::newRow("Kafra place") << u"kafra"_qs << u"EStoreCapra"_qs << u"storageAuto_npc"_qs
                                 << u"payon 181 104"_qs;
    QTest::newRow("skill builder") << u"builder"_qs << u"MSkills"_qs << QString() << QString();
}

// The picks and appends go into the document, shown or not: the window's controls follow, the close
// knows there are edits, and a save writes them.
void TstConfigSave::toolWindowsFillTheDocumentOfAnUnshownWindow() {
    QFETCH(QString, tool);
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, value);
    Installation inst;
    inst.copyFrom(demoFolder());
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(!w->Form1->isVisible());
    QVERIFY(!w->Form1->hasUnsavedChanges());
    QWidget hotspot;
    // The picker takes its text from the hint property of the widget that was clicked, so a bare
    // QWidget with that property can stand for a spot on the map.
    hotspot.setProperty("hint", value);
    const QString skillsBefore = w->Form1->fields().memo(BlockArea::Skills);
    if (tool == u"map") {
        // The same map window serves several fields, and mapPickMode decides which one receives
        // the pick. It has to be set before the click.
        context().mapPickMode = PickLockMap;
        w->FMap->Image1Click(&hotspot);
    } else if (tool == u"map list") {
        context().mapPickMode = PickNoTeleportMaps;
        // A pick for the list is appended, not stored in place of the old text. The demo starts
        // with "prontera, izlude", so clicking payon must give "prontera, izlude, payon"; the hint
        // is therefore the single map and not the row's full value.
        hotspot.setProperty("hint", u"payon"_qs);
        w->FMap->Image1Click(&hotspot);
    } else if (tool == u"kafra") {
        context().mapPickMode = PickKafraPlace;
        w->FMap->Button1Click(&hotspot);
    } else {
        w->Form1->findChild<QPushButton*>(u"BSKattack"_qs)->click();
    }
    // A tool that reported a problem would have added a message here, before any save could add
    // one of its own.
    QVERIFY(log.texts.isEmpty());
    QVERIFY(w->Form1->hasUnsavedChanges());
    if (key.isEmpty()) {
        const QString memo = w->Form1->fields().memo(BlockArea::Skills);
        // The builder must append: the old memo stays in front, then one line break, then the new
        // text. The size check after this rules out an append of nothing but the break.
        QVERIFY(memo.startsWith(skillsBefore + u'\n'));
        QVERIFY(memo.size() > skillsBefore.size() + 1);
        QCOMPARE(w->Form1->findChild<QPlainTextEdit*>(control)->toPlainText(), memo);
    } else {
        QCOMPARE(w->Form1->findChild<QLineEdit*>(control)->text(), value);
    }
    QVERIFY(save(*w));
    QVERIFY(!w->Form1->hasUnsavedChanges());
    const QString path = inst.path(u"control/config.txt"_qs);
    if (key.isEmpty()) {
        // Skips the old memo and the one line break after it, leaving just what the builder added.
        // It is searched in lines joined with \n, so the file's CR LF ends do not matter.
        const QString added = w->Form1->fields().memo(BlockArea::Skills).mid(skillsBefore.size() + 1);
        QVERIFY(readLines(path).lines.join(u'\n').contains(added));
    } else {
        QCOMPARE(botValue(path, key), value);
    }
}

// Checks that text survives both reading and writing. The name mixes Latin with a diaeresis,
// Cyrillic and a Chinese character, which no single 8-bit code page holds, so any detour through
// one would damage it.
void TstConfigSave::textPassesUnchanged() {
    Installation inst;
    inst.copyFrom(demoFolder());
    QStringList lines = readLines(inst.path(u"control/config.txt"_qs)).lines;
    lines.append(u"followTarget Zoë Ёжик 東"_qs);
    // A no-break space in a block comes back as it was, not as a plain blank.
    const QString nbsp = u"# цена\u00A0100z"_qs;
    // Placed just before a buyAuto block so that it passes through the memo of that area, whereas
    // the followTarget line passes through a line edit. QPlainTextEdit::toPlainText turns no-break
    // spaces into plain ones, so a save that took the text straight from the widget would lose it.
    lines.insert(lines.indexOf(u"buyAuto Red Potion {"_qs), nbsp);
    inst.writeLines(u"control/config.txt"_qs, lines);
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QCOMPARE(w->Form1->findChild<QLineEdit*>(u"Edit1"_qs)->text(), u"Zoë Ёжик 東"_qs);
    QVERIFY(!w->Form1->hasUnsavedChanges());
    QVERIFY(save(*w));
    QStringList saved = readLines(inst.path(u"control/config.txt"_qs)).lines;
    QCOMPARE(botValue(inst.path(u"control/config.txt"_qs), u"followTarget"_qs), u"Zoë Ёжик 東"_qs);
    QVERIFY(saved.contains(nbsp));
}

void TstConfigSave::followTargetAndNoTeleportMaps_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("followTarget");
    QTest::addColumn<QString>("maps");
    QTest::newRow("demo") << demoFolder() << true << u"prontera, izlude"_qs;
    QTest::newRow("today's OpenKore") << sharedPath(u"openkore/current"_qs) << true << QString();
}

// Loads two real configurations, checks what the controls show, then reverses the check box and
// replaces the list so that both options must change in the file.
void TstConfigSave::followTargetAndNoTeleportMaps() {
    QFETCH(QString, folder);
    QFETCH(bool, followTarget);
    QFETCH(QString, maps);
    NBL_REQUIRE_SHARED();
    Installation inst;
    inst.copyFrom(demoFolder());
    // QFile::copy does not overwrite an existing file and returns false instead, so the demo's
    // copy has to go first.
    QFile::remove(inst.path(u"control/config.txt"_qs));
    QVERIFY(QFile::copy(folder + u"/control/config.txt"_qs, inst.path(u"control/config.txt"_qs)));
    // The shared copy is read-only, which Windows honours for every user.
    QFile::setPermissions(inst.path(u"control/config.txt"_qs), QFile::ReadOwner | QFile::WriteOwner);
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    auto* follow = w->Form1->findChild<QCheckBox*>(u"CheckBox22"_qs);
    auto* notInMaps = w->Form1->findChild<QLineEdit*>(u"ETPnotp"_qs);
    QCOMPARE(follow->isChecked(), followTarget);
    QCOMPARE(notInMaps->text(), maps);
    follow->setChecked(!followTarget);
    notInMaps->setText(u"prt_fild08, payon"_qs);
    QVERIFY(save(*w));
    const QString path = inst.path(u"control/config.txt"_qs);
    // The box was flipped before the save, so a row that loaded as checked must now read 0.
    QCOMPARE(botValue(path, u"attackAuto_followTarget"_qs), followTarget ? u"0"_qs : u"1"_qs);
    QCOMPARE(botValue(path, u"route_teleport_notInMaps"_qs), u"prt_fild08, payon"_qs);
}

void TstConfigSave::saveAfterIncompleteLoadIsRefused_data() {
    QTest::addColumn<QString>("remove");
    QTest::newRow("no config.txt") << u"control/config.txt"_qs;
}

// When config.txt could not be loaded, the controls hold no real settings, and writing them would
// create a configuration out of nothing. The save must fail and leave the file absent.
void TstConfigSave::saveAfterIncompleteLoadIsRefused() {
    QFETCH(QString, remove);
    Installation inst;
    inst.copyFrom(demoFolder());
    const QByteArray config = inst.read(u"control/config.txt"_qs);
    inst.remove(remove);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::ConsoleBot);
    QVERIFY(!save(*w));
    // The log is created before the window, so this total covers the messages from loading as well
    // as those from the refused save.
    QCOMPARE(log.texts.size(), 2);
    if (remove.endsWith(u"macros.txt"))
        QCOMPARE(inst.read(u"control/config.txt"_qs), config);
    else
        QVERIFY(!QFile::exists(inst.path(u"control/config.txt"_qs)));
    // This mode normally copies control into a profile under accounts. The refusal has to come
    // before that step, so not even the folder may appear.
    QVERIFY(!QFile::exists(inst.path(u"accounts"_qs)));
}

// Follows macros.txt through three saves of one window: an empty editor creates no file, text
// creates it, and clearing the editor afterwards empties it. Skipping empty text is right only
// while there is no file; later it would leave old macros in force.
void TstConfigSave::stockControlFolderHasNoMacros() {
    // Today's OpenKore ships no control/macros.txt.
    NBL_REQUIRE_SHARED();
    Installation inst;
    inst.remove(u"control"_qs);
    inst.remove(u"data"_qs);
    inst.copyFrom(nbl::test::sharedPath(u"openkore/current/control"_qs), u"control"_qs);
    QVERIFY(QFile::exists(inst.path(u"control/config.txt"_qs)));
    QVERIFY(!QFile::exists(inst.path(u"control/macros.txt"_qs)));
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(w->Form1->isLoaded());
    QCOMPARE(w->Form1->windowTitle(), u"NBL: config.txt"_qs);
    QCOMPARE(w->Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs)->toPlainText(), QString());
    QVERIFY(save(*w));
    QCOMPARE(log.texts, QStringList());
    QVERIFY(!QFile::exists(inst.path(u"control/macros.txt"_qs)));
    // Text in the editor is written.
    w->Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs)->setPlainText(u"macro a {\n\tlog x\n}"_qs);
    QVERIFY(save(*w));
    QCOMPARE(inst.read(u"control/macros.txt"_qs), QByteArray("macro a {\r\n\tlog x\r\n}\r\n"));
    // And a file that existed is written even when emptied.
    w->Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs)->clear();
    QVERIFY(save(*w));
    QCOMPARE(inst.read(u"control/macros.txt"_qs), QByteArray());
}

// The answer counts the choices after the merge: 0 is reload, 1 overwrite, 2 cancel. Only
// overwriting makes the save report success; a reload reports false because nothing was written.
void TstConfigSave::botWroteConfigSinceTheLoad_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("reload") << 0 << false;
    QTest::newRow("overwrite") << 1 << true;
    QTest::newRow("cancel") << 2 << false;
}

void TstConfigSave::botWroteConfigSinceTheLoad() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    Installation inst;
    inst.copyFrom(demoFolder());
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    auto* looters = w->Form1->findChild<QCheckBox*>(u"CheckBox12"_qs);
    const bool before = looters->isChecked();
    looters->toggle();
    // The bot's "conf" command rewrites config.txt with LF ends and one value changed.
    QByteArray bot = inst.read(u"control/config.txt"_qs);
    // Both replacements change the array in place. The file now differs from the loaded one in its
    // line ends and in one value, and neither touches the option edited in the window, so each
    // side has a change that could be lost.
    bot.replace("\r\n", "\n").replace("attackDistance 1", "attackDistance 3");
    inst.write(u"control/config.txt"_qs, bot);
    // The first choice merges (its own tests); the others keep their order after it.
    log.answers = {answer + 1};
    QCOMPARE(save(*w), saved);
    QCOMPARE(log.questions, QStringList{u"config.txt изменён другой программой после загрузки."_qs});
    // Each answer says what it loses; Enter, the merge, loses nothing.
    QCOMPARE(log.choices.first(),
             (QStringList{u"Объединить.."_qs, u"Загрузить заново (ваши правки в окне пропадут)"_qs,
                          u"Перезаписать (изменения на диске пропадут)"_qs, u"Отмена"_qs}));
    QCOMPARE(log.defaults.first(), 0);
    if (answer == 1) {
        QCOMPARE(botValue(inst.path(u"control/config.txt"_qs), u"attackLooters"_qs),
                 before ? u"0"_qs : u"1"_qs);
    } else {
        // After a reload or a cancel the other program's file must be intact to the byte, LF line
        // ends included.
        QCOMPARE(inst.read(u"control/config.txt"_qs), bot);
    }
    if (answer == 0) {
        // Reloaded: the window shows the bot's file, and the next save asks nothing.
        QCOMPARE(w->Form1->findChild<QLineEdit*>(u"Edist"_qs)->text(), u"3"_qs);
        QCOMPARE(looters->isChecked(), before);
        QVERIFY(save(*w));
        // The total is still one, so the reload also renewed the state that the next save compares
        // the disk with.
        QCOMPARE(log.questions.size(), 1);
    }
}

void TstConfigSave::closingAsksOnlyWithChanges_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // An answer of -1 means that no question may appear; otherwise 0 saves, 1 discards and 2
    // cancels. The name "back" in the last row is no control but makes the test toggle a box
    // twice.
    QTest::newRow("no change: no question") << QString() << -1 << true << false;
    QTest::newRow("check box, save") << u"CheckBox12"_qs << 0 << true << true;
    QTest::newRow("field, don't save") << u"Edist"_qs << 1 << true << false;
    QTest::newRow("macro, cancel") << u"SynEdit1"_qs << 2 << false << false;
    QTest::newRow("memo, cancel") << u"MBUY"_qs << 2 << false << false;
    QTest::newRow("changed back: no question") << u"back"_qs << -1 << true << false;
}

void TstConfigSave::closingAsksOnlyWithChanges() {
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    Installation inst;
    inst.copyFrom(demoFolder());
    const QByteArray config = inst.read(u"control/config.txt"_qs);
    const QByteArray macros = inst.read(u"control/macros.txt"_qs);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    if (edit == u"CheckBox12") w->Form1->findChild<QCheckBox*>(edit)->toggle();
    if (edit == u"Edist") w->Form1->findChild<QLineEdit*>(edit)->setText(u"7"_qs);
    if (edit == u"SynEdit1" || edit == u"MBUY")
        w->Form1->findChild<QPlainTextEdit*>(edit)->appendPlainText(u"# x"_qs);
    if (edit == u"back") {
        auto* box = w->Form1->findChild<QCheckBox*>(u"CheckBox12"_qs);
        // Two toggles restore the loaded value. The window has to compare its content with what
        // was loaded; a flag set by the first toggle would still ask.
        box->toggle();
        box->toggle();
    }
    // Without an expected question no answer is queued, and the list of questions is then required
    // to be empty.
    if (answer >= 0) log.answers = {answer};
    // Ctrl+X, the menu's exit and the close box all end in the window's close.
    w->Form1->findChild<QAction*>(u"N9"_qs)->trigger();
    QCOMPARE(log.questions, answer >= 0 ? QStringList{u"Сохранить изменения?"_qs} : QStringList());
    QCOMPARE(!w->Form1->isVisible(), closed);
    // Either file counts as written, because the edits in the rows go to config.txt or to
    // macros.txt.
    QCOMPARE(inst.read(u"control/config.txt"_qs) != config || inst.read(u"control/macros.txt"_qs) != macros,
             written);
}

// The skills area ends where the autoSwitch_default_rightHand line begins. Without that line the
// writer cannot tell how far the area reaches, and a guess could overwrite options after it, so a
// changed area must stop the whole save.
void TstConfigSave::missingAreaEndWritesNothing() {
    Installation inst;
    inst.copyFrom(demoFolder());
    QStringList lines = readLines(inst.path(u"control/config.txt"_qs)).lines;
    // indexOf with a regular expression must match the entire line, hence the .* for whatever
    // value follows the key.
    const qsizetype end = lines.indexOf(QRegularExpression(u"autoSwitch_default_rightHand.*"_qs));
    QVERIFY(end > 0);
    lines.takeAt(end);
    inst.writeLines(u"control/config.txt"_qs, lines);
    const QByteArray bytes = inst.read(u"control/config.txt"_qs);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    auto* skills = w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs);
    const QString shown = skills->toPlainText();
    skills->appendPlainText(u"useSelf_skill Heal {\n}"_qs);
    QVERIFY(!save(*w));
    QCOMPARE(log.errors().size(), 1);
    // The message must name the missing line, so the user knows what to put back.
    QVERIFY(log.errors().first().contains(u"autoSwitch_default_rightHand"_qs));
    QCOMPARE(inst.read(u"control/config.txt"_qs), bytes);
    // The area that cannot be written is written only when changed: without the change the window saves.
    skills->setPlainText(shown);
    w->Form1->findChild<QCheckBox*>(u"CheckBox12"_qs)->toggle();
    QVERIFY(save(*w));
    QVERIFY(inst.read(u"control/config.txt"_qs) != bytes);
}

// The configuration has a skills area with no end line, so changing the memo makes the save fail
// as in missingAreaEndWritesNothing. The window must stay visible then, or the unsaved edit would
// be out of sight.
void TstConfigSave::saveAndHideThatFailsShowsTheWindow() {
    Installation inst;
    inst.write(u"control/config.txt"_qs,
               "######## Block options ########\r\n\r\n\r\nattackSkillSlot a {\r\n}\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs)->appendPlainText(u"# x"_qs);
    w->Form1->N2Click();
    QCOMPARE(log.texts.size(), 1);
    QVERIFY(w->Form1->isVisible());
}

void TstConfigSave::failedWriteKeepsTheOldFile() {
#ifdef Q_OS_WIN
    QSKIP("a file size limit is POSIX; Windows has none to cut a write short");
#else
    Installation inst;
    inst.copyFrom(demoFolder());
    const QByteArray old = inst.read(u"control/config.txt"_qs);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // 200000 characters are about three times the limit of 64 * 1024 = 65536 bytes set below, so
    // the write is sure to run into it.
    w->Form1->findChild<QPlainTextEdit*>(u"MSkills"_qs)->setPlainText(QString(200000, u'x'));
    // A disk that fills up mid-write: the file size limit makes the write fail part way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = save(*w);
    // Restored before the first check, because a failing check returns from the function and would
    // leave the limit on for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!written);
    QCOMPARE(log.texts.size(), 1);
    QCOMPARE(inst.read(u"control/config.txt"_qs), old);
    // An equal file count shows that the failed write left no partial or temporary file beside the
    // old one.
    QCOMPARE(QDir(inst.path(u"control"_qs)).entryList(QDir::Files).size(),
             QDir(demoFolder() + u"/control"_qs).entryList(QDir::Files).size());
#endif
}

// A save in console mode has two results: the profile's control folder becomes a copy of the
// edited one, and the bot's console is told to reload. The settings file is only read.
void TstConfigSave::consoleBotGetsReloadAll() {
    m_os = RecordingLayer();
    const WindowId bot = m_os.addWindow(u"OpenKore console"_qs);
    Installation inst;
    inst.copyFrom(demoFolder());
    // The tests use these lines of nimset.cfg by position: the third is the bot's window id, the
    // fourth the handle of its reload button, empty here, and the fifth the profile name.
    inst.write(u"data/nimset.cfg"_qs,
               QByteArray("left 1\r\ntop 2\r\n") + QByteArray::number(bot) + "\r\n\r\nDefault\r\n");
    inst.write(u"accounts/Default/control/config.txt"_qs, "old 1\r\n");
    // The control folder of the profile is replaced, not merged, so this leftover must vanish.
    // keep.txt lies one level higher, outside the copied folder, and must stay.
    inst.write(u"accounts/Default/control/stale.txt"_qs, "x");
    inst.write(u"accounts/Default/keep.txt"_qs, "y");
    const QByteArray settings = inst.read(u"data/nimset.cfg"_qs);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::ConsoleBot);
    w->Form1->findChild<QCheckBox*>(u"CheckBox12"_qs)->toggle();
    QVERIFY(save(*w));
    QCOMPARE(log.texts, QStringList());
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    QCOMPARE(inst.read(u"accounts/Default/control/macros.txt"_qs), inst.read(u"control/macros.txt"_qs));
    QVERIFY(!QFile::exists(inst.path(u"accounts/Default/control/stale.txt"_qs)));
    QVERIFY(QFile::exists(inst.path(u"accounts/Default/keep.txt"_qs)));
    // Keys go to whichever window has the focus, so bringing the bot forward must come before the
    // first key.
    QCOMPARE(m_os.events.first(), u"focus %1"_qs.arg(bot));
    QCOMPARE(m_os.typedText(), u"reload all\r"_qs);
    // "reload all" has 10 characters and the carriage return makes 11, so each key is pressed
    // exactly once.
    QCOMPARE(m_os.events.filter(u"down"_qs).size(), 11);
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), settings);
}

void TstConfigSave::consoleBotGoneTypesNothing() {
    m_os = RecordingLayer();
    Installation inst;
    inst.copyFrom(demoFolder());
    // No window was added to the fresh layer, so 4242 names nothing, like the id of a bot that has
    // been closed.
    inst.write(u"data/nimset.cfg"_qs, "left 1\r\ntop 2\r\n4242\r\n\r\nDefault\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::ConsoleBot);
    // The bot being gone does not make the save fail: the files are written, and one message tells
    // that the reload was not delivered.
    QVERIFY(save(*w));
    QCOMPARE(log.texts.size(), 1);
    QCOMPARE(m_os.typedText(), QString());
    // The profile is still written back.
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
}

void TstConfigSave::windowedBotGetsReloadAllTyped() {
    // On X11 the windowed bot's buttons are no windows: its frame is brought to the front and its
    // command line, which holds the focus, gets the line. Once per save; line 3 stays empty.
    m_os = RecordingLayer();
    const WindowId bot = m_os.addWindow(u"Not connected - OpenKore"_qs);
    Installation inst;
    inst.copyFrom(demoFolder());
    inst.write(u"data/nimset.cfg"_qs,
               "left 1\r\ntop 2\r\n" + QByteArray::number(bot) + "\r\n\r\nDefault\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::WindowedBot);
    QVERIFY(save(*w));
    QCOMPARE(m_os.typedText(), u"reload all\r"_qs);
    QVERIFY(save(*w));
    QCOMPARE(m_os.typedText(), u"reload all\rreload all\r"_qs);
    // Two saves must bring the window forward twice, since the user may have moved the focus in
    // between.
    QCOMPARE(m_os.events.filter(u"focus"_qs),
             (QStringList{u"focus %1"_qs.arg(bot), u"focus %1"_qs.arg(bot)}));
    QCOMPARE(m_os.events.filter(u"click"_qs), QStringList());
    QCOMPARE(log.texts, QStringList());
    QCOMPARE(readLines(inst.path(u"data/nimset.cfg"_qs)).lines.at(3), QString());
}

void TstConfigSave::windowedBotButtonIsClickedOnce() {
    // A window system whose buttons are windows (Windows): the hidden "RAll" button is clicked.
    m_os = RecordingLayer();
    m_os.nativeButtons = true;
    const WindowId bot = m_os.addWindow(u"Not connected - OpenKore"_qs);
    const WindowId panel = m_os.addWindow(QString(), bot);
    // The button sits two levels down, inside a panel of the bot's window, so searching only the
    // direct children would not find it.
    const WindowId button = m_os.addWindow(u"RAll"_qs, panel);
    m_os.addWindow(u"Other"_qs, bot);
    Installation inst;
    inst.copyFrom(demoFolder());
    inst.write(u"data/nimset.cfg"_qs,
               "left 1\r\ntop 2\r\n" + QByteArray::number(bot) + "\r\n\r\nDefault\r\nx\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::WindowedBot);
    QVERIFY(save(*w));
    // One click, one reload.
    QCOMPARE(m_os.clickCount(button), 1);
    // The handle that was found is stored in the fourth line, and every other line stays as it
    // was, including the extra one after the profile name.
    QCOMPARE(readLines(inst.path(u"data/nimset.cfg"_qs)).lines,
             (QStringList{u"left 1"_qs, u"top 2"_qs, QString::number(bot), QString::number(button),
                          u"Default"_qs, u"x"_qs}));
    QVERIFY(save(*w));
    QCOMPARE(m_os.clickCount(button), 2);
    QCOMPARE(log.texts, QStringList());
    // A stored handle that no longer names the bot's "RAll" (handles are reused) is not clicked.
    m_os.setTitle(button, u"renamed"_qs);
    QVERIFY(save(*w));
    // The count stays at 2 and no text is typed instead: one message reports the problem, while
    // the save itself still succeeds.
    QCOMPARE(m_os.clickCount(button), 2);
    QCOMPARE(log.texts, QStringList{u"Какой-то глюк в программе."_qs});
    QVERIFY(m_os.typedText().isEmpty());
}

void TstConfigSave::twoReloadButtonsStoreZero() {
    m_os = RecordingLayer();
    m_os.nativeButtons = true;
    const WindowId bot = m_os.addWindow(u"OpenKore"_qs);
    const WindowId a = m_os.addWindow(u"RAll"_qs, bot);
    // The inner call adds an untitled panel to hold this button, one level deeper than the first.
    // Its title only ends in "RAll", yet it has to count as a match, otherwise the first button
    // would be the only one and would be clicked.
    const WindowId b = m_os.addWindow(u"x RAll"_qs, m_os.addWindow(QString(), bot));
    Installation inst;
    inst.copyFrom(demoFolder());
    inst.write(u"data/nimset.cfg"_qs,
               "left 1\r\ntop 2\r\n" + QByteArray::number(bot) + "\r\n\r\nDefault\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::WindowedBot);
    QVERIFY(save(*w));
    QCOMPARE(log.texts, QStringList{u"Какой-то глюк в программе."_qs});
    // A 0 is written where the handle would go: with two candidates neither may be picked, and the
    // line must not name one of them.
    QCOMPARE(readLines(inst.path(u"data/nimset.cfg"_qs)).lines.at(3), u"0"_qs);
    // Each save looks again and says again that nothing was sent.
    QVERIFY(save(*w));
    QCOMPARE(log.texts.size(), 2);
    QCOMPARE(m_os.clickCount(a) + m_os.clickCount(b), 0);
}

// The profile folder is accounts/<name>/control. An empty name or "." would make that
// accounts/control, and ".." would make it the main control folder; "../../control" leaves the
// installation altogether. The backslash separates folders on Windows.
void TstConfigSave::badProfileNameTouchesNoFolder_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("dot dot") << QByteArray("..");
    QTest::newRow("dot") << QByteArray(".");
    QTest::newRow("path") << QByteArray("../../control");
    QTest::newRow("backslash") << QByteArray("a\\b");
}

void TstConfigSave::badProfileNameTouchesNoFolder() {
    QFETCH(QByteArray, name);
    m_os = RecordingLayer();
    Installation inst;
    inst.copyFrom(demoFolder());
    // This file lies where an empty name or "." would lead, so a copy made under such a name would
    // overwrite it.
    inst.write(u"accounts/control/config.txt"_qs, "keep\r\n");
    inst.write(u"data/nimset.cfg"_qs, "left 1\r\ntop 2\r\n0\r\n\r\n" + name + "\r\n");
    const QByteArray settings = inst.read(u"data/nimset.cfg"_qs);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::ConsoleBot);
    // The user's edits still reach the main control folder; only the profile copy is left out,
    // with one message.
    QVERIFY(save(*w));
    QCOMPARE(log.texts.size(), 1);
    QCOMPARE(inst.read(u"accounts/control/config.txt"_qs), QByteArray("keep\r\n"));
    // entryList sorts by name by default, so the list can be compared directly. A folder created
    // under one of the bad names inside the root would show up here.
    QCOMPARE(QDir(inst.root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{u"accounts"_qs, u"control"_qs, u"data"_qs, u"src"_qs, u"tables"_qs}));
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), settings);
}

// Runs one window through three situations in turn: no profile folder, a profile folder present,
// and a control folder dropped from elsewhere. A bot window exists and is named in the settings
// throughout the first two, yet standalone mode must never send it anything.
void TstConfigSave::standaloneAndDroppedSaves() {
    m_os = RecordingLayer();
    const WindowId bot = m_os.addWindow(u"OpenKore"_qs);
    Installation inst;
    inst.copyFrom(demoFolder());
    inst.write(u"data/nimset.cfg"_qs,
               "left 1\r\ntop 2\r\n" + QByteArray::number(bot) + "\r\n\r\nDefault\r\n");
    inst.copyFrom(demoFolder() + u"/control"_qs);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(save(*w));
    // Standalone mode does not create the profile by itself; the next step makes the folder by
    // hand to show that an existing one is updated.
    QVERIFY(!QFile::exists(inst.path(u"accounts"_qs)));
    QVERIFY(m_os.events.isEmpty());
    // With the profile of the last start there, it gets the save: the next start puts it back.
    QVERIFY(QDir().mkpath(inst.path(u"accounts/Default/control"_qs)));
    inst.write(u"accounts/Default/control/config.txt"_qs, "old\r\n");
    w->Form1->findChild<QLineEdit*>(u"EMap"_qs)->setText(u"gef_fild10"_qs);
    QVERIFY(save(*w));
    // Compares the entire folders, so macros.txt and the other control files must have been copied
    // along with config.txt.
    QVERIFY(sameFolderContents(inst.path(u"control"_qs), inst.path(u"accounts/Default/control"_qs)));
    QCOMPARE(botValue(inst.path(u"accounts/Default/control/config.txt"_qs), u"lockMap"_qs), u"gef_fild10"_qs);
    QVERIFY(m_os.events.isEmpty());
    // A dropped folder is saved where it came from, and nothing else is touched.
    inst.write(u"elsewhere/control/config.txt"_qs, "attackAuto 1\r\n");
    inst.write(u"elsewhere/control/macros.txt"_qs, "");
    const QByteArray mainConfig = inst.read(u"control/config.txt"_qs);
    w->Form1->WMDropFiles({inst.path(u"elsewhere/control"_qs)});
    w->Form1->findChild<QRadioButton*>(u"RB1_0"_qs)->setChecked(true);
    // With the settings file gone, the save of a dropped folder has to manage without a profile
    // name or window id.
    inst.remove(u"data/nimset.cfg"_qs);
    QVERIFY(save(*w));
    // The dropped file has a single line, so an exact comparison shows that the radio button
    // changed its value and that no other options were added.
    QCOMPARE(inst.read(u"elsewhere/control/config.txt"_qs), QByteArray("attackAuto 0\r\n"));
    QCOMPARE(inst.read(u"control/config.txt"_qs), mainConfig);
    // The profile was equal to the main configuration after the previous save, so comparing both
    // with mainConfig shows that neither was touched by this one.
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), mainConfig);
    QCOMPARE(log.texts, QStringList());
}

// Supplies main with the application object that the widgets need. The .moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstConfigSave)
#include "tst_configsave.moc"
