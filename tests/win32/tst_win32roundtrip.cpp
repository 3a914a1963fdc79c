// The whole round trip as a Windows user has it, under Wine: NBL.exe as the account manager starts the
// bot's Windows stand-in (start.exe or wxstart.exe) for a profile, the bot calls NBL.exe back through the
// inserted hook, an option is changed and saved, and the bot is told to reload exactly once.
#include "../common/Installation.h"
#include "../common/RealWindows.h"

#include "core/bots/Beside.h"
#include "core/platform/OsLayer.h"
#include "core/text/TextFile.h"
#include "gui/common/ProgramFont.h"
#include "gui/configurator/Configurator.h"
#include "win32/Win32Layer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <tlhelp32.h>

using namespace nbl;
using nbl::test::checkBoxInWindow;
using nbl::test::Installation;

namespace {

constexpr int kPatience = 60000;

HWND hwndOf(WindowId w);

// A visible top-level window whose title matches, other than those in `old`.
WindowId waitForTitle(const std::function<bool(const QString&)>& match, const QList<WindowId>& old = {},
                      int patience = kPatience) {
    WindowId found = 0;
    [[maybe_unused]] const bool seen = QTest::qWaitFor(
        [&] {
            for (WindowId w : osLayer().topLevelWindows())
                if (!old.contains(w) && IsWindowVisible(hwndOf(w)) && match(osLayer().windowText(w))) {
                    found = w;
                    return true;
                }
            return false;
        },
        patience);
    return found;
}

HWND hwndOf(WindowId w) {
    return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<qint32>(static_cast<quint32>(w))));
}

// What the visible windows say (a message box's text is a child's), for a failure's message.
QString shownTexts() {
    QStringList texts;
    for (WindowId w : osLayer().topLevelWindows()) {
        if (!IsWindowVisible(hwndOf(w))) continue;
        QStringList line{osLayer().windowText(w)};
        for (WindowId child : osLayer().childWindows(w))
            if (!osLayer().windowText(child).isEmpty()) line.append(osLayer().windowText(child));
        texts.append(line.join(u" | "_qs));
    }
    return texts.join(u"\n"_qs);
}

// A left click at a point of the window's client area, as the mouse gives it.
void clickAt(WindowId window, QPoint point) {
    POINT p{point.x(), point.y()};
    ClientToScreen(hwndOf(window), &p);
    SetCursorPos(p.x, p.y);
    QTest::qWait(100);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
    QTest::qWait(300);
}

// Keys pressed together, then released in reverse.
void chord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD k : keys) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = k;
        inputs.push_back(in);
    }
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = *it;
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    QTest::qWait(300);
}

// Every process whose program lies in the installation: the test ends what it set going.
void endProcessesIn(const QString& root) {
    const QString prefix = QDir::toNativeSeparators(QDir(root).absolutePath()) + u'\\';
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        HANDLE process =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, entry.th32ProcessID);
        if (!process) continue;
        wchar_t path[4096];
        DWORD size = 4096;
        if (QueryFullProcessImageNameW(process, 0, path, &size) &&
            QString::fromWCharArray(path, int(size)).startsWith(prefix, Qt::CaseInsensitive))
            TerminateProcess(process, 1);
        CloseHandle(process);
    }
    CloseHandle(snapshot);
}

class Processes {
public:
    explicit Processes(QString root) : m_root(std::move(root)) {}
    ~Processes() { endProcessesIn(m_root); }

private:
    QString m_root;
};

} // namespace

class TstWin32RoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setOsLayer(&m_layer);
        // Laid out as NBL.exe lays out its windows, so that a point found here is the same there.
        applyProgramFont();
    }
    void cleanupTestCase() { setOsLayer(nullptr); }
    void roundTrip_data();
    void roundTrip();
    void sideBySide();

private:
    Win32Layer m_layer;
};

void TstWin32RoundTrip::roundTrip_data() {
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<int>("buttons");    // RAll buttons the windowed stand-in makes; 0: as the hook says
    QTest::addColumn<QString>("folder"); // the bot's folder below the test's own
    QTest::addColumn<int>("length");     // the folder made longer, to a root of this many characters
    QTest::newRow("console: start.exe") << false << 0 << QString() << 0;
    QTest::newRow("windowed: wxstart.exe") << true << 0 << QString() << 0;
    QTest::newRow("windowed, two RAll buttons") << true << 2 << QString() << 0;
    QTest::newRow("console, blanks and Cyrillic") << false << 0 << u"Мои боты/open kore"_qs << 0;
    QTest::newRow("windowed, blanks and Cyrillic") << true << 0 << u"Мои боты/open kore"_qs << 0;
    // <root>\start.exe is then 260 characters long, as long as MAX_PATH, and the profile's files longer.
    // Latin, so that the manager's message reaches the test whole through Wine's ANSI code page.
    QTest::newRow("console, a root of 250 characters") << false << 0 << u"long path"_qs << 250;
    QTest::newRow("windowed, a root of 250 characters") << true << 0 << u"long path"_qs << 250;
}

void TstWin32RoundTrip::roundTrip() {
    QFETCH(bool, windowed);
    QFETCH(int, buttons);
    QFETCH(QString, folder);
    QFETCH(int, length);
    Installation outer;
    if (length > 0) {
        const qsizetype missing = length - QDir::toNativeSeparators(outer.path(folder)).size();
        // One more folder, in Latin letters: a name has at most 255 bytes on the Linux file system under
        // Wine.
        QVERIFY(missing > 1 && missing <= 256);
        folder += u'/' + QString(int(missing - 1), u'x');
        QCOMPARE(QDir::toNativeSeparators(outer.path(folder)).size(), length);
    }
    struct Root {
        QString dir;
        QString root() const { return dir; }
        QString path(const QString& relative) const { return dir + u'/' + relative; }
        QByteArray read(const QString& relative) const {
            QFile f(path(relative));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    } inst{folder.isEmpty() ? outer.root() : outer.path(folder)};
    outer.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"), folder);
    // NBL.exe as users get it, from the zip's files (scripts/test-windows.sh unpacks them), else the build's.
    const QString unpacked = QStringLiteral(NBL_BINARY_DIR "/zip");
    if (QFileInfo::exists(unpacked + u"/NBL.exe"_qs)) {
        outer.copyFrom(unpacked, folder);
    } else {
        QVERIFY(QFile::copy(QStringLiteral(NBL_BINARY_DIR "/NBL.exe"), inst.path(u"NBL.exe"_qs)));
    }
    for (const QString& standin : {u"start.exe"_qs, u"wxstart.exe"_qs})
        QVERIFY2(QFile::copy(QStringLiteral(NBL_BINARY_DIR "/tools/win32/") + standin, inst.path(standin)),
                 qPrintable(standin));
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    const QByteArray wx = inst.read(u"src/Interface/Wx.pm"_qs);
    Processes processes(inst.root());
    Win32Layer layer(inst.root());
    setOsLayer(&layer);
    const auto restore = qScopeGuard([this] { setOsLayer(&m_layer); });

    // The manager, as the user starts it; the bot it starts inherits its environment.
    QProcess manager;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (buttons > 0) env.insert(u"NBL_STANDIN_BUTTONS"_qs, QString::number(buttons));
    // The unzipped folder must need nothing from the build machine's Qt or MinGW folders.
    if (QFileInfo::exists(unpacked + u"/NBL.exe"_qs))
        env.insert(u"PATH"_qs, u"C:\\windows\\system32;C:\\windows"_qs);
    manager.setProcessEnvironment(env);
    manager.setWorkingDirectory(inst.root());
    manager.start(inst.path(u"NBL.exe"_qs), {});
    const WindowId managerWindow =
        waitForTitle([](const QString& t) { return t == u"NBL: Менеджер учетных записей"; });
    QVERIFY2(managerWindow, "the manager did not show");
    QVERIFY(osLayer().setForegroundWindow(managerWindow));
    const QList<WindowId> before = osLayer().topLevelWindows();
    clickAt(managerWindow, windowed ? QPoint(8 + 60, 112 + 12) : QPoint(136 + 60, 112 + 12));

    // The bot's window, or what the manager said instead.
    WindowId bot = 0;
    QByteArray said;
    [[maybe_unused]] const bool ended = QTest::qWaitFor(
        [&] {
            said += manager.readAllStandardError();
            bot = waitForTitle([](const QString& t) { return t == u"Not connected - OpenKore"; }, before, 0);
            return bot != 0 || said.contains("message: ");
        },
        kPatience);
    const QString program =
        QDir::toNativeSeparators(inst.path(windowed ? u"wxstart.exe"_qs : u"start.exe"_qs));
    if (!bot && length > 0) {
        // Wine starts no program named by MAX_PATH characters or more (ShellExecuteExW: error 3, and
        // CreateProcessW refuses it too), nor may Windows: the manager tells the start's failure in the
        // system's words, and the bot's sources are as they were.
        QVERIFY2(said.contains((program + u": "_qs).toLatin1()), said.constData());
        QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
        QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
        manager.kill();
        manager.waitForFinished(kPatience);
        return;
    }
    QVERIFY2(bot, qPrintable(u"the bot's window did not show; shown:\n"_qs + shownTexts() + u"\nsaid: "_qs +
                             QString::fromLocal8Bit(said)));
    QVERIFY(manager.state() == QProcess::NotRunning || manager.waitForFinished(kPatience));
    QCOMPARE(manager.exitCode(), 0);
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
    const QStringList handOff = readLines(inst.path(u"data/nimset.cfg"_qs)).lines;
    QCOMPARE(handOff.mid(2, 3), (QStringList{QString::number(bot), QString(), u"Default"_qs}));
    const auto standinLog = [&] { return QString::fromUtf8(inst.read(u"logs/standin.log"_qs)); };
    // The bot read the hook at its start, as Perl compiles its sources.
    QVERIFY2(standinLog().contains(windowed ? u"hooks: menu N&BL: &Конфигурировать.."_qs
                                            : u"hook: NBL.exe -nbc"_qs),
             qPrintable(standinLog()));

    // The bot calls the configurator back: the console command "nbl", or the menu "N&BL".
    if (windowed) {
        QVERIFY(osLayer().setForegroundWindow(bot));
        chord({VK_MENU, 'B'});
        chord({VK_RETURN});
    } else {
        QCOMPARE(osLayer().writeConsoleInput(bot, u"nbl\r"_qs), ConsoleWrite::Written);
    }
    const WindowId configurator = waitForTitle([](const QString& t) { return t == u"NBL: config.txt"; });
    QVERIFY2(configurator, qPrintable(u"the configurator did not open: "_qs + standinLog()));

    const QPoint box = checkBoxInWindow(inst.root(), u"CheckBox12"_qs);
    const QString profileConfig = inst.path(u"accounts/Default/control/config.txt"_qs);
    const auto reloads = [&] { return standinLog().count(u"> reload all"_qs); };
    const int saves = buttons > 1 ? 1 : 2;
    for (int save = 1; save <= saves; ++save) {
        QVERIFY(osLayer().setForegroundWindow(configurator));
        clickAt(configurator, box);
        chord({VK_CONTROL, VK_MENU, 'S'});
        const QString expected = save == 1 ? u"attackLooters 1"_qs : u"attackLooters 0"_qs;
        QTRY_VERIFY_WITH_TIMEOUT(readLines(profileConfig).lines.contains(expected), kPatience);
        if (buttons > 1) break;
        QTRY_COMPARE_WITH_TIMEOUT(reloads(), save, kPatience);
        // The console's input was written to: the configurator kept the front.
        if (!windowed) QCOMPARE(GetForegroundWindow(), hwndOf(configurator));
    }
    QTest::qWait(1000);
    if (buttons > 1) {
        // Two "RAll" buttons: which one is the bot's cannot be told, so none is clicked and the user is told.
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(inst.read(u"logs/nbl.log"_qs))
                                     .contains(u"message: Какой-то глюк в программе."_qs),
                                 kPatience);
        QCOMPARE(reloads(), 0);
    } else {
        QCOMPARE(reloads(), saves);
        QCOMPARE(standinLog().count(u"All files were loaded"_qs), saves);
    }
    QCOMPARE(inst.read(u"accounts/Default/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
}

// A console bot and a windowed one beside each other: each is given its own control and logs folders
// and titled by its profile, control/, the sources and data/nimset.cfg stay as they were, and a save
// reloads only its own bot.
void TstWin32RoundTrip::sideBySide() {
    Installation inst;
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    for (const QString& standin : {u"start.exe"_qs, u"wxstart.exe"_qs})
        QVERIFY2(QFile::copy(QStringLiteral(NBL_BINARY_DIR "/tools/win32/") + standin, inst.path(standin)),
                 qPrintable(standin));
    for (const QString& profile : {u"A"_qs, u"W"_qs}) {
        inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo/control"),
                      u"accounts/"_qs + profile + u"/control"_qs);
        inst.write(u"accounts/"_qs + profile + u"/control/config.txt"_qs,
                   "username " + profile.toLatin1() + '\n');
    }
    const QByteArray commands = inst.read(u"src/Commands.pm"_qs);
    const QByteArray wx = inst.read(u"src/Interface/Wx.pm"_qs);
    const QByteArray settings = inst.read(u"data/nimset.cfg"_qs);
    const QByteArray control = inst.read(u"control/config.txt"_qs);
    Processes processes(inst.root());
    Win32Layer layer(inst.root());
    setOsLayer(&layer);
    const auto restore = qScopeGuard([this] { setOsLayer(&m_layer); });

    BotLaunch launch(inst.root());
    launch.settlePause = 500;
    const BotLaunch::Result a = startBeside(launch, BotLaunch::Kind::Console, u"A"_qs, u"logs/A"_qs);
    QVERIFY2(a.ok, qPrintable(a.error));
    const BotLaunch::Result w = startBeside(launch, BotLaunch::Kind::Windowed, u"W"_qs, u"logs/W"_qs);
    QVERIFY2(w.ok, qPrintable(w.error));
    QTRY_COMPARE_WITH_TIMEOUT(osLayer().windowText(a.window), u"[A] Not connected - OpenKore"_qs, kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(osLayer().windowText(w.window), u"[W] Not connected - OpenKore"_qs, kPatience);
    const auto logOf = [&](const QString& p) {
        return QString::fromUtf8(inst.read(u"logs/%1/standin.log"_qs.arg(p)));
    };
    for (const QString& p : {u"A"_qs, u"W"_qs}) {
        QVERIFY2(logOf(p).contains(u"control: accounts/%1/control\n"_qs.arg(p)), qPrintable(logOf(p)));
        QVERIFY2(logOf(p).contains(u"logs: logs/%1\n"_qs.arg(p)), qPrintable(logOf(p)));
    }
    QVERIFY(!QFileInfo::exists(inst.path(u"logs/standin.log"_qs)));
    QCOMPARE(inst.read(u"src/Commands.pm"_qs), commands);
    QCOMPARE(inst.read(u"src/Interface/Wx.pm"_qs), wx);
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), settings);
    QCOMPARE(inst.read(u"control/config.txt"_qs), control);
    QVERIFY(!QFileInfo::exists(inst.path(u"data/start.lock"_qs)));

    const auto reloads = [&](const QString& p) { return logOf(p).count(u"> reload all"_qs); };
    const HandOverResult toA = signalBesideBot(inst.root(), u"A"_qs, Mode::ConsoleBot);
    QVERIFY2(toA.completed, qPrintable(toA.messages.join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(reloads(u"A"_qs), 1, kPatience);
    const HandOverResult toW = signalBesideBot(inst.root(), u"W"_qs, Mode::WindowedBot);
    QVERIFY2(toW.completed, qPrintable(toW.messages.join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(reloads(u"W"_qs), 1, kPatience);
    QTest::qWait(1000);
    QCOMPARE(reloads(u"A"_qs), 1);
    QCOMPARE(reloads(u"W"_qs), 1);
}

QTEST_MAIN(TstWin32RoundTrip)
#include "tst_win32roundtrip.moc"
