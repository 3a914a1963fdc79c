/*
 * Answers every query with an empty, false or zero result and sends nothing, so callers see a
 * system without windows.
 */
#include "X11Layer.h"

namespace nbl {

struct X11Layer::Private {};

X11Layer::X11Layer() : d(std::make_unique<Private>()) {}
// Defined here because destroying d needs Private to be a complete type.
X11Layer::~X11Layer() = default;

QList<WindowId> X11Layer::findTopLevelWindows(const QString&) { return {}; }
bool X11Layer::windowExists(WindowId) { return false; }
QString X11Layer::windowText(WindowId) { return {}; }
QList<WindowId> X11Layer::childWindows(WindowId) { return {}; }
bool X11Layer::setForegroundWindow(WindowId) { return false; }
std::optional<KeyStroke> X11Layer::keyForCharacter(QChar) { return std::nullopt; }
quint32 X11Layer::shiftKey() { return 0; }
void X11Layer::sendKey(quint32, bool) {}
bool X11Layer::postClick(WindowId) { return false; }

} // namespace nbl
