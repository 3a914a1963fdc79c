#pragma once

class QMenu;
class QCoreApplication;

namespace nbl {

// Edit menus that show the cut as Shift+Delete: Ctrl+X ends the configurator, so no menu may offer
// it. Qt's own texts come with the interface language (Language.h).
void installQtTexts(QCoreApplication* app);
// The cut entry of an edit menu made by Qt, relabelled.
void adjustEditMenu(QMenu* menu);

} // namespace nbl
