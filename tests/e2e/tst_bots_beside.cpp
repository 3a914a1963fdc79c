// Bots beside each other with real processes on the test's private Xvfb: two console bots and a
// windowed one started from the group window, each titled by its profile; each calls its own
// configurator back, whose save goes into that profile and reloads that bot only. control/, the bot's
// sources and the usual start's lines of data/nimset.cfg stay as they were.
#include "../common/Installation.h"
#include "../common/Processes.h"
#include "../common/RealWindows.h"

#include "core/bots/BotRecord.h"
#include "core/console/Console.h"
#include "core/platform/OsLayer.h"
#include "core/text/TextFile.h"
#include "gui/configurator/Configurator.h"
#include "gui/manager/Launcher.h"
#include "gui/manager/TFBots.h"
#include "x11/X11Layer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

using namespace nbl;
using nbl::test::checkBoxInWindow;
using nbl::test::Installation;
using nbl::test::MessageLog;
using nbl::test::Processes;
using nbl::test::xdotool;

namespace {

// Milliseconds, and a limit for each single wait rather than for the whole test: 30000 gives every
// title, save and reload up to 30 seconds of its own.
constexpr int kPatience = 30000;

// Compares the whole title, because the bots' titles differ only in the profile name and a partial
// match could return a neighbour's window. Callers treat 0 as not found.
WindowId waitForTitle(const QString& title) {
    return nbl::test::waitForTitle([&](const QString& t) { return t == title; }, kPatience);
}

} // namespace

class TstBotsBeside : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // The layer is a member of this object, so the global pointer to it is cleared before the
    // object goes away.
    void cleanupTestCase() { setOsLayer(nullptr); }
    void threeBotsSideBySide();

private:
    X11Layer m_x11;
};

void TstBotsBeside::initTestCase() {
    setOsLayer(&m_x11);
    // A skip in initTestCase also skips the test function, so a machine without these tools
    // reports a skip and no failure.
    for (const char* tool : {"xterm", "perl", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
}

void TstBotsBeside::threeBotsSideBySide() {
    Installation inst;
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    QDir(inst.root()).mkpath(u"tools"_qs);
    QVERIFY(QFile::copy(QStringLiteral(NBL_BINARY_DIR "/tools/nbl-bot-standin"),
                        inst.path(u"tools/nbl-bot-standin"_qs)));
    QVERIFY(QFile::copy(QStringLiteral(NBL_BINARY_DIR "/nbl"), inst.path(u"nbl"_qs)));
    for (const QString& p : {u"tools/nbl-bot-standin"_qs, u"nbl"_qs})
        QFile::setPermissions(inst.path(p), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Three profiles apart from each other; Cyrillic, so that titles and folders carry it.
    const QStringList profiles = {u"Бот"_qs, u"Second"_qs, u"Wx"_qs};
    for (int i = 0; i < profiles.size(); ++i) {
        inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo/control"),
                      u"accounts/"_qs + profiles[i] + u"/control"_qs);
        // Gives each profile a login name of its own, since bots.conflicts() must be empty below.
        // With i = 1, "username abc" becomes "username u1abc". The leading newline in the pattern
        // keeps keys that merely end in "username" untouched.
        QByteArray config = inst.read(u"accounts/"_qs + profiles[i] + u"/control/config.txt"_qs);
        config.replace("\nusername ", "\nusername u" + QByteArray::number(i));
        inst.write(u"accounts/"_qs + profiles[i] + u"/control/config.txt"_qs, config);
    }
    // Taken before any bot starts; the later comparisons need the bytes as they were without
    // hooks.
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    const QByteArray wx = inst.read(u"src/Interface/Wx.pm"_qs);
    const QStringList handOff = readLines(inst.path(u"data/nimset.cfg"_qs)).lines;
    const QByteArray control = inst.read(u"control/config.txt"_qs);
    Processes processes(inst.root());

    Launcher launcher(inst.root(), nullptr);
    launcher.settlePause = 1000;
    TFBots bots(inst.root(), &launcher);
    QVERIFY(bots.conflicts().isEmpty());
    MessageLog log;
    bots.setTicked(u"Бот"_qs, true);
    bots.setTicked(u"Second"_qs, true);
    bots.BBotsStartClick();
    // Ticks stay set after a start, so the console bots are unticked here to leave only Wx for the
    // windowed start.
    bots.setTicked(u"Бот"_qs, false);
    bots.setTicked(u"Second"_qs, false);
    bots.setTicked(u"Wx"_qs, true);
    bots.BBotsWxClick();
    QCOMPARE(log.texts, QStringList());

    // Each bot titled by its profile, in the console and in the windowed frame.
    QHash<QString, WindowId> windows;
    for (const QString& p : profiles) {
        const QString title = p == u"Wx" ? u"[Wx] Not connected - OpenKore"_qs
                                         : u"[%1] NBL demo bot - OpenKore stand-in"_qs.arg(p);
        windows.insert(p, waitForTitle(title));
        QVERIFY2(windows.value(p), qPrintable(title));
        BotRecord record;
        QVERIFY(readBotRecord(inst.root(), p, &record));
        // Ties the record on disk to the window found by title, so a record that points at another
        // bot's window fails here.
        QCOMPARE(record.window, windows.value(p));
    }
    auto* table = bots.findChild<QTableWidget*>(u"GBots"_qs);
    for (int r = 0; r < table->rowCount(); ++r)
        QCOMPARE(table->item(r, TFBots::State)->text(), u"работает"_qs);
    // All three windows are up by now, so the sources must already be back to their original bytes
    // while the bots still run.
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);

    const QPoint box = checkBoxInWindow(inst.root(), u"CheckBox12"_qs);
    // Reads the file anew on each call, which the polling checks below rely on.
    const auto logOf = [&](const QString& p) {
        return QString::fromUtf8(inst.read(logsFolderOf(inst.root(), p, 0) + u"/standin.log"_qs));
    };
    for (const QString& p : profiles) {
        QVERIFY(osLayer().setForegroundWindow(windows.value(p)));
        // The windowed bot is called through its menu by keyboard, the console bots through a
        // typed command.
        if (p == u"Wx")
            QVERIFY(xdotool({u"key"_qs, u"--delay"_qs, u"100"_qs, u"alt+b"_qs, u"Return"_qs}));
        else
            TypeText(u"nbl\r"_qs);
        // The profile in the title tells this configurator from those of earlier rounds, which the
        // loop does not close.
        const WindowId configurator = waitForTitle(u"NBL: config.txt [%1]"_qs.arg(p));
        QVERIFY2(configurator, qPrintable(p));
        QVERIFY(osLayer().setForegroundWindow(configurator));
        // With --window the coordinates count from the configurator's own corner, so its place on
        // the screen does not matter.
        QVERIFY(xdotool({u"mousemove"_qs, u"--window"_qs, QString::number(configurator),
                         QString::number(box.x()), QString::number(box.y()), u"click"_qs, u"1"_qs}));
        QVERIFY(osLayer().setForegroundWindow(configurator));
        QVERIFY(xdotool({u"key"_qs, u"ctrl+alt+s"_qs}));
        const QString profileConfig = inst.path(u"accounts/"_qs + p + u"/control/config.txt"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(readLines(profileConfig).lines.contains(u"attackLooters 1"_qs), kPatience);
        // That bot reloaded its own profile's files; the others nothing.
        QTRY_VERIFY_WITH_TIMEOUT(logOf(p).contains(u"Loading accounts/%1/control/config.txt"_qs.arg(p)),
                                 kPatience);
        // Gives a wrong reload in another bot time to reach its log; an immediate count could miss
        // it.
        QTest::qWait(500);
        // Counts add up over the rounds. When p is Second (index 1), the first two profiles must
        // have one reload each and Wx none; a second reload of an earlier bot fails too.
        for (const QString& other : profiles)
            QCOMPARE(logOf(other).count(u"> reload all"_qs),
                     profiles.indexOf(other) <= profiles.indexOf(p) ? 1 : 0);
    }
    QCOMPARE(inst.read(u"control/config.txt"_qs), control);
    // Compares only the lines at indexes 2 to 4; the rest of the file may change.
    QCOMPARE(readLines(inst.path(u"data/nimset.cfg"_qs)).lines.mid(2, 3), handOff.mid(2, 3));
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
}

QTEST_MAIN(TstBotsBeside)
#include "tst_bots_beside.moc"
