#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nbl {

// A native window: the X11 window id on Linux (a HWND on Windows), stored in decimal.
using WindowId = quint64;

// A window handle line of data/nimset.cfg. Handles are 32-bit values that one writer stores signed and
// another unsigned ("-1" and "4294967295" are one window); anything beyond 32 bits names none.
std::optional<WindowId> windowHandle(const QString& line);

// The key that produces a character in the current layout, and whether Shift is needed for it.
struct KeyStroke {
    quint32 key = 0;
    bool shift = false;
    bool operator==(const KeyStroke&) const = default;
};

enum class BotKind { Console, Windowed };

// How a program is started: the bot's starters are one table, botStartCommand().
struct StartCommand {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    // Extra environment, "NAME=value".
    QStringList environment;
};

// The bot in the root folder. Windows: <root>\start.exe or <root>\wxstart.exe. Elsewhere: console, a
// terminal titled with the full path of start.exe running "perl openkore.pl"; windowed,
// "perl openkore.pl --interface=Wx".
StartCommand botStartCommand(BotKind kind, const QString& root);
// The console bot's window title until the bot names it: the full path of start.exe, with the
// system's separators.
QString botConsoleTitle(const QString& root);

// How text written into a console's input went.
enum class ConsoleWrite { Unsupported, Written, Failed };

// Every call into the windowing system and the shell goes through this interface, so tests can
// record what the program would do and a Windows layer can sit beside the X11 one.
class OsLayer {
public:
    virtual ~OsLayer() = default;

    // Top-level windows (managed or not, mapped, not override-redirect) whose title equals `title`
    // without regard to case.
    virtual QList<WindowId> findTopLevelWindows(const QString& title) = 0;
    // All such top-level windows.
    virtual QList<WindowId> topLevelWindows() = 0;
    virtual bool windowExists(WindowId window) = 0;
    // _NET_WM_NAME, else WM_NAME; empty for a window without a title or one that is gone.
    virtual QString windowText(WindowId window) = 0;
    // Direct children, bottom to top.
    virtual QList<WindowId> childWindows(WindowId window) = 0;

    // False when the window is gone or could not be made the focused one.
    virtual bool setForegroundWindow(WindowId window) = 0;
    virtual std::optional<KeyStroke> keyForCharacter(QChar character) = 0;
    virtual quint32 shiftKey() = 0;
    virtual void sendKey(quint32 key, bool down) = 0;
    // One UTF-16 unit as a Unicode packet, for a character no key of the layout makes. False where the
    // system has no such packets: the character is skipped.
    virtual bool sendUnicodeUnit(char16_t) { return false; }
    // Lets go of modifier keys still held down (the Ctrl+Alt of the shortcut that started the save),
    // so that typed text is not read as shortcuts.
    virtual void releaseModifiers() {}
    // A button press and release at the centre of the window.
    virtual bool postClick(WindowId window) = 0;
    // Whether another program's buttons are windows of their own that postClick can reach. Not on
    // X11: the windowed bot's toolkit (wxWidgets on GTK 3) draws its buttons inside the frame.
    virtual bool buttonsHaveWindows() const { return false; }

    // Writes `text` (CR for Enter) into the input of the console that `console` shows, without the
    // focus or a keyboard layout. Unsupported where a terminal emulator shows the console.
    virtual ConsoleWrite writeConsoleInput(WindowId, const QString&) { return ConsoleWrite::Unsupported; }
    // Whether the window may still be a console bot's: handles are reused once a window is gone.
    virtual bool isConsoleWindow(WindowId) { return true; }
    // The window's program runs with rights above ours: the system drops what we send it.
    virtual bool runsWithHigherRights(WindowId) { return false; }
    // The system may refuse to bring another program's window to the front (Windows' foreground lock).
    virtual bool hasForegroundLock() const { return false; }

    // Starts the program detached from this process (it outlives us).
    virtual bool startDetached(const StartCommand& command, QString* error);
    // Hands a web address or a mailto: URL to the desktop's default handler; false, with the reason,
    // when none could be started.
    virtual bool openUrl(const QString& url, QString* error);

    // Runs `handler` in the event loop when the system asks the program to end: SIGTERM, SIGINT or SIGHUP
    // (then the process ends as the signal would have), or its console closed, Ctrl+C or a logoff. An
    // empty handler stops that.
    virtual void setTerminationHandler(std::function<void()>) {}

    // Leaves what ties the program to its caller's terminal (a session and process group, or a console),
    // so that it outlives the bot that started it. Call before any thread exists: it may fork. False
    // when the system refused.
    virtual bool detachFromCaller() { return true; }
    // From here on standard input reads nothing and standard output and error go to the end of `path`,
    // byte for byte. False when the file cannot be opened (then nothing changes).
    virtual bool redirectStandardStreams(const QString&) { return false; }
    // The file's data is on the disk, not only in the system's cache.
    virtual bool syncFile(const QString&) { return true; }
    // A file made private to its owner (a temporary one) gets the mode of an ordinary new file.
    virtual void setOrdinaryFileMode(const QString&) {}

    // One file over whatever is at `to`, with its permissions or attributes; false with
    // "<path>: <reason>" for the path that failed.
    virtual bool copyFile(const QString& from, const QString& to, QString* error);
    // The folder and everything in it: read-only files too, without asking; links inside are removed,
    // never entered. False with "<path>: <reason>" for the first path that could not go.
    virtual bool removeTree(const QString& path, QString* error);
};

// The context's layer: the backend the program installed at start, or a test's double. Without one,
// no window is found and nothing is sent.
OsLayer& osLayer();
// Sets the context's layer; takes no ownership; nullptr removes the layer.
void setOsLayer(OsLayer* layer);

// Windows FindWindow: the first top-level window with that title, or 0.
WindowId findWindow(const QString& title);

} // namespace nbl
