#pragma once

// The macro editor's tab on a page of its own, as the configurator holds it.
#include "gui/macros/MacroTab.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace nbl::test {

struct MacroTabPage {
    QWidget page;
    MacroTab* tab = new MacroTab(&page);
    QPlainTextEdit* edit() const { return tab->SynEdit1; }
};

} // namespace nbl::test
