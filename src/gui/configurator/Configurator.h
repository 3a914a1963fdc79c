#pragma once

#include "core/install/Mode.h"
#include "core/refdb/TDM.h"
#include "gui/about/TFabout.h"
#include "gui/configurator/TForm1.h"
#include "gui/items/TFDB.h"
#include "gui/items/TFHlpGetKafra.h"
#include "gui/items/TFHlpNPC.h"
#include "gui/items/TFItemBase.h"
#include "gui/items/TFItemCon.h"
#include "gui/skills/TFHlpSk.h"
#include "gui/skills/TFSkillConf.h"
#include "gui/worldmap/TFMap.h"

#include <memory>

namespace nbl {

// The configurator's windows, created in the design's order; the main window first.
struct ConfiguratorWindows {
    TForm1* Form1 = nullptr;
    TFabout* Fabout = nullptr;
    TFDB* FDB = nullptr;
    TFSkillConf* FSkillConf = nullptr;
    TDM* DM = nullptr;
    TFItemBase* FItemBase = nullptr;
    TFHlpNPC* FHlpNPC = nullptr;
    TFHlpGetKafra* FHlpGetKafra = nullptr;
    TFHlpSk* FHlpSk = nullptr;
    TFItemCon* FItemCon = nullptr;
    TFMap* FMap = nullptr;
    // Deletes Form1, and its Qt children go with it, so do not delete the other pointers
    // separately.
    ~ConfiguratorWindows();
};

std::unique_ptr<ConfiguratorWindows> createConfigurator(const QString& root, Mode mode);
// Makes at once what the windows make only when first shown (the skill constructor's rows, the macro
// check's findings, the block help panels' columns), for a caller that looks at every control without
// showing them.
void buildEveryPart(ConfiguratorWindows& windows);

} // namespace nbl
