/*
 * Registers the armoury and headquarters screens with their popups. The five weapon sections share
 * a single showcase and differ in the range of database rows they carry, while equipment has a
 * showcase of its own. The showcases, their turntables and the bots' equipment screen are also
 * kept on the screen manager, so that other code can reach them without a search through the
 * tables.
 */
#include "app/interface/Interface.h"
#include "screens/armoury/WidgetEquipments.h"
#include "screens/armoury/popups/GearUpgradePopups.h"
#include "screens/armoury/popups/WidgetBuyAmmo.h"
#include "screens/armoury/popups/WidgetSelectSlot.h"
#include "screens/armoury/showcase/WidgetEquipmentsShowcase.h"
#include "screens/armoury/showcase/WidgetWeaponShowcase.h"
#include "screens/armoury/squad/WidgetHQ.h"
#include "screens/armoury/squad/WidgetPlayerEquipts.h"
#include "screens/armoury/squad/WidgetStrikerBotEquipts.h"
#include "screens/armoury/squad/WidgetStrikerBotInfo.h"
#include "screens/armoury/squad/WidgetStrikerBotUpgrade.h"
#include "ui/GUIManager.h"
#include "ui/elements/ShowCaseRotatableItems.h"

namespace redoubt {
namespace {

using CAMERA = SectionStruct::CAMERA;

/// `range` is the first and the last row of the database's table, joined by '#'.
SectionStruct Shelf(SECTION section, std::string title, std::string range, MenuWidget* screen = nullptr) {
    // The screen may stay null when the row goes through AddSection, which makes the screen
    // itself, as for equipment. A row pushed by hand has to name its screen.
    return {section, std::move(title), SECTION::Equipments, CAMERA::None, std::move(range), screen};
}

void AddShowcases(GUIManager& gui) {
    // AddScreen makes the screen without a section row, which is what lets five rows point to the
    // same one.
    auto& weapons = gui.AddScreen<WidgetWeaponShowcase>("Weapons", Sheet::Sections);
    // "0#4" covers rows 0 to 4, five pistols, and the rifles go on at 5. The ranges follow the
    // order of the database's table, so a weapon inserted there shifts the bounds of its own shelf
    // and of those after it.
    gui.SectionStructs.push_back(Shelf(SECTION::Pistol, "Pistols", "0#4", &weapons));
    gui.SectionStructs.push_back(Shelf(SECTION::Rifle, "Rifles", "5#9", &weapons));
    gui.SectionStructs.push_back(Shelf(SECTION::ShotGun, "Shotguns", "10#14", &weapons));
    gui.SectionStructs.push_back(Shelf(SECTION::Sniper, "Sniper rifles", "15#19", &weapons));
    gui.SectionStructs.push_back(Shelf(SECTION::MachineGun, "Machine guns", "20#24", &weapons));
    gui.WeaponShowcase = weapons;
    gui.WeaponShowCaseRotatableItem = weapons.Turntable();

    gui.EquiptShowcase = gui.AddSection<WidgetEquipmentsShowcase>(Shelf(SECTION::Equipts, "Equipment", "0#5"));
    gui.EquipmentsShowCaseRotatableItem = gui.EquiptShowcase->Turntable();
}

} // namespace

void AddArmouryScreens(GUIManager& gui) {
    gui.AddSection<WidgetEquipments>({SECTION::Equipments, "Armoury", SECTION::Home});
    AddShowcases(gui);
    gui.AddPopup<WidgetWeaponUpgrade>(POPUP::WeaponUpgrade);
    gui.AddPopup<WidgetEquiptUpgrade>(POPUP::EquiptUpgrade);
    gui.AddPopup<WidgetSelectSlot>(POPUP::SelectSlot);
    gui.AddPopup<WidgetBuyAmmo>(POPUP::BuyAmmo);

    gui.AddSection<WidgetHQ>({SECTION::HeadQuarter, "Headquarters", SECTION::Home, CAMERA::Soule});
    gui.AddSubSection<WidgetPlayerEquipts>(SUBSECTION::PlayerEquipments);
    // Kept because the target screen's hurry request, connected in AddStrikeScreens, is carried
    // out by this screen.
    gui.StrikerBotEquipts = gui.AddSubSection<WidgetStrikerBotEquipts>(SUBSECTION::BotEquipments);
    gui.AddPopup<WidgetStrikerBotInfo>(POPUP::StrikerBotInfo);
    gui.AddPopup<WidgetStrikerBotUpgrade>(POPUP::StrikerBotUpgrade);
}

} // namespace redoubt
