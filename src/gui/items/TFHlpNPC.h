#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFHlpNPC : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpNPC(QWidget* owner) : ToolWindow(QStringLiteral("FHlpNPC"), QString(), owner, true) {}
};

} // namespace nbl
