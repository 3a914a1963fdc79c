#include "core/platform/RecordingLayer.h"

namespace nbl {

namespace {
// US layout: the unshifted and shifted characters of the keys that have both.
constexpr char16_t kShiftPairs[][2] = {
    {u'1', u'!'},  {u'2', u'@'}, {u'3', u'#'},  {u'4', u'$'}, {u'5', u'%'}, {u'6', u'^'}, {u'7', u'&'},
    {u'8', u'*'},  {u'9', u'('}, {u'0', u')'},  {u'-', u'_'}, {u'=', u'+'}, {u'[', u'{'}, {u']', u'}'},
    {u'\\', u'|'}, {u';', u':'}, {u'\'', u'"'}, {u',', u'<'}, {u'.', u'>'}, {u'/', u'?'}, {u'`', u'~'}};
} // namespace

WindowId RecordingLayer::addWindow(const QString& title, WindowId parent) {
    // Ids count up from 100 and are not reused, so walking the map by key visits windows in
    // creation order. A parent of 0 makes the window top-level.
    const WindowId id = m_next++;
    m_windows.insert(id, Window{title, parent});
    return id;
}

void RecordingLayer::setTitle(WindowId window, const QString& title) {
    // Without the contains() check, operator[] would create a window for an unknown id.
    if (m_windows.contains(window)) m_windows[window].title = title;
}

QString RecordingLayer::typedText() const {
    return m_typed;
}

int RecordingLayer::clickCount(WindowId window) const {
    return m_clicks.value(window);
}

QList<WindowId> RecordingLayer::findTopLevelWindows(const QString& title) {
    QList<WindowId> found;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it->parent == 0 && it->title.compare(title, Qt::CaseInsensitive) == 0) found.append(it.key());
    return found;
}

QList<WindowId> RecordingLayer::topLevelWindows() {
    QList<WindowId> found;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it->parent == 0) found.append(it.key());
    return found;
}

bool RecordingLayer::startDetached(const StartCommand& command, QString* error) {
    events.append(QStringLiteral("start %1 %2").arg(command.program, command.arguments.join(u' ')));
    // An empty std::function throws when called, so it is tested first; with no onStart the start
    // fails, though it is already logged.
    if (onStart && onStart(command)) return true;
    if (error) *error = QStringLiteral("not started");
    return false;
}

bool RecordingLayer::openUrl(const QString& url, QString* error) {
    events.append(QStringLiteral("open %1").arg(url));
    if (urlHandler) return true;
    if (error) *error = QStringLiteral("no handler");
    return false;
}

bool RecordingLayer::windowExists(WindowId window) {
    return m_windows.contains(window);
}

QString RecordingLayer::windowText(WindowId window) {
    return m_windows.value(window).title;
}

QList<WindowId> RecordingLayer::childWindows(WindowId window) {
    QList<WindowId> children;
    // Top-level windows store parent 0, so asking for the children of window 0 must not return
    // them.
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it->parent == window && window != 0) children.append(it.key());
    return children;
}

bool RecordingLayer::setForegroundWindow(WindowId window) {
    // Refused requests are logged too, so a test can see the attempt.
    events.append(QStringLiteral("focus %1").arg(window));
    return m_windows.contains(window) && !foregroundLock;
}

bool RecordingLayer::sendUnicodeUnit(char16_t unit) {
    if (!unicodePackets) return false;
    // Four lower-case hex digits, zero-padded: U+044F is logged as "unicode 044f".
    events.append(QStringLiteral("unicode %1").arg(uint(unit), 4, 16, QChar(u'0')));
    m_typed += QChar(unit);
    return true;
}

ConsoleWrite RecordingLayer::writeConsoleInput(WindowId console, const QString& text) {
    // An empty set means the system has no console input at all; once it holds a window, any other
    // window gives Failed. Neither outcome is logged.
    if (consoles.isEmpty()) return ConsoleWrite::Unsupported;
    if (consoleWriteFails || !consoles.contains(console)) return ConsoleWrite::Failed;
    // The text is substituted last, so a "%1" inside it stays as it is.
    events.append(QStringLiteral("console %1 %2").arg(console).arg(text));
    m_typed += text;
    return ConsoleWrite::Written;
}

std::optional<KeyStroke> RecordingLayer::keyForCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u == u'\r') return KeyStroke{kReturn, false};
    // This comes before the Latin ranges so that letters find no key, while digits and punctuation
    // still do.
    if (russianLayout && QChar(u).isLetter()) return std::nullopt;
    if (u >= u'a' && u <= u'z') return KeyStroke{u, false};
    // The key is the lower-case letter: 'Q' gives 81 - 65 + 97 = 113 with Shift.
    if (u >= u'A' && u <= u'Z') return KeyStroke{quint32(u - u'A' + u'a'), true};
    if (u == u' ') return KeyStroke{u, false};
    for (const auto& pair : kShiftPairs) {
        if (u == pair[0]) return KeyStroke{pair[0], false};
        if (u == pair[1]) return KeyStroke{pair[0], true};
    }
    return std::nullopt;
}

void RecordingLayer::sendKey(quint32 key, bool down) {
    events.append(QStringLiteral("%1 %2").arg(down ? QStringLiteral("down") : QStringLiteral("up")).arg(key));
    // Shift only changes state; it stays in force until its own release arrives.
    if (key == kShift) {
        m_shiftDown = down;
        return;
    }
    // Text is added on the press, so a press and release pair types one character.
    if (!down) return;
    if (key == kReturn) {
        m_typed += u'\r';
        return;
    }
    QChar c{char16_t(key)};
    // Reverses keyForCharacter(): key 49 with Shift down becomes '!'. The pair loop needs no
    // break, because no shifted character is also the unshifted half of a pair.
    if (m_shiftDown) {
        if (c.isLetter())
            c = c.toUpper();
        else
            for (const auto& pair : kShiftPairs)
                if (c == QChar(pair[0])) c = QChar(pair[1]);
    }
    m_typed += c;
}

bool RecordingLayer::postClick(WindowId window) {
    events.append(QStringLiteral("click %1").arg(window));
    if (!m_windows.contains(window)) return false;
    ++m_clicks[window];
    return true;
}

} // namespace nbl
