#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFHlpGetKafra : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpGetKafra(QWidget* owner) : ToolWindow(QStringLiteral("FHlpGetKafra"), QString(), owner, true) {}
};

} // namespace nbl
