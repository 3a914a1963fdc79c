#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFDB : public ToolWindow {
    Q_OBJECT
public:
    explicit TFDB(QWidget* owner) : ToolWindow(QStringLiteral("FDB"), QStringLiteral("NBL: торговцы"), owner) {}
};

} // namespace nbl
