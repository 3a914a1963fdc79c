/*
 * Tests how a saved control folder gets into a bot's profile and how the running bot is then told
 * to reload, plus the folder, window and typing helpers underneath. Window and keyboard calls go
 * to a recording fake of the OS layer, so a test lists fake windows, calls the helper and compares
 * the recorded events. File work runs for real, inside an Installation made by the test. The
 * hand-over cases join both halves: settings and control files are written first,
 * SyncProfileAndSignalBot runs, then the profile copy, the events and the user messages are
 * checked.
 */
#include "../common/Installation.h"

#include "core/console/Console.h"
#include "core/console/Folders.h"
#include "core/console/HandOver.h"
#include "core/platform/RecordingLayer.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTest>

#include <utility>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

using namespace nbl;
using nbl::test::Installation;

class TstConsole : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this before each test function and again before each data row. Assigning a new
    // layer drops the windows, flags and events of the row before; without it the exact event
    // lists would also hold older entries. The object is overwritten in place, so its address
    // stays the same.
    void init() {
        m_os = RecordingLayer();
        setOsLayer(&m_os);
    }
    // QTest pairs a slot with its _data slot by name and runs it once per row, so renaming one
    // means renaming both.
    void typing_data();
    void typing();
    void windowHandles_data();
    void windowHandles();
    void handOverRoutes_data();
    void handOverRoutes();
    void findChildWindow();
    void copyFolder();
    void deleteFolder();
    void copyFailureNamesThePath();
    void replaceFolderKeepsTheOldOneOnFailure();
    void replaceFolderDeletesOnlyItsOwnFolders();
    void failedRollbackKeepsTheOldFolder();
    void profileNames_data();
    void profileNames();
    void standaloneHandOverOnlyRewritesSettings();
    void badBotLineSignalsNothing();

private:
    RecordingLayer m_os;
};

// Each row gives the exact order of key events for a text. "down N" and "up N" carry a key code,
// "unicode XXXX" one UTF-16 unit in hex.
void TstConsole::typing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("windows"); // Unicode packets under a Russian layout
    QTest::addColumn<QStringList>("events");
    const QString shift = QString::number(RecordingLayer::kShift);
    // A capital is its small letter's key held inside Shift: "A" gives Shift down, 97 down, 97 up,
    // Shift up. Releasing Shift last matters, as the letter would otherwise arrive small.
    QTest::newRow("capital") << u"A"_qs << false
                             << QStringList{u"down "_qs + shift, u"down 97"_qs, u"up 97"_qs,
                                            u"up "_qs + shift};
    // With no key for Ж and no packets to carry it, the character is dropped and its neighbours
    // are still typed: four events for three characters.
    QTest::newRow("unknown skipped") << u"aЖb"_qs << false
                                     << QStringList{u"down 97"_qs, u"up 97"_qs, u"down 98"_qs, u"up 98"_qs};
    QTest::newRow("return") << u"\r"_qs << false << QStringList{u"down 65293"_qs, u"up 65293"_qs};
    // The layout has no Latin letters: they, Cyrillic and a surrogate pair go as Unicode packets, unit by
    // unit; keys the layout has (blank, Return) stay keys.
    QTest::newRow("russian layout") << u"rЖ 😀\r"_qs << true
                                    << QStringList{u"unicode 0072"_qs, u"unicode 0416"_qs, u"down 32"_qs,
                                                   u"up 32"_qs,        u"unicode d83d"_qs, u"unicode de00"_qs,
                                                   u"down 65293"_qs,   u"up 65293"_qs};
}

void TstConsole::typing() {
    QFETCH(QString, text);
    QFETCH(bool, windows);
    QFETCH(QStringList, events);
    // The two flags go together: the layout takes the Latin keys away, and the packets are the way
    // left to send those letters.
    m_os.russianLayout = windows;
    m_os.unicodePackets = windows;
    TypeText(text);
    QCOMPARE(m_os.events, events);
    // Reading the text back whole is asked just of the packet rows; the "unknown skipped" row
    // loses its Ж by design.
    if (windows) QCOMPARE(m_os.typedText(), text);
}

// A handle line may be written as a signed or an unsigned 32-bit number, so the accepted range is
// -2147483648 to 4294967295. Negative values wrap by 2^32: -1 becomes 4294967295, and -2147483648
// becomes 2147483648. One step past either end gives no window, not a cut-off number that could
// name another one.
void TstConsole::windowHandles_data() {
    QTest::addColumn<QString>("line");
    // 64 bits wide so that 0xFFFFFFFF stays positive and -1 is free to mean "no window".
    QTest::addColumn<qint64>("handle"); // -1: no window
    QTest::newRow("decimal") << u"12345"_qs << qint64(12345);
    QTest::newRow("signed") << u"-1"_qs << qint64(0xFFFFFFFF);
    QTest::newRow("unsigned, same window") << u"4294967295"_qs << qint64(0xFFFFFFFF);
    QTest::newRow("lowest signed") << u"-2147483648"_qs << qint64(0x80000000);
    QTest::newRow("past 32 bits") << u"4294967296"_qs << qint64(-1);
    QTest::newRow("below signed") << u"-2147483649"_qs << qint64(-1);
    QTest::newRow("64-bit") << u"18446744073709551615"_qs << qint64(-1);
    QTest::newRow("text") << u"abc"_qs << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
}

void TstConsole::windowHandles() {
    QFETCH(QString, line);
    QFETCH(qint64, handle);
    const std::optional<WindowId> read = windowHandle(line);
    // Compared before the value is read: a refused line must give an empty optional, not a handle
    // of 0.
    QCOMPARE(read.has_value(), handle >= 0);
    if (read) QCOMPARE(qint64(*read), handle);
}

void TstConsole::handOverRoutes_data() {
    // How a save reaches a running bot, per system and situation; `setup` names what the fake does.
    QTest::addColumn<bool>("windowed");
    // Comma-separated flags, which the test turns into settings of the fake; an empty string
    // leaves the bot's window as the fake makes it.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("events"); // %1 the bot's window, %2 its first RAll button
    QTest::addColumn<QString>("message");    // a fragment, empty for none
    // Two expected events in one string, parted by '|': focus must come first, or the keys would
    // go to whichever window was in front.
    const QString typed = u"focus %1|reload all\r"_qs;
    QTest::newRow("X11 console: typed") << false << QString() << QStringList{typed} << QString();
    QTest::newRow("X11 windowed: typed") << true << QString() << QStringList{typed} << QString();
    QTest::newRow("console input, no focus")
        << false << u"console"_qs << QStringList{u"console %1 reload all\r"_qs} << QString();
    // A failed console write falls back to typing, while the two rows after it stop with a
    // message: there the handle is no longer the bot's console, or the bot runs with higher
    // rights.
    QTest::newRow("console input refused: typed")
        << false << u"console,consoleFails"_qs << QStringList{typed} << QString();
    QTest::newRow("handle reused by another window")
        << false << u"console,consoleFails,notConsole"_qs << QStringList{} << u"Окно бота не найдено"_qs;
    QTest::newRow("bot with higher rights")
        << false << u"console,elevated"_qs << QStringList{} << u"от имени администратора"_qs;
    // The focus attempt is recorded, yet no text may follow it, since another window still has the
    // keyboard.
    QTest::newRow("foreground lock") << false << u"lock"_qs << QStringList{u"focus %1"_qs}
                                     << u"Windows не дала вывести окно бота"_qs;
    QTest::newRow("window gone") << false << u"gone"_qs << QStringList{} << u"Окно бота не найдено"_qs;
    // A configurator of a bot beside it types meanwhile: no focus taken, nothing typed.
    QTest::newRow("another configurator typing")
        << false << u"typing"_qs << QStringList{} << u"Другой конфигуратор вводит команду"_qs;
    QTest::newRow("another configurator typing, windowed")
        << true << u"buttons,typing"_qs << QStringList{} << u"Другой конфигуратор вводит команду"_qs;
    QTest::newRow("one click on RAll") << true << u"buttons"_qs << QStringList{u"click %2"_qs} << QString();
    // With two candidates the right one can't be told, so a wrong click is avoided by clicking
    // neither and telling the user.
    QTest::newRow("two RAll buttons: nothing clicked")
        << true << u"buttons,twoButtons"_qs << QStringList{} << u"Какой-то глюк"_qs;
    QTest::newRow("windowed, higher rights")
        << true << u"buttons,elevated"_qs << QStringList{} << u"от имени администратора"_qs;
    // The settings hold the handle of an RAll window outside the bot's tree. The click must still
    // land on %2, the button under the bot's own panel.
    QTest::newRow("stored button reused elsewhere")
        << true << u"buttons,staleButton"_qs << QStringList{u"click %2"_qs} << QString();
}

// Builds the fake desktop from the row's flags, stores the bot's handle in the settings file, runs
// one hand-over and compares what the fake saw. The copy into the profile is checked for every
// row, including those where the bot can't be reached.
void TstConsole::handOverRoutes() {
    QFETCH(bool, windowed);
    QFETCH(QString, setup);
    QFETCH(QStringList, events);
    QFETCH(QString, message);
    const QStringList flags = setup.split(u',', Qt::SkipEmptyParts);
    const WindowId bot =
        m_os.addWindow(windowed ? u"Not connected - OpenKore"_qs : u"Not connected - OpenKore"_qs);
    // The buttons hang under a panel and not directly under the bot, so finding RAll takes a
    // search below the first level.
    const WindowId panel = m_os.addWindow(u"panel"_qs, bot);
    m_os.addWindow(u"HP"_qs, panel);
    WindowId button = 0;
    if (flags.contains(u"buttons"_qs)) {
        m_os.nativeButtons = true;
        button = m_os.addWindow(u"RAll"_qs, panel);
        if (flags.contains(u"twoButtons"_qs)) m_os.addWindow(u"RAll"_qs, panel);
    }
    // A handle stored by an earlier save that now names a window of another program.
    const WindowId stale = m_os.addWindow(u"RAll"_qs);
    if (flags.contains(u"console"_qs)) m_os.consoles.insert(bot);
    m_os.consoleWriteFails = flags.contains(u"consoleFails"_qs);
    // Must follow the insert above, as it takes the bot out of the consoles again and leaves the
    // unrelated window as the one console.
    if (flags.contains(u"notConsole"_qs)) {
        m_os.checksConsoleWindows = true;
        m_os.consoles.remove(bot);
        m_os.consoles.insert(stale);
    }
    if (flags.contains(u"elevated"_qs)) m_os.elevated.insert(bot);
    m_os.foregroundLock = flags.contains(u"lock"_qs);
    // The "gone" row stores a handle 1000 past the bot's, which the hand-over must report as a
    // window not found.
    const WindowId stored = flags.contains(u"gone"_qs) ? bot + 1000 : bot;
    const QByteArray buttonLine =
        flags.contains(u"staleButton"_qs) ? QByteArray::number(stale) : QByteArray();

    Installation inst;
    inst.write(u"control/config.txt"_qs, "attackAuto 2\n");
    // Starts with a value other than the one in control, so that finding "attackAuto 2" here
    // afterwards proves the copy took place.
    inst.write(u"accounts/Default/control/config.txt"_qs, "attackAuto 1\n");
    // Line three holds the bot's window, line four its button (empty unless the row asks for a
    // stale one), line five the profile to write back to.
    inst.write(u"data/nimset.cfg"_qs,
               "left 1\r\ntop 2\r\n" + QByteArray::number(stored) + "\r\n" + buttonLine + "\r\nDefault\r\n");
    // Holding this lock plays the other configurator. It is a local, so it is released when the
    // row ends and the next row can type again.
    QLockFile typing(inst.path(u"data/typing.lock"_qs));
    if (flags.contains(u"typing"_qs)) QVERIFY(typing.tryLock(0));
    // Shortens the wait for the typing lock to 50 ms, so the rows with a held lock end quickly.
    // The old value is put back before the first check below, because a failing QVERIFY returns at
    // once and would leave the short wait to later tests.
    const int wait = std::exchange(TypingLock::waitMs, 50);
    const HandOverResult r =
        SyncProfileAndSignalBot(inst.root(), windowed ? Mode::WindowedBot : Mode::ConsoleBot);
    TypingLock::waitMs = wait;
    // True even in the rows that end with a message: completion means the files were written, not
    // that the bot was signalled.
    QVERIFY(r.completed);
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), QByteArray("attackAuto 2\n"));
    QStringList expected;
    // Fills in the real handles, then splits. With the bot at 5, "focus %1|reload all\r" becomes
    // "focus 5" and "reload all\r".
    for (const QString& e : events)
        expected += QString(e)
                        .replace(u"%1"_qs, QString::number(bot))
                        .replace(u"%2"_qs, QString::number(button))
                        .split(u'|');
    // Single key events are left out here; their order is the typing test's matter. The text they
    // add up to is appended below as one entry, unless a console event was recorded.
    QStringList seen = m_os.events.filter(QRegularExpression(u"^(focus|click|console) "_qs));
    if (!m_os.typedText().isEmpty() && !seen.filter(u"console "_qs).size()) seen.append(m_os.typedText());
    QCOMPARE(seen, expected);
    // An empty fragment demands no message at all; otherwise there must be exactly one and it must
    // contain the fragment, so a second, stray message fails the row.
    if (message.isEmpty())
        QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join(u'\n')));
    else
        QVERIFY2(r.messages.size() == 1 && r.messages.first().contains(message),
                 qPrintable(r.messages.join(u'\n')));
}

void TstConsole::findChildWindow() {
    TypeText(u"reload all\r"_qs);
    // Ten characters of "reload all" and the Return make eleven presses; being all small letters,
    // they need no Shift.
    QCOMPARE(m_os.events.filter(u"down"_qs).size(), 11);
    QVERIFY(m_os.events.filter(QString::number(RecordingLayer::kShift)).isEmpty());
    QCOMPARE(m_os.typedText(), u"reload all\r"_qs);

    const WindowId bot = m_os.addWindow(u"OpenKore"_qs);
    const WindowId panel = m_os.addWindow(u"panel"_qs, bot);
    const WindowId button = m_os.addWindow(u"RAll"_qs, panel);
    QStringList messages;
    // Success adds no message: after the next call, which fails, the list holds just one. That
    // second call also shows that the caption is compared with regard to case.
    QCOMPARE(FindChildWindow(bot, u"RAll"_qs, &messages), button);
    QCOMPARE(FindChildWindow(bot, u"rall"_qs, &messages), WindowId(0));
    QCOMPARE(messages, QStringList{botGlitchMessage()});
    // "RAll 2" counts as a second match for "RAll", so the search doesn't need the whole caption
    // to be equal. Two matches are handled like none: a result of 0 and one more message.
    m_os.addWindow(u"RAll 2"_qs, bot);
    QCOMPARE(FindChildWindow(bot, u"RAll"_qs, &messages), WindowId(0));
    QCOMPARE(messages.size(), 2);
}

void TstConsole::copyFolder() {
    Installation inst;
    inst.write(u"control/sub/a.txt"_qs, "a");
    inst.write(u"control/.hidden"_qs, "h");
    QDir(inst.root()).mkpath(u"accounts/Default"_qs);
    // Into an existing folder: nested under the source's name.
    QVERIFY(CopyFolder(inst.path(u"control"_qs), inst.path(u"accounts/Default"_qs)));
    QCOMPARE(inst.read(u"accounts/Default/control/sub/a.txt"_qs), QByteArray("a"));
    QCOMPARE(inst.read(u"accounts/Default/control/.hidden"_qs), QByteArray("h"));
    // Into a missing one: it becomes the copy.
    QVERIFY(CopyFolder(inst.path(u"accounts/Default/control"_qs), inst.path(u"accounts/B/control"_qs)));
    QCOMPARE(inst.read(u"accounts/B/control/sub/a.txt"_qs), QByteArray("a"));
    QVERIFY(!QFile::exists(inst.path(u"accounts/B/control/control"_qs)));
    // A missing source is reported as a failure, not taken for an empty folder.
    QVERIFY(!CopyFolder(inst.path(u"missing"_qs), inst.path(u"accounts"_qs)));
    // Progress is told file by file and ends with everything done.
    QList<QPair<qint64, qint64>> steps;
    setCopyProgress([&](qint64 done, qint64 total) { steps.append({done, total}); });
    QVERIFY(CopyFolder(inst.path(u"control"_qs), inst.path(u"accounts/C"_qs)));
    // The callback holds a reference to the local list, so it has to be taken out before this
    // function returns.
    setCopyProgress({});
    QCOMPARE(steps.last(), (QPair<qint64, qint64>(4, 4)));
    // The first report comes after a step is done, 1 of 4 and not 0 of 4, and the total is already
    // known by then.
    QCOMPARE(steps.first(), (QPair<qint64, qint64>(1, 4)));
    // Copying a folder into its own subfolder is refused; the copy would otherwise become part of
    // what is being copied.
    QVERIFY(!CopyFolder(inst.path(u"control"_qs), inst.path(u"control/sub"_qs)));
}

void TstConsole::copyFailureNamesThePath() {
    // A save's copy into the profile that fails says which file stopped it.
    Installation inst;
    inst.write(u"control/config.txt"_qs, "a");
    QString error;
#ifdef Q_OS_WIN
    // A file another program holds open without sharing it.
    inst.write(u"control/held.txt"_qs, "held");
    const QString held = QDir::toNativeSeparators(inst.path(u"control/held.txt"_qs));
    // Share mode 0 makes every other open of the file fail until this handle is closed, which is
    // what stops the copy.
    HANDLE holder = CreateFileW(reinterpret_cast<const wchar_t*>(held.utf16()), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    const bool replaced =
        ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error);
    // Closed before the result is checked, since a failing check returns and would leave the file
    // locked while the installation is cleared away.
    CloseHandle(holder);
    QVERIFY(!replaced);
    QVERIFY2(QDir::toNativeSeparators(error).contains(held), qPrintable(error));
#else
    // A link to a target that doesn't exist: it is listed in the folder but can't be read, so the
    // copy stops at it.
    QVERIFY(QFile::link(inst.path(u"nowhere"_qs), inst.path(u"control/dangling.txt"_qs)));
    QVERIFY(!ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error));
    QVERIFY2(error.contains(inst.path(u"control/dangling.txt"_qs)), qPrintable(error));
#endif
    // Neither half a copy nor a working folder may stay behind in the profile. The check also
    // holds if the profile folder was not made at all.
    QCOMPARE(QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TstConsole::deleteFolder() {
    Installation inst;
    inst.write(u"accounts/A/control/x.txt"_qs, "x");
    // Deleting what isn't there is a failure, and the neighbouring profile stays untouched.
    QVERIFY(!DeleteFolder(inst.path(u"accounts/Nope"_qs)));
    QVERIFY(QFile::exists(inst.path(u"accounts/A/control/x.txt"_qs)));
    // As the shell deletes: a read-only file goes without a question; a link to a folder elsewhere goes,
    // its target stays whole.
    inst.write(u"accounts/A/control/locked.txt"_qs, "x");
    QFile::setPermissions(inst.path(u"accounts/A/control/locked.txt"_qs), QFile::ReadOwner);
    inst.write(u"elsewhere/keep.txt"_qs, "keep");
    QVERIFY(QFile::link(inst.path(u"elsewhere"_qs), inst.path(u"accounts/A/control/link"_qs)));
    QString error;
    QVERIFY2(DeleteFolder(inst.path(u"accounts/A"_qs), &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(inst.path(u"accounts/A"_qs)));
    // Just the named folder goes; its parent stays even though it may now be empty.
    QVERIFY(QFile::exists(inst.path(u"accounts"_qs)));
    QCOMPARE(inst.read(u"elsewhere/keep.txt"_qs), QByteArray("keep"));
}

void TstConsole::replaceFolderKeepsTheOldOneOnFailure() {
    Installation inst;
    inst.write(u"accounts/A/control/old.txt"_qs, "old");
    QString error;
    // With no source to copy, the call must fail while the old folder is still in place.
    QVERIFY(!ReplaceFolder(inst.path(u"nothing"_qs), inst.path(u"accounts/A/control"_qs), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(inst.read(u"accounts/A/control/old.txt"_qs), QByteArray("old"));
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error));
    // A replace is not a merge: a file missing from the new control must be gone from the profile,
    // or the bot would go on reading it.
    QVERIFY(!QFile::exists(inst.path(u"accounts/A/control/old.txt"_qs)));
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    // Besides control nothing is left, so the folders used during the swap were removed after it.
    QCOMPARE(QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"control"_qs});
    // A profile folder that does not exist yet is created with its control inside.
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/New/control"_qs), &error));
    QVERIFY(QFile::exists(inst.path(u"accounts/New/control/config.txt"_qs)));
}

void TstConsole::replaceFolderDeletesOnlyItsOwnFolders() {
    Installation inst;
    inst.write(u"accounts/A/control/old.txt"_qs, "old");
    // Left by another NBL (or a crash): neither is this call's to delete.
    inst.write(u"accounts/A/control.nbl-old/keep.txt"_qs, "a");
    inst.write(u"accounts/A/control.nbl-new/keep.txt"_qs, "b");
    QStringList renames;
    QString error;
    // The last argument stands in for the rename step. This one notes the target's name and then
    // does the real rename, which shows the swap's order without changing its outcome.
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error,
                          [&](const QString& from, const QString& to) {
                              renames.append(QFileInfo(to).fileName());
                              return QDir().rename(from, to);
                          }));
    QCOMPARE(inst.read(u"accounts/A/control.nbl-old/keep.txt"_qs), QByteArray("a"));
    QCOMPARE(inst.read(u"accounts/A/control.nbl-new/keep.txt"_qs), QByteArray("b"));
    QCOMPARE(renames.size(), 2);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // The first rename moves the old folder aside under a name with this process's id, so it can't
    // collide with the plain control.nbl-old above. The second moves the finished copy to
    // "control".
    QVERIFY2(renames.first().startsWith(u"control.nbl-old-"_qs + pid + u'-'), qPrintable(renames.first()));
    QCOMPARE(renames.last(), u"control"_qs);
    QCOMPARE(QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{u"control"_qs, u"control.nbl-new"_qs, u"control.nbl-old"_qs}));
}

void TstConsole::failedRollbackKeepsTheOldFolder() {
    Installation inst;
    inst.write(u"accounts/A/control/old.txt"_qs, "old");
    int calls = 0;
    QString error;
    // The outgoing folder moves aside, then neither the copy nor it can take the place.
    QVERIFY(!ReplaceFolder(
        inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error,
        [&](const QString& from, const QString& to) { return ++calls == 1 && QDir().rename(from, to); }));
    // Only the first call renames; the other two report failure. They are, in order: old folder
    // aside, new copy into place, old folder back.
    QCOMPARE(calls, 3);
    const QStringList left =
        QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The unused copy is cleared away, but the old folder stays under its temporary name, as it is
    // now the one place with the profile's former files.
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().startsWith(u"control.nbl-old-"_qs));
    QCOMPARE(inst.read(u"accounts/A/"_qs + left.first() + u"/old.txt"_qs), QByteArray("old"));
    // The message names both the place that is now empty and the folder holding the old files, so
    // the user can move them back by hand.
    QVERIFY2(error.contains(inst.path(u"accounts/A/control"_qs)) &&
                 error.contains(inst.path(u"accounts/A/"_qs + left.first())),
             qPrintable(error));
    // The next replace leaves it alone.
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error));
    // The later success doesn't sweep up the folder left by the failed call, although its name has
    // the same beginning.
    QCOMPARE(inst.read(u"accounts/A/"_qs + left.first() + u"/old.txt"_qs), QByteArray("old"));
}

void TstConsole::profileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << u"Default"_qs << true;
    QTest::newRow("cyrillic and blanks") << u"Мой бот 2"_qs << true;
    // Two dots are refused only as the whole name, where they would mean the parent folder; inside
    // a name they are harmless text.
    QTest::newRow("dots inside") << u"a..b"_qs << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow(".") << u"."_qs << false;
    QTest::newRow("..") << u".."_qs << false;
    QTest::newRow("slash") << u"a/b"_qs << false;
    QTest::newRow("backslash") << u"a\\b"_qs << false;
    // QString can hold a NUL, but an interface taking C strings would end the name there, and this
    // one would reach the folder "a".
    QTest::newRow("nul") << QString(u"a"_qs + QChar(0)) << false;
}

void TstConsole::profileNames() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidProfileName(name), valid);
}

void TstConsole::standaloneHandOverOnlyRewritesSettings() {
    Installation inst;
    inst.write(u"data/nimset.cfg"_qs, "left 1\ntop 2\n77\n\nDefault");
    const HandOverResult r = SyncProfileAndSignalBot(inst.root(), Mode::Standalone);
    QVERIFY(r.completed);
    QVERIFY(r.messages.isEmpty());
    QVERIFY(m_os.events.isEmpty());
    QVERIFY(!QFile::exists(inst.path(u"accounts"_qs)));
    // The lines go in with bare \n and no final line end, and come out with \r\n after each. The
    // handle 77 and the empty button line are kept as they were.
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), QByteArray("left 1\r\ntop 2\r\n77\r\n\r\nDefault\r\n"));
}

void TstConsole::badBotLineSignalsNothing() {
    // The damage was reported when the window opened; the save still reaches the profile, signals no
    // window, and writes the mended file.
    Installation inst;
    inst.write(u"data/nimset.cfg"_qs, "left 1\r\ntop 2\r\nabc\r\n\r\nDefault\r\n");
    const HandOverResult r = SyncProfileAndSignalBot(inst.root(), Mode::ConsoleBot);
    QVERIFY(r.completed);
    QVERIFY(r.messages.isEmpty());
    QVERIFY(m_os.events.isEmpty());
    QVERIFY(QFile::exists(inst.path(u"accounts/Default/control/config.txt"_qs)));
    // The unreadable handle "abc" is written back as 0, while the position and the profile name
    // survive.
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), QByteArray("left 1\r\ntop 2\r\n0\r\n\r\nDefault\r\n"));
    // Without the file there is no profile to write back to.
    inst.remove(u"data/nimset.cfg"_qs);
    QVERIFY(!SyncProfileAndSignalBot(inst.root(), Mode::ConsoleBot).completed);
}

// Runs with a QCoreApplication and so needs no display, which is enough because the windows here
// exist just in the fake layer.
QTEST_GUILESS_MAIN(TstConsole)
#include "tst_console.moc"
