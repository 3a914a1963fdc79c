#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFHlpSk : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpSk(QWidget* owner) : ToolWindow(QStringLiteral("FHlpSk"), QString(), owner, true) {}
};

} // namespace nbl
