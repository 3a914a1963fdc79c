#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFItemCon : public ToolWindow {
    Q_OBJECT
public:
    explicit TFItemCon(QWidget* owner) : ToolWindow(QStringLiteral("FItemCon"), QStringLiteral("NBL: items_control.txt"), owner) {}
    // Re-reads items_control.txt from the configurator's target folder (after a folder drop).
    void FormCreate() {}
};

} // namespace nbl
