#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFItemBase : public ToolWindow {
    Q_OBJECT
public:
    explicit TFItemBase(QWidget* owner) : ToolWindow(QStringLiteral("FItemBase"), QStringLiteral("NBL: список вещей"), owner) {}
};

} // namespace nbl
