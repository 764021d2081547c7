/*
 * Registers the screens for running the base: the vault, the regions, the defenders' layout,
 * recruitment and the tower panels. The camera named in a row takes effect at a change of section,
 * when AimLevelCamera turns the build camera on for Level and off for the others.
 */
#include "app/interface/Interface.h"
#include "screens/base/TowerPopups.h"
#include "screens/base/WidgetATM.h"
#include "screens/base/WidgetATMUpgrade.h"
#include "screens/base/WidgetEditLayout.h"
#include "screens/base/WidgetInventory.h"
#include "screens/base/WidgetRegions.h"
#include "screens/base/WidgetTowerProperties.h"
#include "screens/base/WidgetTowersShowcase.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddBaseScreens(GUIManager& gui) {
    using enum SectionStruct::CAMERA;
    gui.AddSection<WidgetATM>({SECTION::ATM, "Vault", SECTION::Home, Soule});
    gui.AddPopup<WidgetATMUpgrade>(POPUP::ATMUpgrade);
    gui.AddSection<WidgetRegions>({SECTION::Regions, "Regions", SECTION::Home});

    gui.AddSection<WidgetEditLayout>({SECTION::EditLayout, "Defenders", SECTION::Home, Level});
    gui.AddSection<WidgetTowersShowcase>({SECTION::Defenders, "Recruitment", SECTION::EditLayout});
    // Added by name and sheet, without a section or subsection value, so the pointer kept here is
    // the way to it.
    gui.Inventory = gui.AddScreen<WidgetInventory>("Inventory", Sheet::SubSections);
    gui.wdgTowerProp = gui.AddSubSection<WidgetTowerProperties>(SUBSECTION::TowerProperties);
    gui.AddPopup<WidgetTowerInfo>(POPUP::TowerInfo);
    gui.AddPopup<WidgetTowerUpgrade>(POPUP::TowerUpgrade);
}

} // namespace redoubt
