/*
 * Carries out the desktop and process work of the layer through the Win32 API: finding windows,
 * typing keys, writing into a console, starting programs, and copying and removing files. Windows
 * travel as unsigned 32-bit ids, and the helpers at the top turn them into handles and back at
 * each system call. Console input is written by briefly attaching this process to the bot's
 * console, so that call changes state of the whole process. The termination handler is also
 * process-wide: it lives in globals under a lock, is entered on a system thread and is passed on
 * to the event loop's thread.
 */
#include "win32/Win32Layer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QSet>
#include <QThread>

#include <mutex>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

namespace nbl {

namespace {

// Handles are 32-bit values that Windows sign-extends; data/nimset.cfg holds them unsigned.
HWND toHwnd(WindowId id) {
    // The cast through qint32 restores the sign: id 0xFFFF1234 becomes 0xFFFFFFFFFFFF1234 in a
    // 64-bit program. Widening the unsigned value directly would give another handle.
    return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<qint32>(static_cast<quint32>(id))));
}

// Keeps the low 32 bits, which toHwnd can extend again, so an id survives the round trip and
// compares equal to one read from the file.
WindowId fromHwnd(HWND hwnd) {
    return WindowId(static_cast<quint32>(reinterpret_cast<uintptr_t>(hwnd)));
}

// The pointer leads into the string's own buffer: the string must stay alive and unchanged for as
// long as the system may read it. It works because wchar_t has 16 bits on Windows, like QString's
// units.
const wchar_t* wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString fromWide(const wchar_t* text, int length = -1) {
    return length < 0 ? QString::fromWCharArray(text) : QString::fromWCharArray(text, length);
}

// Whole: a console's title is the full path of start.exe, which may pass 255 characters.
QString titleOf(HWND hwnd) {
    // The length is only a first guess, since the title may change before it is read. A guess of
    // 10 gives a buffer of 12; up to 10 characters are accepted, while 11 fill it and may be a cut
    // title, so the next round takes 26.
    int length = GetWindowTextLengthW(hwnd);
    for (;;) {
        std::vector<wchar_t> buffer(size_t(length) + 2);
        const int got = GetWindowTextW(hwnd, buffer.data(), int(buffer.size()));
        if (got < int(buffer.size()) - 1) return fromWide(buffer.data(), got);
        length = int(buffer.size()) * 2;
    }
}

QString classOf(HWND hwnd) {
    wchar_t name[256] = {};
    const int n = GetClassNameW(hwnd, name, 256);
    return fromWide(name, n);
}

// Also compares image paths in writeConsoleInput, where case must not matter either.
bool sameTitle(const QString& a, const QString& b) {
    // As FindWindow compares: ordinal, ignoring case.
    return CompareStringOrdinal(wide(a), int(a.size()), wide(b), int(b.size()), TRUE) == CSTR_EQUAL;
}

// The callback has to be captureless to serve as a C function pointer, so the list reaches it
// through the LPARAM. Returning TRUE keeps the enumeration going.
QList<WindowId> allTopLevel() {
    QList<WindowId> found;
    EnumWindows(
        [](HWND hwnd, LPARAM list) -> BOOL {
            reinterpret_cast<QList<WindowId>*>(list)->append(fromHwnd(hwnd));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The pid stays 0 when the window no longer exists; the callers take 0 as "no process".
DWORD processOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

// Full path of a process's program, empty when the process cannot be opened or asked. The limited
// query right is enough here and is granted in more cases than the full one. On success `size`
// comes back as the length without the terminator.
QString imageOf(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return {};
    std::vector<wchar_t> path(32768);
    DWORD size = DWORD(path.size());
    QString image;
    if (QueryFullProcessImageNameW(process, 0, path.data(), &size)) image = fromWide(path.data(), int(size));
    CloseHandle(process);
    return image;
}

// The integrity level's RID of a process token; -1 when the token is closed to us.
long integrityOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return -1;
    // The first call only asks for the size, as the label ends in a SID of variable length; the
    // second fills the buffer.
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    std::vector<char> buffer(size ? size : 1);
    long level = -1;
    if (size && GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) {
        auto* label = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer.data());
        // The level is the last sub-authority of the label's SID, hence count - 1.
        const DWORD count = *GetSidSubAuthorityCount(label->Label.Sid);
        level = long(*GetSidSubAuthority(label->Label.Sid, count - 1));
    }
    CloseHandle(token);
    return level;
}

// Builds one half of a key press; writeConsoleInput asks for a down and an up record for each
// character.
KEY_EVENT_RECORD keyRecord(wchar_t unit, bool down) {
    KEY_EVENT_RECORD key{};
    key.bKeyDown = down;
    key.wRepeatCount = 1;
    if (unit == L'\r') {
        key.wVirtualKeyCode = VK_RETURN;
    } else {
        // The key code is a hint only: the console bot reads the character.
        const SHORT scan = VkKeyScanW(unit);
        key.wVirtualKeyCode = scan == -1 ? 0 : WORD(scan & 0xFF);
    }
    key.wVirtualScanCode = WORD(MapVirtualKeyW(key.wVirtualKeyCode, MAPVK_VK_TO_VSC));
    key.uChar.UnicodeChar = unit;
    return key;
}

// Guards the two globals below: onConsoleControl reads them on another thread than the one that
// sets them.
std::mutex g_handlerLock;
std::function<void()> g_terminationHandler;
QObject* g_handlerContext = nullptr;

// Takes copies under the lock and lets it go before the handler runs; otherwise a handler that
// calls setTerminationHandler would wait for a lock held by the thread that waits for it. The
// blocking connection keeps this thread here until the cleanup is done, because the process may
// end once FALSE is returned. It needs a running event loop in the context's thread. With no
// handler set, the event goes straight on to the next one.
BOOL WINAPI onConsoleControl(DWORD event) {
    std::function<void()> handler;
    QObject* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_handlerLock);
        handler = g_terminationHandler;
        context = g_handlerContext;
    }
    if (!handler || !context) return FALSE;
    // The handler runs on a thread of the system's: the cleanup belongs to the event loop's thread.
    QMetaObject::invokeMethod(context, handler, Qt::BlockingQueuedConnection);
    Q_UNUSED(event);
    return FALSE; // and then the system ends the process as it would have
}

} // namespace

// The root is where writeConsoleInput expects start.exe. An empty one becomes the program's own
// folder, which is known only once the application object exists.
Win32Layer::Win32Layer(QString root) : m_root(std::move(root)) {
    if (m_root.isEmpty() && QCoreApplication::instance()) m_root = QCoreApplication::applicationDirPath();
}

// The handler sits in globals that outlive this object, so it has to be taken out here.
Win32Layer::~Win32Layer() {
    setTerminationHandler({});
}

// Text of a system error code, or a numbered fallback when the system has none. The system
// allocates the buffer, which is why the address of the pointer is passed and LocalFree releases
// it. trimmed() drops the line break that system messages end with.
QString Win32Layer::systemMessage(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString message = n ? fromWide(text, int(n)).trimmed()
                        : QCoreApplication::translate("Win32Layer", "ошибка %1").arg(code);
    if (text) LocalFree(text);
    return message;
}

// The prefix lifts the MAX_PATH limit but also stops Windows from resolving "..", relative parts
// and forward slashes, so all of that is done first. C:/a/../b becomes \\?\C:\b, and //srv/share/x
// becomes \\?\UNC\srv\share\x, where mid(2) drops the two leading backslashes. A path that already
// has the prefix, as in removeTree's recursion, does not get a second one.
QString Win32Layer::longPath(const QString& path) {
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(u"\\\\?\\")) return native;
    if (native.startsWith(u"\\\\")) return u"\\\\?\\UNC\\"_qs + native.mid(2);
    return u"\\\\?\\"_qs + native;
}

void Win32Layer::detachFromConsole() {
    FreeConsole();
}

// Compares the titles itself rather than asking FindWindow, which returns a single window: several
// bots may share a title, and each match is wanted.
QList<WindowId> Win32Layer::findTopLevelWindows(const QString& title) {
    QList<WindowId> found;
    for (WindowId w : allTopLevel())
        if (sameTitle(titleOf(toHwnd(w)), title)) found.append(w);
    return found;
}

QList<WindowId> Win32Layer::topLevelWindows() {
    return allTopLevel();
}

// Id 0 stands for no window. The other methods ask this first, since a stored id may belong to a
// window closed long ago.
bool Win32Layer::windowExists(WindowId window) {
    return window != 0 && IsWindow(toHwnd(window));
}

// An empty result means either a window without a title or one that is gone.
QString Win32Layer::windowText(WindowId window) {
    return windowExists(window) ? titleOf(toHwnd(window)) : QString();
}

QList<WindowId> Win32Layer::childWindows(WindowId window) {
    QList<WindowId> children;
    const HWND parent = toHwnd(window);
    if (!windowExists(window)) return children;
    // EnumChildWindows walks every descendant, top of the z-order first.
    struct Walk {
        HWND parent;
        QList<WindowId>* out;
    } walk{parent, &children};
    // Only direct children are kept, by comparing the parent. Prepending turns the order round, so
    // the list starts at the bottom of the z-order.
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* w = reinterpret_cast<Walk*>(data);
            if (GetAncestor(hwnd, GA_PARENT) == w->parent) w->out->prepend(fromHwnd(hwnd));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&walk));
    return children;
}

// Brings the window to the front and reports whether that worked. It blocks the caller for up to
// 20 x 25 ms, half a second, while Windows makes the switch.
bool Win32Layer::setForegroundWindow(WindowId window) {
    const HWND hwnd = toHwnd(window);
    if (!windowExists(window)) return false;
    // A minimised window would stay minimised after becoming the foreground one.
    if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
    // Windows may refuse quietly (the foreground lock): only a window that is now in front counts.
    for (int i = 0; i < 20; ++i) {
        const HWND front = GetForegroundWindow();
        // A dialog owned by the window counts too, as it takes the foreground in its owner's
        // place.
        if (front == hwnd || GetAncestor(front, GA_ROOTOWNER) == hwnd) return true;
        Sleep(25);
    }
    return false;
}

// Finds the key and Shift state that type a character in the current layout; nullopt tells the
// caller to use sendUnicodeUnit. VkKeyScanW puts the key in the low byte and the modifiers in the
// high one: 1 Shift, 2 Ctrl, 4 Alt. On a US layout "A" gives 0x0141, so key 0x41 with Shift. On a
// German one "@" gives 0x0651, which needs AltGr, so nullopt.
std::optional<KeyStroke> Win32Layer::keyForCharacter(QChar character) {
    if (character == u'\r') return KeyStroke{VK_RETURN, false};
    if (character.isSurrogate()) return std::nullopt;
    const SHORT scan = VkKeyScanW(wchar_t(character.unicode()));
    // No key in this layout, or one that needs Ctrl or Alt: a Unicode packet does better.
    if (scan == -1 || (scan & 0x0600)) return std::nullopt;
    return KeyStroke{quint32(scan & 0xFF), (scan & 0x0100) != 0};
}

quint32 Win32Layer::shiftKey() {
    return VK_SHIFT;
}

// Sends one transition only: a key sent down stays down until the same key is sent up. The input
// goes to whichever window has the foreground, so setForegroundWindow has to succeed first.
void Win32Layer::sendKey(quint32 key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = WORD(key);
    input.ki.wScan = WORD(MapVirtualKeyW(UINT(key), MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof(INPUT));
}

// Types one UTF-16 unit without a key of the layout: wVk stays 0 and the unit travels in the scan
// code field. A character beyond the BMP takes two calls, one for each surrogate. True means that
// both the press and the release were accepted.
bool Win32Layer::sendUnicodeUnit(char16_t unit) {
    INPUT inputs[2]{};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wScan = WORD(unit);
        inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    return SendInput(2, inputs, sizeof(INPUT)) == 2;
}

// Modifiers the user still holds would combine with the typed keys and turn them into shortcuts.
// Left and right keys are checked apart, and only those down at this moment (the high bit) get a
// release.
void Win32Layer::releaseModifiers() {
    for (const int key :
         {VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU, VK_LSHIFT, VK_RSHIFT, VK_LWIN, VK_RWIN})
        if (GetAsyncKeyState(key) & 0x8000) sendKey(quint32(key), false);
}

// Posted, not sent: the call returns before the button handles the click, so a busy window cannot
// block us. True means only that the message was queued.
bool Win32Layer::postClick(WindowId window) {
    return windowExists(window) && PostMessageW(toHwnd(window), BM_CLICK, 0, 0);
}

// Types text into a console's input buffer without needing the foreground. It gathers processes
// that may belong to the console, attaches to them in turn until the attached console's window is
// the wanted one, and writes the key records there. The first match settles the result, even when
// the write fails.
ConsoleWrite Win32Layer::writeConsoleInput(WindowId console, const QString& text) {
    const HWND hwnd = toHwnd(console);
    if (!windowExists(console)) return ConsoleWrite::Failed;
    // The console window's owner first; Wine and Windows Terminal name another process there, so then
    // every process running this installation's start.exe. Each one counts only if its console is the
    // window the bot was started in.
    QList<DWORD> candidates;
    if (const DWORD owner = processOf(hwnd)) candidates.append(owner);
    const QString startExe = QDir::toNativeSeparators(QDir(m_root).absoluteFilePath(u"start.exe"_qs));
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot != INVALID_HANDLE_VALUE) {
        PROCESSENTRY32W entry{};
        // Process32FirstW fails unless the structure's size is set beforehand.
        entry.dwSize = sizeof(entry);
        for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
            // The bare name is a cheap filter; the full path, which needs the process opened, is
            // asked only for those that pass. The path keeps out the start.exe of another
            // installation.
            if (QString::fromWCharArray(entry.szExeFile).compare(u"start.exe", Qt::CaseInsensitive) != 0)
                continue;
            const QString image = QDir::toNativeSeparators(imageOf(entry.th32ProcessID));
            if (sameTitle(image, startExe) && !candidates.contains(entry.th32ProcessID))
                candidates.append(entry.th32ProcessID);
        }
        CloseHandle(snapshot);
    }
    // Two records for each character, down then up: "hi" and a return make six.
    std::vector<INPUT_RECORD> records;
    for (const QChar c : text)
        for (const bool down : {true, false}) {
            INPUT_RECORD record{};
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent = keyRecord(wchar_t(c.unicode()), down);
            records.push_back(record);
        }
    // A GUI program has no console of its own to lose; a test program gets its own back below.
    const bool hadConsole = GetConsoleWindow() != nullptr;
    for (const DWORD pid : candidates) {
        // A process can be attached to one console at a time, so the current one is left before
        // each attempt; this also drops a candidate whose console proved to be another window.
        FreeConsole();
        if (!AttachConsole(pid)) continue;
        if (GetConsoleWindow() != hwnd) continue;
        // CONIN$ names the input buffer of the console attached at this moment, even if the
        // standard input is redirected, so it can be opened only after AttachConsole.
        const HANDLE input =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
        DWORD written = 0;
        // A partial write counts as a failure: the bot would get a command cut short.
        const bool ok = input != INVALID_HANDLE_VALUE &&
                        WriteConsoleInputW(input, records.data(), DWORD(records.size()), &written) &&
                        written == records.size();
        if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
        FreeConsole();
        // The console is taken back from the parent process, so this works for a program started
        // from a console that its parent still holds.
        if (hadConsole) AttachConsole(ATTACH_PARENT_PROCESS);
        return ok ? ConsoleWrite::Written : ConsoleWrite::Failed;
    }
    FreeConsole();
    if (hadConsole) AttachConsole(ATTACH_PARENT_PROCESS);
    return ConsoleWrite::Failed;
}

// Goes by the window class, compared exactly, as a title can be anything.
bool Win32Layer::isConsoleWindow(WindowId window) {
    if (!windowExists(window)) return false;
    static const QSet<QString> consoleClasses{u"ConsoleWindowClass"_qs, u"PseudoConsoleWindow"_qs,
                                              u"CASCADIA_HOSTING_WINDOW_CLASS"_qs, u"WineConsoleClass"_qs};
    return consoleClasses.contains(classOf(toHwnd(window)));
}

// Tells whether the window's process runs at a higher integrity level than ours, in which case
// Windows drops the input we send it. An elevated window has 0x3000 against our usual 0x2000, so
// the answer is true. A window that is gone gives false, and so does a level of our own that
// cannot be read, unless access was denied.
bool Win32Layer::runsWithHigherRights(WindowId window) {
    const DWORD pid = processOf(toHwnd(window));
    if (pid == 0) return false;
    const long ours = integrityOf(GetCurrentProcess());
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    const long theirs = integrityOf(process);
    const bool denied = theirs < 0 && GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(process);
    // A token closed to us belongs to a process above us.
    return denied || (ours >= 0 && theirs > ours);
}

// Starts a program through the shell and does not wait for it to end: true means it was started.
// An argument with a space is put in quotes, so that my file stays one argument when the list is
// joined into a single line.
bool Win32Layer::startDetached(const StartCommand& command, QString* error) {
    QStringList quoted;
    for (const QString& argument : command.arguments)
        quoted.append(argument.contains(u' ') ? u'"' + argument + u'"' : argument);
    // These strings are named locals because `info` keeps bare pointers into them until
    // ShellExecuteExW returns.
    const QString program = QDir::toNativeSeparators(command.program);
    const QString parameters = quoted.join(u' ');
    const QString folder = QDir::toNativeSeparators(command.workingDirectory);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // No shell dialog on failure: the caller shows the system's message in its own words.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = wide(program);
    info.lpParameters = parameters.isEmpty() ? nullptr : wide(parameters);
    info.lpDirectory = folder.isEmpty() ? nullptr : wide(folder);
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info)) return true;
    if (error) *error = QStringLiteral("%1: %2").arg(program, systemMessage(GetLastError()));
    return false;
}

// The shell picks the program registered for the URL's scheme.
bool Win32Layer::openUrl(const QString& url, QString* error) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = wide(url);
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info)) return true;
    if (error) *error = systemMessage(GetLastError());
    return false;
}

// Copies over an existing target, then brings the read-only, hidden and system attributes along.
// The last step must come after the copy, since a read-only target could not be written.
bool Win32Layer::copyFile(const QString& from, const QString& to, QString* error) {
    const QString source = longPath(from);
    const QString target = longPath(to);
    bool copied = CopyFileW(wide(source), wide(target), FALSE);
    // The second try is made only if the target really is read-only and the flag could be cleared;
    // a refusal for another reason is reported as it is.
    if (!copied && GetLastError() == ERROR_ACCESS_DENIED) {
        // CopyFileW will not overwrite a read-only file; the shell's copy does.
        const DWORD attributes = GetFileAttributesW(wide(target));
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
            SetFileAttributesW(wide(target), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)))
            copied = CopyFileW(wide(source), wide(target), FALSE);
    }
    if (!copied) {
        if (error)
            *error =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(from), systemMessage(GetLastError()));
        return false;
    }
    // CopyFileW carries the attributes on Windows; Wine's leaves them out.
    constexpr DWORD kKept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = GetFileAttributesW(wide(source));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept))
        SetFileAttributesW(wide(target), attributes);
    return true;
}

// Deletes a folder depth first, since RemoveDirectoryW takes only empty ones. It stops at the
// first failure, and what was deleted by then stays deleted. A folder that does not exist is a
// failure too.
bool Win32Layer::removeTree(const QString& path, QString* error) {
    const QString folder = longPath(path);
    // Reads the last error itself, so no other system call may come between the failure and this
    // one. The prefix from longPath is taken off for display, the UNC form first because it also
    // begins with the shorter one: \\?\UNC\srv\x is shown as \\srv\x.
    auto failed = [&](const QString& at) {
        if (error) {
            QString shown = at;
            if (shown.startsWith(u"\\\\?\\UNC\\"))
                shown = u"\\\\"_qs + shown.mid(8);
            else if (shown.startsWith(u"\\\\?\\"))
                shown = shown.mid(4);
            *error = QStringLiteral("%1: %2").arg(shown, systemMessage(GetLastError()));
        }
        return false;
    };
    WIN32_FIND_DATAW found{};
    const QString pattern = folder + u"\\*"_qs;
    HANDLE search = FindFirstFileExW(wide(pattern), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const QString name = fromWide(found.cFileName);
            if (name == u"." || name == u"..") continue;
            const QString entry = folder + u'\\' + name;
            const DWORD attributes = found.dwFileAttributes;
            // Windows refuses to delete a read-only entry, so the flag goes first.
            if (attributes & FILE_ATTRIBUTE_READONLY)
                SetFileAttributesW(wide(entry), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
            bool ok = true;
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
                // A link or junction goes itself; what it points to is left alone.
                ok = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(wide(entry))
                                                             : DeleteFileW(wide(entry));
            } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                // The inner call has already filled in the error with the deeper path; it must not
                // be replaced here.
                if (!removeTree(entry, error)) {
                    FindClose(search);
                    return false;
                }
            } else {
                ok = DeleteFileW(wide(entry));
            }
            if (!ok) {
                // FindClose may change the last error, so the code is kept over it for failed().
                const DWORD code = GetLastError();
                FindClose(search);
                SetLastError(code);
                return failed(entry);
            }
        } while (FindNextFileW(search, &found));
        // An open search keeps the folder in use, so it has to end before RemoveDirectoryW.
        FindClose(search);
    }
    const DWORD attributes = GetFileAttributesW(wide(folder));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(wide(folder), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    if (RemoveDirectoryW(wide(folder))) return true;
    return failed(folder);
}

// Sets, replaces or, with an empty function, removes the handler. The system is told only when
// there was none before or is none now: each registration adds another entry, so replacing a
// handler must not register again.
void Win32Layer::setTerminationHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(g_handlerLock);
    const bool had = bool(g_terminationHandler);
    g_terminationHandler = std::move(handler);
    g_handlerContext = QCoreApplication::instance();
    if (bool(g_terminationHandler) != had)
        SetConsoleCtrlHandler(onConsoleControl, g_terminationHandler ? TRUE : FALSE);
}

} // namespace nbl
