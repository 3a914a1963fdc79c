#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

class TFSkillConf : public ToolWindow {
    Q_OBJECT
public:
    explicit TFSkillConf(QWidget* owner) : ToolWindow(QStringLiteral("FSkillConf"), QStringLiteral("NBL: скиллы из базы"), owner) {}
};

} // namespace nbl
