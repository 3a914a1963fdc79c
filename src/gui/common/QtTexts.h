#pragma once

class QMenu;
class QCoreApplication;

namespace nbl {

// Qt's own texts in Russian, and edit menus that show the cut as Shift+Delete: Ctrl+X ends the
// configurator, so no menu may offer it.
void installQtTexts(QCoreApplication* app);
// The cut entry of an edit menu made by Qt, relabelled.
void adjustEditMenu(QMenu* menu);

} // namespace nbl
