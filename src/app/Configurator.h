#pragma once

#include "app/Mode.h"
#include "app/TForm1.h"
#include "app/ToolWindows.h"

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
    ~ConfiguratorWindows();
};

std::unique_ptr<ConfiguratorWindows> createConfigurator(const QString& root, Mode mode);

// The whole program: mode choice, windows, message loop.
int runNbl(int argc, char** argv);

} // namespace nbl
