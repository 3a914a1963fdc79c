/*
 * Hands callers one shared layer: the override while one is set, otherwise an X11Layer created on
 * first need.
 */
#include "OsLayer.h"

#include "x11/X11Layer.h"

namespace nbl {

namespace {
OsLayer* g_override = nullptr;
}

OsLayer& osLayer() {
    if (g_override) return *g_override;
    static X11Layer x11;
    return x11;
}

void setOsLayer(OsLayer* layer) { g_override = layer; }

WindowId findWindow(const QString& title) {
    const QList<WindowId> found = osLayer().findTopLevelWindows(title);
    return found.isEmpty() ? 0 : found.first();
}

} // namespace nbl
