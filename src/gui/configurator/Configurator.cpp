/*
 * Builds the configurator's windows and ties them together. createConfigurator makes the main
 * window first, because the other windows and the data module take it as a constructor argument,
 * and then passes the finished set to it. buildEveryPart works on such a set later.
 */
#include "gui/configurator/Configurator.h"

#include "gui/common/Language.h"
#include "gui/common/ReferenceDatabase.h"
#include "gui/items/HelpPanel.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroTab.h"
#include "gui/skills/SkillsPage.h"

namespace nbl {

ConfiguratorWindows::~ConfiguratorWindows() {
    // Tool windows are children of the main window and go with it.
    delete Form1;
}

std::unique_ptr<ConfiguratorWindows> createConfigurator(const QString& root, Mode mode) {
    // The language is installed before the first window is constructed, so the constructors
    // already run under it.
    installLanguage(root);
    auto w = std::make_unique<ConfiguratorWindows>();
    w->Form1 = new TForm1(root, mode);
    w->Fabout = new TFabout(w->Form1);
    w->FDB = new TFDB(w->Form1);
    w->FSkillConf = new TFSkillConf(w->Form1);
    w->DM = new TDM(w->Form1, root);
    w->FSkillConf->setDataModule(w->DM);
    w->FItemBase = new TFItemBase(w->Form1);
    w->FHlpNPC = new TFHlpNPC(w->Form1);
    w->FHlpGetKafra = new TFHlpGetKafra(w->Form1);
    w->FHlpSk = new TFHlpSk(w->Form1);
    w->FItemCon = new TFItemCon(w->Form1);
    w->FMap = new TFMap(w->Form1);
    // The main window keeps this raw pointer. Returning the unique_ptr moves ownership without
    // moving the struct, so the address stays valid.
    w->Form1->attachWindows(w.get());
    if (w->Form1->macroTab())
        w->Form1->macroTab()->setStatusNames([dm = w->DM] { return dm->statusNames(); });
    keepDatabaseCaption(w->FDB, w->DM);
    keepDatabaseCaption(w->FItemBase, w->DM);
    keepDatabaseCaption(w->FSkillConf, w->DM);
    // The trader search and the item list offer to build a missing reference database when first shown.
    offerImportWhenShown(w->FDB, w->DM);
    offerImportWhenShown(w->FItemBase, w->DM);
    return w;
}

void buildEveryPart(ConfiguratorWindows& windows) {
    if (SkillsPage* skills = windows.Form1->skillsPage()) skills->ensureBuilt();
    if (MacroTab* macros = windows.Form1->macroTab()) macros->check()->lintShown();
    for (QWidget* help :
         {static_cast<QWidget*>(windows.FHlpNPC), static_cast<QWidget*>(windows.FHlpGetKafra)})
        buildHelpPanelColumns(help);
}

} // namespace nbl
