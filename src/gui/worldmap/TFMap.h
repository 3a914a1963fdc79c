#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFMap : public ToolWindow {
    Q_OBJECT
public:
    explicit TFMap(QWidget* owner) : ToolWindow(QStringLiteral("FMap"), QStringLiteral("NBL: карта мира"), owner) {}
};

} // namespace nbl
