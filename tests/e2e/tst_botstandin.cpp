// The bot stand-in of the demo installation, driven the way NBL drives the real bot: started with the
// hooks NBL inserts, found by its window title, clicked and typed into through the X11 layer.

#include "../common/Installation.h"
#include "core/console/Console.h"
#include "core/install/Hooks.h"
#include "core/platform/OsLayer.h"
#include "x11/X11Layer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// After every Qt header: Xlib's macros (Bool, None, Status) break them.
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace nbl;

namespace {

// Another process has to start, draw or react; a loaded machine may take its time.
constexpr int kPatience = 20000;

const QString kLog = QStringLiteral("logs/standin.log");

QString standInProgram() {
    return QStringLiteral(NBL_BINARY_DIR "/tools/nbl-bot-standin");
}

// A process of the test's own that never outlives the test function.
class Child : public QProcess {
public:
    explicit Child(const StartCommand& command) {
        setProgram(command.program);
        setArguments(command.arguments);
        setWorkingDirectory(command.workingDirectory);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : command.environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        setProcessEnvironment(env);
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start();
    }
    ~Child() override {
        kill();
        waitForFinished();
    }
};

// A demo installation in a temporary root.
struct DemoRoot : test::Installation {
    DemoRoot() { copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo")); }
    QString log() const { return QString::fromUtf8(read(kLog)); }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
};

quint32 altKey() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const quint32 key = XKeysymToKeycode(display, XK_Alt_L);
    XCloseDisplay(display);
    return key;
}

} // namespace

class TestBotStandIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display; run through tests/e2e/with-xvfb.sh");
        QVERIFY2(QFileInfo::exists(standInProgram()), qPrintable(standInProgram()));
        setOsLayer(&m_x11);
    }
    void cleanupTestCase() { setOsLayer(nullptr); }

    void windowedBotHonoursHooks_data() {
        QTest::addColumn<bool>("hooked");
        QTest::addColumn<bool>("utf8Literal");
        QTest::addColumn<bool>("throughOpenkorePl");
        QTest::newRow("no hooks") << false << false << false;
        QTest::newRow("menu and button") << true << false << false;
        // Wx.pm has no "use utf8": a UTF-8 literal reaches wx as Latin-1 characters.
        QTest::newRow("caption as a UTF-8 literal") << true << true << false;
        QTest::newRow("started as NBL starts the bot") << true << false << true;
    }
    void windowedBotHonoursHooks() {
        QFETCH(bool, hooked);
        QFETCH(bool, utf8Literal);
        QFETCH(bool, throughOpenkorePl);
        if (throughOpenkorePl && QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty())
            QSKIP("perl is missing");
        DemoRoot root;
        const QString wxPm = QStringLiteral("src/Interface/Wx.pm");
        const QByteArray original = root.read(wxPm);
        const QString caption = QStringLiteral("&Конфигурировать..");
        if (hooked) {
            const HookEdit edit = insertWxHooks(original);
            QVERIFY2(edit.ok, qPrintable(edit.error));
            QByteArray bytes =
                QByteArray(edit.bytes).replace(windowedHookCommand(), "system('touch menu-ran');");
            if (utf8Literal) bytes.replace(perlString(caption), "'" + caption.toUtf8() + "'");
            root.write(wxPm, bytes);
        }

        StartCommand command{
            standInProgram(), {QStringLiteral("--wx"), wxPm, QStringLiteral("--log"), kLog}, root.root(), {}};
        if (throughOpenkorePl) {
            QVERIFY(QDir().mkpath(root.path(QStringLiteral("tools"))));
            QVERIFY(QFile::link(standInProgram(), root.path(QStringLiteral("tools/nbl-bot-standin"))));
            command = botStartCommand(BotKind::Windowed, root.root());
        }
        Child bot(command);
        QTRY_VERIFY_WITH_TIMEOUT(bot.canReadLine(), kPatience);
        const WindowId window = bot.readLine().trimmed().toULongLong();
        QVERIFY(window != 0);
        const auto windowedBots = [] {
            QList<WindowId> found;
            for (const WindowId w : osLayer().topLevelWindows())
                if (osLayer().windowText(w).endsWith(u" - OpenKore")) found.append(w);
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(windowedBots(), QList<WindowId>{window}, kPatience);
        // NBL takes its hooks out as soon as it sees the window; the bot has read them by then.
        root.write(wxPm, original);

        // As the real bot under GTK 3: X11 sees the frame and no window inside it, buttons included.
        QCOMPARE(osLayer().childWindows(window), QList<WindowId>());
        if (hooked) {
            const QString shown = utf8Literal ? QString::fromLatin1(caption.toUtf8()) : caption;
            QVERIFY2(root.log().contains(QStringLiteral("menu N&BL: ") + shown + u'\n'),
                     qPrintable(root.log()));
        }
        // Keys typed into the frame reach its command line, which holds the focus.
        QVERIFY(osLayer().setForegroundWindow(window));
        TypeText(QStringLiteral("reload all\r"));
        QTRY_COMPARE_WITH_TIMEOUT(root.log().count(QStringLiteral("> reload all\n")), 1, kPatience);
        QCOMPARE(root.log().count(QStringLiteral("All files were loaded\n")), 1);

        // The menu by keyboard: Alt+B, since Alt+N is the bot's own "I&nfo".
        const quint32 alt = altKey();
        QVERIFY(alt != 0);
        const std::optional<KeyStroke> b = osLayer().keyForCharacter(u'b');
        QVERIFY(b);
        QVERIFY(osLayer().setForegroundWindow(window));
        osLayer().sendKey(alt, true);
        TapKey(b->key);
        osLayer().sendKey(alt, false);
        TypeText(QStringLiteral("\r"));
        if (hooked) QTRY_VERIFY_WITH_TIMEOUT(root.exists(QStringLiteral("menu-ran")), kPatience);
        // After the menu the command line has the focus again: a typed line runs.
        TypeText(QStringLiteral("probe\r"));
        QTRY_VERIFY2_WITH_TIMEOUT(root.log().contains(QStringLiteral("> probe\n")), qPrintable(root.log()),
                                  kPatience);
        if (hooked)
            QVERIFY(root.log().contains(QStringLiteral("NBL menu: touch menu-ran\n")));
        else
            QVERIFY(!root.log().contains(QStringLiteral("NBL menu")));
    }

    void windowedStartWithoutStandInFails() {
        if (QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty()) QSKIP("perl is missing");
        DemoRoot root;
        QProcess bot;
        const StartCommand command = botStartCommand(BotKind::Windowed, root.root());
        bot.setWorkingDirectory(command.workingDirectory);
        bot.start(command.program, command.arguments);
        QVERIFY(bot.waitForFinished(kPatience));
        QCOMPARE(bot.exitCode(), 1);
        QVERIFY(bot.readAllStandardError().contains("nbl-bot-standin"));
    }

    void consoleBotRunsTypedCommandsAndHook() {
        for (const QString& program : {QStringLiteral("xterm"), QStringLiteral("perl")})
            if (QStandardPaths::findExecutable(program).isEmpty())
                QSKIP(qPrintable(program + QStringLiteral(" is missing")));
        DemoRoot root;
        const QString commandsPm = QStringLiteral("src/Commands.pm");
        const QByteArray original = root.read(commandsPm);
        const HookEdit edit = insertCommandHook(original);
        QVERIFY2(edit.ok, qPrintable(edit.error));
        root.write(commandsPm,
                   QByteArray(edit.bytes).replace(consoleHookCommand(), "system('touch hook-ran');"));

        const StartCommand command = botStartCommand(BotKind::Console, root.root());
        Child bot(command);
        const QString startTitle = root.path(QStringLiteral("start.exe"));
        WindowId window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(startTitle)) != 0, kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(osLayer().windowText(window),
                                  QStringLiteral("NBL demo bot - OpenKore stand-in"), kPatience);
        // NBL takes its hook out once the console is retitled; the bot has read its table by then.
        root.write(commandsPm, original);

        QVERIFY(osLayer().setForegroundWindow(window));
        TypeText(QStringLiteral("reload all\r"));
        QTRY_VERIFY_WITH_TIMEOUT(root.log().contains(QStringLiteral("All files were loaded\n")), kPatience);
        QVERIFY(root.log().startsWith(QStringLiteral("> reload all\n")));

        TypeText(QStringLiteral("nbl\r"));
        QTRY_VERIFY_WITH_TIMEOUT(root.exists(QStringLiteral("hook-ran")), kPatience);
        QVERIFY(root.log().contains(QStringLiteral("\n> nbl\n")));
    }

private:
    X11Layer m_x11;
};

QTEST_GUILESS_MAIN(TestBotStandIn)
#include "tst_botstandin.moc"
