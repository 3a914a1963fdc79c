#include "x11/X11Layer.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

// Last: Xlib's macros (Bool, None, Status...) must not reach the Qt headers above.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace nbl {

namespace {

// Xlib's error handler is process-wide and its default one exits. Errors on our connections are
// recorded (a window may vanish between two requests); errors on anyone else's go to the handler that
// was there before.
std::mutex g_errorMutex;
QHash<Display*, int> g_lastError;
XErrorHandler g_previousHandler = nullptr;
XIOErrorHandler g_previousIoHandler = nullptr;

int recordError(Display* display, XErrorEvent* event) {
    {
        std::lock_guard lock(g_errorMutex);
        auto it = g_lastError.find(display);
        if (it != g_lastError.end()) {
            *it = event->error_code;
            return 0;
        }
    }
    return g_previousHandler ? g_previousHandler(display, event) : 0;
}

// The same for a lost connection: the default handler exits. For ours, returning lets Xlib go on to the
// connection's exit handler (connectionLost), which returns too.
int connectionBroken(Display* display) {
    {
        std::lock_guard lock(g_errorMutex);
        if (g_lastError.contains(display)) return 0;
    }
    return g_previousIoHandler ? g_previousIoHandler(display) : 0;
}

void registerDisplay(Display* display) {
    std::lock_guard lock(g_errorMutex);
    static bool installed = false;
    if (!installed) {
        g_previousHandler = XSetErrorHandler(recordError);
        g_previousIoHandler = XSetIOErrorHandler(connectionBroken);
        installed = true;
    }
    g_lastError.insert(display, 0);
}

void unregisterDisplay(Display* display) {
    std::lock_guard lock(g_errorMutex);
    g_lastError.remove(display);
}

int takeError(Display* display) {
    std::lock_guard lock(g_errorMutex);
    auto it = g_lastError.find(display);
    if (it == g_lastError.end()) return 0;
    return std::exchange(*it, 0);
}

// Marks the connection dead; the next call opens a new one.
void connectionLost(Display*, void* userData) {
    *static_cast<bool*>(userData) = true;
}

// X resource ids have their top three bits clear; anything larger would alias a real window once Xlib
// truncates it to 32 bits.
bool isPlausibleId(WindowId window) {
    return window != 0 && window <= 0x1FFFFFFF;
}

constexpr long kWmStateWithdrawn = 0;

// The legacy keysyms 0x6a1..0x6ff in order; Russian, Ukrainian, Belarusian and Serbian layouts use them
// rather than the Unicode keysyms.
constexpr char16_t kCyrillicKeysyms[] = u"ђѓёєѕіїјљњћќґўџ№ЂЃЁЄЅІЇЈЉЊЋЌҐЎЏ"
                                        u"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
static_assert(std::size(kCyrillicKeysyms) == 0x6ff - 0x6a1 + 2);

bool producesCharacter(KeySym keysym, char16_t character) {
    switch (character) {
    case u'\r':
    case u'\n':
        return keysym == XK_Return;
    case u'\t':
        return keysym == XK_Tab;
    }
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return false;
    if (keysym >= 0x20 && keysym <= 0xFF) return keysym == character;
    if (keysym >= 0x6a1 && keysym <= 0x6ff) return kCyrillicKeysyms[keysym - 0x6a1] == character;
    return keysym == (0x01000000 | KeySym(character));
}

// A key that needs another layout group than the current one carries that group, plus one, above its
// keycode; sendKey switches to it for the time the key is down.
constexpr int kGroupShift = 8;
constexpr quint32 kKeycodeMask = 0xFF;

struct KeymapDeleter {
    void operator()(XkbDescPtr keymap) const { XkbFreeKeyboard(keymap, 0, True); }
};
using Keymap = std::unique_ptr<XkbDescRec, KeymapDeleter>;

} // namespace

struct X11Layer::Private {
    Display* display = nullptr;
    bool lost = false;
    // The locked group to return to once a key typed in another group is released.
    std::optional<int> groupToRestore;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom wmState = 0;
    Atom netActiveWindow = 0;
    Atom netSupportingWmCheck = 0;

    ~Private() { close(); }

    Display* dpy() {
        if (display && lost) close();
        if (display) return display;
        lost = false;
        display = XOpenDisplay(nullptr);
        if (!display) return nullptr;
        registerDisplay(display);
        XSetIOErrorExitHandler(display, connectionLost, &lost);
        char names[][32] = {"_NET_WM_NAME", "UTF8_STRING", "WM_STATE", "_NET_ACTIVE_WINDOW",
                            "_NET_SUPPORTING_WM_CHECK"};
        char* list[] = {names[0], names[1], names[2], names[3], names[4]};
        Atom atoms[5] = {};
        XInternAtoms(display, list, 5, False, atoms);
        netWmName = atoms[0];
        utf8String = atoms[1];
        wmState = atoms[2];
        netActiveWindow = atoms[3];
        netSupportingWmCheck = atoms[4];
        return display;
    }

    void close() {
        if (!display) return;
        unregisterDisplay(display);
        // Since libX11 1.7 a connection whose exit handler returned is marked dead: requests on it are
        // dropped, and XCloseDisplay only frees it.
        XCloseDisplay(display);
        display = nullptr;
    }

    Window root() const { return DefaultRootWindow(display); }

    // Runs the requests made so far and tells whether any of them failed.
    bool syncFailed() {
        XSync(display, False);
        return takeError(display) != 0;
    }

    bool attributes(Window window, XWindowAttributes& attrs) {
        return XGetWindowAttributes(display, window, &attrs) != 0;
    }

    std::optional<QByteArray> property(Window window, Atom name, Atom type, int format) {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, name, 0, 0x10000, False, type, &actualType,
                                              &actualFormat, &count, &remaining, &data);
        std::optional<QByteArray> result;
        if (status == Success && actualType == type && actualFormat == format) {
            // Format 32 items are longs in memory, whatever their size on the wire.
            const qsizetype itemSize = format == 32 ? qsizetype(sizeof(long)) : format / 8;
            result = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count) * itemSize);
        }
        if (data) XFree(data);
        return result;
    }

    std::optional<long> firstLong(Window window, Atom name, Atom type) {
        const std::optional<QByteArray> bytes = property(window, name, type, 32);
        if (!bytes || bytes->size() < qsizetype(sizeof(long))) return std::nullopt;
        long value = 0;
        std::memcpy(&value, bytes->constData(), sizeof value);
        return value;
    }

    QList<Window> children(Window window) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* list = nullptr;
        unsigned int count = 0;
        QList<Window> result;
        if (XQueryTree(display, window, &rootReturn, &parent, &list, &count) != 0) {
            result.reserve(count);
            for (unsigned int i = 0; i < count; ++i)
                result.append(list[i]);
        }
        if (list) XFree(list);
        return result;
    }

    Window parentOf(Window window) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* list = nullptr;
        unsigned int count = 0;
        const bool ok = XQueryTree(display, window, &rootReturn, &parent, &list, &count) != 0;
        if (list) XFree(list);
        return ok ? parent : 0;
    }

    // The ancestor of `window` (or itself) that is a child of the root: what stacking applies to.
    Window topLevelOf(Window window) {
        const Window r = root();
        for (Window w = window; w != 0;) {
            const Window parent = parentOf(w);
            if (parent == r) return w;
            w = parent;
        }
        return 0;
    }

    bool isSameOrDescendant(Window candidate, Window ancestor) {
        const Window r = root();
        for (Window w = candidate; w != 0 && w != r;) {
            if (w == ancestor) return true;
            w = parentOf(w);
        }
        return false;
    }

    std::optional<long> wmStateOf(Window window) { return firstLong(window, wmState, wmState); }

    // A reparenting window manager puts the client (the window with WM_STATE) one or two levels
    // below the frame it makes a child of the root.
    Window clientBelow(Window frame, int depth) {
        for (Window child : children(frame)) {
            if (wmStateOf(child)) return child;
        }
        if (depth > 1) {
            for (Window child : children(frame)) {
                if (const Window client = clientBelow(child, depth - 1)) return client;
            }
        }
        return 0;
    }

    QList<Window> topLevels() {
        QList<Window> result;
        const QList<Window> stack = children(root());
        for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
            const Window top = *it;
            XWindowAttributes attrs;
            if (!attributes(top, attrs)) continue;
            if (const std::optional<long> state = wmStateOf(top)) {
                if (*state != kWmStateWithdrawn) result.append(top);
                continue;
            }
            if (const Window client = clientBelow(top, 2)) {
                if (wmStateOf(client).value_or(kWmStateWithdrawn) != kWmStateWithdrawn) result.append(client);
                continue;
            }
            if (attrs.override_redirect || attrs.map_state != IsViewable) continue;
            result.append(top);
        }
        takeError(display);
        return result;
    }

    QString text(Window window) {
        if (const std::optional<QByteArray> name = property(window, netWmName, utf8String, 8))
            return QString::fromUtf8(*name);
        QString result;
        XTextProperty prop{};
        if (XGetWMName(display, window, &prop) != 0 && prop.value) {
            const QByteArray bytes(reinterpret_cast<const char*>(prop.value), qsizetype(prop.nitems));
            if (prop.encoding == XA_STRING) {
                result = QString::fromLatin1(bytes);
            } else if (prop.encoding == utf8String) {
                result = QString::fromUtf8(bytes);
            } else {
                char** list = nullptr;
                int count = 0;
                if (Xutf8TextPropertyToTextList(display, &prop, &list, &count) >= Success && list) {
                    for (int i = 0; i < count; ++i)
                        result += QString::fromUtf8(list[i]);
                    XFreeStringList(list);
                } else {
                    result = QString::fromLatin1(bytes);
                }
            }
        }
        if (prop.value) XFree(prop.value);
        takeError(display);
        return result;
    }

    bool windowManagerRunning() {
        const std::optional<long> check = firstLong(root(), netSupportingWmCheck, XA_WINDOW);
        // A crashed manager leaves the property on the root; its check window must point at itself.
        const bool running =
            check && firstLong(Window(*check), netSupportingWmCheck, XA_WINDOW).value_or(0) == *check;
        takeError(display);
        return running;
    }

    bool hasFocus(Window window) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        // PointerRoot (1) and None (0) are not windows.
        return focus > 1 && isSameOrDescendant(focus, window);
    }

    bool focusedSoon(Window window) {
        using namespace std::chrono_literals;
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (hasFocus(window)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The window with WM_STATE at or above `window`: what a window manager knows as the client.
    Window clientOf(Window window) {
        const Window r = root();
        for (Window w = window; w != 0 && w != r; w = parentOf(w)) {
            if (wmStateOf(w)) return w;
        }
        return 0;
    }

    bool askWindowManagerToActivate(Window window) {
        const Window client = clientOf(window);
        if (!client) return false;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = display;
        event.xclient.window = client;
        event.xclient.message_type = netActiveWindow;
        event.xclient.format = 32;
        // Source 2 (a pager): managers with focus-stealing prevention honour it like a user's choice.
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        return !syncFailed() && focusedSoon(window);
    }

    bool sendClick(Window window) {
        XWindowAttributes attrs;
        if (!attributes(window, attrs)) return false;
        const int x = attrs.width / 2;
        const int y = attrs.height / 2;
        int rootX = 0;
        int rootY = 0;
        Window topLevel = 0;
        if (!XTranslateCoordinates(display, window, attrs.root, x, y, &rootX, &rootY, &topLevel))
            return false;
        // What a real click would report: the child of `window` under the point, if any.
        int ignoredX = 0;
        int ignoredY = 0;
        Window subwindow = 0;
        XTranslateCoordinates(display, window, window, x, y, &ignoredX, &ignoredY, &subwindow);

        takeError(display);
        XEvent event{};
        XButtonEvent& button = event.xbutton;
        button.display = display;
        button.window = window;
        button.root = attrs.root;
        button.subwindow = subwindow;
        button.time = CurrentTime;
        button.x = x;
        button.y = y;
        button.x_root = rootX;
        button.y_root = rootY;
        button.button = Button1;
        button.same_screen = True;

        // Sent, not faked through XTest: the window may be covered, and neither the stacking order nor
        // the pointer should change. Propagation makes it travel up the tree as a real click would.
        button.type = ButtonPress;
        button.state = 0;
        XSendEvent(display, window, True, ButtonPressMask, &event);
        button.type = ButtonRelease;
        button.state = Button1Mask;
        XSendEvent(display, window, True, ButtonReleaseMask, &event);
        return !syncFailed();
    }
};

X11Layer::X11Layer() : d(std::make_unique<Private>()) {}
X11Layer::~X11Layer() {
    setTerminationHandler({});
}

QList<WindowId> X11Layer::findTopLevelWindows(const QString& title) {
    QList<WindowId> found;
    if (!d->dpy()) return found;
    for (const Window window : d->topLevels()) {
        if (d->text(window).compare(title, Qt::CaseInsensitive) == 0) found.append(window);
    }
    return found;
}

QList<WindowId> X11Layer::topLevelWindows() {
    QList<WindowId> found;
    if (!d->dpy()) return found;
    for (const Window window : d->topLevels())
        found.append(window);
    return found;
}

bool X11Layer::windowExists(WindowId window) {
    if (!isPlausibleId(window) || !d->dpy()) return false;
    XWindowAttributes attrs;
    const bool exists = d->attributes(Window(window), attrs);
    takeError(d->display);
    return exists;
}

QString X11Layer::windowText(WindowId window) {
    if (!isPlausibleId(window) || !d->dpy()) return {};
    return d->text(Window(window));
}

QList<WindowId> X11Layer::childWindows(WindowId window) {
    QList<WindowId> result;
    if (!isPlausibleId(window) || !d->dpy()) return result;
    for (const Window child : d->children(Window(window)))
        result.append(child);
    takeError(d->display);
    return result;
}

bool X11Layer::setForegroundWindow(WindowId id) {
    if (!isPlausibleId(id) || !d->dpy()) return false;
    const Window window = Window(id);
    XWindowAttributes attrs;
    if (!d->attributes(window, attrs)) {
        takeError(d->display);
        return false;
    }
    if (d->windowManagerRunning() && d->askWindowManagerToActivate(window)) return true;

    const Window top = d->topLevelOf(window);
    takeError(d->display);
    if (top) XRaiseWindow(d->display, top);
    XSetInputFocus(d->display, window, RevertToParent, CurrentTime);
    const bool failed = d->syncFailed();
    return !failed && d->hasFocus(window);
}

std::optional<KeyStroke> X11Layer::keyForCharacter(QChar character) {
    if (character.isSurrogate() || !d->dpy()) return std::nullopt;
    Display* dpy = d->display;
    const Keymap keymap(XkbGetMap(dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
    XkbStateRec state{};
    if (!keymap || XkbGetState(dpy, XkbUseCoreKbd, &state) != Success) return std::nullopt;
    XkbDescPtr xkb = keymap.get();

    // The current group first, so that a layout switch is the exception; within a group an unshifted
    // key wins over a shifted one ('<' has a key of its own on a 105-key board).
    int groupCount = 0;
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code)
        groupCount = std::max(groupCount, int(XkbKeyNumGroups(xkb, code)));
    QList<int> groups{state.group};
    for (int group = 0; group < groupCount; ++group) {
        if (group != state.group) groups.append(group);
    }
    for (const int group : std::as_const(groups)) {
        std::optional<KeyStroke> shifted;
        for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
            const int keyGroups = XkbKeyNumGroups(xkb, code);
            if (keyGroups == 0) continue;
            // A key with fewer groups wraps around, as the server does when that group is active.
            const int keyGroup = group % keyGroups;
            const int width = XkbKeyGroupWidth(xkb, code, keyGroup);
            quint32 key = quint32(code);
            if (group != state.group) key |= quint32(group + 1) << kGroupShift;
            if (width > 0 && producesCharacter(XkbKeySymEntry(xkb, code, 0, keyGroup), character.unicode()))
                return KeyStroke{key, false};
            if (!shifted && width > 1 &&
                producesCharacter(XkbKeySymEntry(xkb, code, 1, keyGroup), character.unicode()))
                shifted = KeyStroke{key, true};
        }
        if (shifted) return shifted;
    }
    return std::nullopt;
}

quint32 X11Layer::shiftKey() {
    if (!d->dpy()) return 0;
    const KeyCode left = XKeysymToKeycode(d->display, XK_Shift_L);
    return left ? left : XKeysymToKeycode(d->display, XK_Shift_R);
}

void X11Layer::sendKey(quint32 key, bool down) {
    const quint32 code = key & kKeycodeMask;
    const int group = int(key >> kGroupShift) - 1;
    if (code < 8 || group >= XkbNumKbdGroups || !d->dpy()) return;
    Display* dpy = d->display;
    if (down && group >= 0) {
        XkbStateRec state{};
        if (XkbGetState(dpy, XkbUseCoreKbd, &state) == Success) d->groupToRestore = state.locked_group;
        XkbLockGroup(dpy, XkbUseCoreKbd, unsigned(group));
    }
    XTestFakeKeyEvent(dpy, code, down ? True : False, CurrentTime);
    if (!down && group >= 0 && d->groupToRestore) {
        XkbLockGroup(dpy, XkbUseCoreKbd, unsigned(*std::exchange(d->groupToRestore, std::nullopt)));
    }
    d->syncFailed();
}

void X11Layer::releaseModifiers() {
    if (!d->dpy()) return;
    Display* dpy = d->display;
    XModifierKeymap* map = XGetModifierMapping(dpy);
    if (!map) return;
    auto held = [&] {
        QList<KeyCode> down;
        char keys[32];
        XQueryKeymap(dpy, keys);
        for (int i = 0; i < 8 * map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[i];
            if (code && (keys[code / 8] & (1 << (code % 8))) && !down.contains(code)) down.append(code);
        }
        return down;
    };
    // Most likely the user is still letting go of the shortcut: give them a moment first.
    for (int waited = 0; waited < 1000 && !held().isEmpty(); waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const KeyCode code : held())
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFreeModifiermap(map);
    d->syncFailed();
}

bool X11Layer::postClick(WindowId window) {
    if (!isPlausibleId(window) || !d->dpy()) return false;
    return d->sendClick(Window(window));
}

bool X11Layer::openUrl(const QString& url, QString* error) {
    StartCommand command;
    command.program = QStringLiteral("xdg-open");
    command.arguments = {url};
    command.workingDirectory = QDir::homePath();
    return startDetached(command, error);
}

} // namespace nbl
