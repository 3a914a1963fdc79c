// The whole round trip with real processes on the test's private Xvfb: the account manager starts
// the bot stand-in for a profile, the bot calls the configurator back through the inserted hook, an
// option is changed and saved, and the bot is told to reload.
#include "../common/Installation.h"
#include "../common/Processes.h"
#include "../common/RealWindows.h"

#include "core/console/Console.h"
#include "core/platform/OsLayer.h"
#include "core/safety/BackupStore.h"
#include "core/text/TextFile.h"
#include "gui/configurator/Configurator.h"
#include "gui/safety/TFMerge.h"
#include "x11/X11Layer.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

using namespace nbl;
using nbl::test::checkBoxInWindow;
using nbl::test::Installation;
using nbl::test::Processes;
using nbl::test::xdotool;

namespace {

constexpr int kPatience = 30000;

WindowId waitForTitle(const std::function<bool(const QString&)>& match, int patience = kPatience) {
    return nbl::test::waitForTitle(match, patience);
}

// The program in the installation, as the user starts it: no argument, the account manager. Returns its
// window, 0 when it never showed.
WindowId startManager(const Installation& inst, QProcess& manager) {
    if (!QFile::copy(QStringLiteral(NBL_BINARY_DIR "/nbl"), inst.path(u"nbl"_qs))) return 0;
    QFile::setPermissions(inst.path(u"nbl"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    manager.setWorkingDirectory(inst.root());
    manager.setProcessChannelMode(QProcess::ForwardedChannels);
    manager.start(inst.path(u"nbl"_qs), {});
    return waitForTitle([](const QString& t) { return t == u"NBL: Менеджер учетных записей"; });
}

} // namespace

class TstRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { setOsLayer(nullptr); }
    void roundTrip_data();
    void roundTrip();
    void mergeWithTheBotsWrite_data() { roundTrip_data(); }
    void mergeWithTheBotsWrite();
    void signalDuringStartTakesHooksOut_data();
    void signalDuringStartTakesHooksOut();

private:
    X11Layer m_x11;
};

void TstRoundTrip::initTestCase() {
    setOsLayer(&m_x11);
    for (const char* tool : {"xterm", "perl", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
}

void TstRoundTrip::roundTrip_data() {
    QTest::addColumn<bool>("windowed");
    QTest::newRow("console start, -nbc") << false;
    QTest::newRow("windowed start, -nbc1") << true;
}

// The demo installation with the windowed stand-in beside it, the manager's start of the Default profile,
// and the configurator that the bot calls back.
struct BotSession {
    Installation inst;
    QByteArray commands;
    QByteArray wx;
    WindowId bot = 0;
    WindowId configurator = 0;

    void start(bool windowed) {
        inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
        QDir(inst.root()).mkpath(u"tools"_qs);
        QVERIFY(QFile::copy(QStringLiteral(NBL_BINARY_DIR "/tools/nbl-bot-standin"),
                            inst.path(u"tools/nbl-bot-standin"_qs)));
        QFile::setPermissions(inst.path(u"tools/nbl-bot-standin"_qs),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        commands = inst.read(u"src/Commands.pm"_qs);
        wx = inst.read(u"src/Interface/Wx.pm"_qs);

        // The manager: first start makes the Default profile; its start buttons sit where the window puts
        // them.
        QProcess manager;
        const WindowId managerWindow = startManager(inst, manager);
        QVERIFY(managerWindow);
        QVERIFY(QFile::exists(inst.path(u"accounts/Default/control/config.txt"_qs)));
        const QPoint button = windowed ? QPoint(8 + 60, 112 + 12) : QPoint(136 + 60, 112 + 12);
        QVERIFY(xdotool({u"mousemove"_qs, u"--window"_qs, QString::number(managerWindow),
                         QString::number(button.x()), QString::number(button.y()), u"click"_qs, u"1"_qs}));

        bot = waitForTitle([&](const QString& t) {
            return windowed ? t.endsWith(u" - OpenKore") : t.contains(u"OpenKore stand-in");
        });
        QVERIFY2(bot, "the bot's window did not show");
        // The manager waits for the retitle, takes the hook out and ends.
        QVERIFY(manager.state() == QProcess::NotRunning || manager.waitForFinished(kPatience));
        QCOMPARE(manager.exitCode(), 0);
        QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
        QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
        const QStringList handOff = readLines(inst.path(u"data/nimset.cfg"_qs)).lines;
        QCOMPARE(handOff.mid(2, 3), (QStringList{QString::number(bot), QString(), u"Default"_qs}));

        // The bot calls the configurator back: the console command "nbl", or the menu "N&BL" (Alt+N is
        // the bot's own "I&nfo").
        callConfigurator(windowed);
        configurator = waitForTitle([](const QString& t) { return t == u"NBL: config.txt"; });
        QVERIFY2(configurator, "the configurator did not open");
    }

    void callConfigurator(bool windowed) const {
        QVERIFY(osLayer().setForegroundWindow(bot));
        if (windowed)
            QVERIFY(xdotool({u"key"_qs, u"--delay"_qs, u"100"_qs, u"alt+b"_qs, u"Return"_qs}));
        else
            TypeText(u"nbl\r"_qs);
    }

    int reloads() const {
        return QString::fromUtf8(inst.read(u"logs/standin.log"_qs)).count(u"All files were loaded"_qs);
    }

    void click(const QPoint& at) const {
        QVERIFY(osLayer().setForegroundWindow(configurator));
        QVERIFY(xdotool({u"mousemove"_qs, u"--window"_qs, QString::number(configurator),
                         QString::number(at.x()), QString::number(at.y()), u"click"_qs, u"1"_qs}));
    }
};

void TstRoundTrip::roundTrip() {
    QFETCH(bool, windowed);
    BotSession session;
    Processes processes(session.inst.root());
    session.start(windowed);
    if (QTest::currentTestFailed()) return;
    const Installation& inst = session.inst;
    const QByteArray& commands = session.commands;
    const QByteArray& wx = session.wx;
    const WindowId bot = session.bot;
    const WindowId configurator = session.configurator;

    // Called again, the bot brings the running configurator to the front: no second one edits the
    // same files beside it.
    session.callConfigurator(windowed);
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(inst.read(u"logs/nbl.log"_qs)).contains(u"runs already"_qs),
                             kPatience);
    QTest::qWait(500);
    int configurators = 0;
    for (WindowId w : osLayer().topLevelWindows())
        configurators += osLayer().windowText(w) == u"NBL: config.txt";
    QCOMPARE(configurators, 1);

    const QPoint box = checkBoxInWindow(inst.root(), u"CheckBox12"_qs);
    const QString profileConfig = inst.path(u"accounts/Default/control/config.txt"_qs);
    const auto reloads = [&] { return session.reloads(); };
    // Two saves, each with one changed option: one reload each, typed into the console or into the
    // windowed bot's command line.
    for (int save = 1; save <= 2; ++save) {
        QVERIFY(osLayer().setForegroundWindow(configurator));
        QVERIFY(xdotool({u"mousemove"_qs, u"--window"_qs, QString::number(configurator),
                         QString::number(box.x()), QString::number(box.y()), u"click"_qs, u"1"_qs}));
        QVERIFY(osLayer().setForegroundWindow(configurator));
        QVERIFY(xdotool({u"key"_qs, u"ctrl+alt+s"_qs}));
        const QString expected = save == 1 ? u"attackLooters 1"_qs : u"attackLooters 0"_qs;
        QTRY_VERIFY_WITH_TIMEOUT(readLines(profileConfig).lines.contains(expected), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(reloads(), save, kPatience);
    }
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    // Today's bot needs no macros.txt; the demo has one, so it stays.
    QVERIFY(QFile::exists(inst.path(u"control/macros.txt"_qs)));
    QTest::qWait(500);
    const QStringList log = QString::fromUtf8(inst.read(u"logs/standin.log"_qs)).split(u'\n');
    QCOMPARE(log.filter(u"> reload all"_qs).size(), 2);
    QCOMPARE(reloads(), 2);
    if (windowed) QVERIFY(log.contains(u"menu N&BL: &Конфигурировать.."_qs));
    const QStringList after = readLines(inst.path(u"data/nimset.cfg"_qs)).lines;
    QCOMPARE(after.mid(2, 3), (QStringList{QString::number(bot), QString(), u"Default"_qs}));
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);

    // The configurator outlives the bot: the bot's window (its terminal, for the console) goes, and
    // the configurator with its edits stays. Its messages went to logs/nbl.log, not the bot's console.
    // The windowed bot ran the hook as Perl's system() does, in its own process group: the hang-up that
    // ends that group when its session closes must not take the configurator along.
    pid_t botGroup = -1;
    if (windowed) {
        QProcess pidOf;
        pidOf.start(u"xdotool"_qs, {u"getwindowpid"_qs, QString::number(bot)});
        QVERIFY(pidOf.waitForFinished(kPatience));
        const pid_t botPid = pid_t(pidOf.readAllStandardOutput().trimmed().toLongLong());
        QVERIFY(botPid > 0);
        botGroup = ::getpgid(botPid);
        QVERIFY(botGroup > 0 && botGroup != ::getpgrp());
    }
    QVERIFY(xdotool({u"windowkill"_qs, QString::number(bot)}));
    if (botGroup > 0) ::kill(-botGroup, SIGHUP);
    QTRY_VERIFY_WITH_TIMEOUT(!osLayer().windowExists(bot), kPatience);
    QTest::qWait(1500);
    QVERIFY(osLayer().windowExists(configurator));
    const QString nblLog = QString::fromUtf8(inst.read(u"logs/nbl.log"_qs));
    QVERIFY2(QRegularExpression(u"^\\d+ .* configurator started \\(-nbc1?\\)"_qs).match(nblLog).hasMatch(),
             qPrintable(nblLog));
}

// Where "Сохранить" sits in the other process's merge window of that size.
QPoint mergeSaveButton(WindowId window) {
    QProcess geometry;
    geometry.start(u"xdotool"_qs, {u"getwindowgeometry"_qs, QString::number(window)});
    if (!geometry.waitForFinished(kPatience)) return {};
    const QRegularExpressionMatch size =
        QRegularExpression(u"Geometry: (\\d+)x(\\d+)"_qs).match(QString::fromUtf8(geometry.readAll()));
    if (!size.hasMatch()) return {};
    TFMerge merge;
    merge.setFiles({{u"config.txt"_qs, {u"a"_qs}, {u"b"_qs}, {u"a"_qs}, true}});
    merge.setAttribute(Qt::WA_DontShowOnScreen);
    merge.resize(size.captured(1).toInt(), size.captured(2).toInt());
    merge.show();
    return merge.BSave->mapTo(&merge, merge.BSave->rect().center());
}

void TstRoundTrip::mergeWithTheBotsWrite() {
    // The bot's own "conf" rewrites config.txt while the window has an edit of its own: the save offers
    // the merge first, and the merge keeps both.
    QFETCH(bool, windowed);
    BotSession session;
    Processes processes(session.inst.root());
    session.start(windowed);
    if (QTest::currentTestFailed()) return;
    const Installation& inst = session.inst;
    const QString config = inst.path(u"control/config.txt"_qs);
    QVERIFY(readLines(config).lines.contains(u"attackLooters 0"_qs));

    session.click(checkBoxInWindow(inst.root(), u"CheckBox12"_qs));
    QVERIFY(osLayer().setForegroundWindow(session.bot));
    TypeText(u"conf lockMap prt_fild05\r"_qs);
    QTRY_VERIFY_WITH_TIMEOUT(readLines(config).lines.contains(u"lockMap prt_fild05"_qs), kPatience);
    QTest::qWait(300);
    const QByteArray botWrote = inst.read(u"control/config.txt"_qs);

    QVERIFY(osLayer().setForegroundWindow(session.configurator));
    QVERIFY(xdotool({u"key"_qs, u"ctrl+alt+s"_qs}));
    // "config.txt изменён другой программой после загрузки.": Enter takes the first choice, the merge.
    const WindowId question = waitForTitle([](const QString& t) { return t == u"NBL - Nimbrel"; });
    QVERIFY2(question, "the save did not ask about the bot's write");
    QVERIFY(osLayer().setForegroundWindow(question));
    QVERIFY(xdotool({u"key"_qs, u"Return"_qs}));
    const WindowId merge = waitForTitle([](const QString& t) { return t == u"NBL: Объединение изменений"; });
    QVERIFY2(merge, "the merge window did not open");
    QTest::qWait(300);
    const QPoint save = mergeSaveButton(merge);
    QVERIFY(!save.isNull());
    QVERIFY(osLayer().setForegroundWindow(merge));
    QVERIFY(xdotool({u"mousemove"_qs, u"--window"_qs, QString::number(merge), QString::number(save.x()),
                     QString::number(save.y()), u"click"_qs, u"1"_qs}));

    QTRY_COMPARE_WITH_TIMEOUT(session.reloads(), 1, kPatience);
    const QStringList merged = readLines(config).lines;
    QVERIFY(merged.contains(u"attackLooters 1"_qs));
    QVERIFY(merged.contains(u"lockMap prt_fild05"_qs));
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    QTest::qWait(1500);
    QCOMPARE(session.reloads(), 1);
    QCOMPARE(QString::fromUtf8(inst.read(u"logs/standin.log"_qs)).count(u"> reload all"_qs), 1);

    // The bytes the bot wrote stay restorable.
    const BackupStore store(inst.root());
    bool kept = false;
    for (const BackupVersion& version : store.versions(store.setFor(inst.path(u"control"_qs)))) {
        if (version.reason != BackupReason::Merge) continue;
        for (const VersionFile& file : version.files) {
            QByteArray bytes;
            if (file.name == u"config.txt" && version.state(file, &bytes) == VersionFileState::Intact)
                kept = kept || bytes == botWrote;
        }
    }
    QVERIFY(kept);
}

void TstRoundTrip::signalDuringStartTakesHooksOut_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TstRoundTrip::signalDuringStartTakesHooksOut() {
    // A bot that never names its console keeps the manager waiting with the hook in; ended then, the
    // manager still takes the hook out.
    QFETCH(int, signal);
    Installation inst;
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    inst.write(u"openkore.pl"_qs, "sleep 120;\n");
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    Processes processes(inst.root());
    QProcess manager;
    const WindowId managerWindow = startManager(inst, manager);
    QVERIFY(managerWindow);
    QVERIFY(xdotool({u"mousemove"_qs, u"--window"_qs, QString::number(managerWindow), u"196"_qs, u"124"_qs,
                     u"click"_qs, u"1"_qs}));
    QTRY_VERIFY_WITH_TIMEOUT(inst.read(u"src/Commands.pm"_qs) != commands, kPatience);
    // The console window is up: the manager now waits for its retitle.
    const QString consoleTitle = QDir(inst.root()).absoluteFilePath(u"start.exe"_qs);
    QVERIFY(waitForTitle([&](const QString& t) { return t == consoleTitle; }));
    ::kill(pid_t(manager.processId()), signal);
    QVERIFY(manager.waitForFinished(kPatience));
    QCOMPARE(manager.exitStatus(), QProcess::CrashExit);
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
}

QTEST_MAIN(TstRoundTrip)
#include "tst_roundtrip.moc"
