#pragma once

#include "core/document/ConfigFields.h"

class QWidget;

namespace nbl {

// Binds the window's own memos (MSkills, MBUY, MSTORE), place fields (EMap, EStoreCapra, ETPnotp,
// ESellNPC) and macro editor (SynEdit1) to `fields`, both ways: an edit in a control goes into the
// fields, a change of the fields (a tool window's append or pick, a load) into the control. What the
// fields refuse is told over the active window. Controls the window lacks are left out.
void bindConfigFields(ConfigFields& fields, QWidget* window);

} // namespace nbl
