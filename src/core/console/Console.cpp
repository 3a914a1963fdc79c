/*
 * Sends keystrokes and searches window trees through osLayer(). TypeText() sends its characters
 * one by one, in order, to whatever has the focus, so the caller must bring the right window
 * forward first.
 */
#include "core/console/Console.h"

#include <QSet>

namespace nbl {

void TapKey(quint32 key) {
    osLayer().sendKey(key, true);
    osLayer().sendKey(key, false);
}

void TypeText(const QString& text) {
    OsLayer& os = osLayer();
    // A modifier the user still holds would change the typed keys.
    os.releaseModifiers();
    for (const QChar c : text) {
        const std::optional<KeyStroke> stroke = os.keyForCharacter(c);
        if (!stroke) {
            // Under another layout (Russian) even the Latin letters have no key: a Unicode packet then.
            os.sendUnicodeUnit(c.unicode());
            continue;
        }
        if (stroke->shift) os.sendKey(os.shiftKey(), true);
        TapKey(stroke->key);
        if (stroke->shift) os.sendKey(os.shiftKey(), false);
    }
}

namespace {
void collect(OsLayer& os, WindowId window, const QString& fragment, QList<WindowId>& found,
             QSet<WindowId>& visited) {
    for (WindowId child : os.childWindows(window)) {
        // A window reported at more than one level is listed and searched once.
        if (visited.contains(child)) continue;
        visited.insert(child);
        // Only the first 260 characters of a title are searched.
        if (os.windowText(child).left(260).contains(fragment, Qt::CaseSensitive)) found.append(child);
        collect(os, child, fragment, found, visited);
    }
}
} // namespace

QList<WindowId> findChildWindows(WindowId parent, const QString& fragment) {
    QList<WindowId> found;
    QSet<WindowId> visited;
    // Parent 0 gives an empty list without a search.
    if (parent != 0) collect(osLayer(), parent, fragment, found, visited);
    return found;
}

} // namespace nbl
