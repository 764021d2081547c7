/*
 * Lays out the loadout panel and turns a click on it into a jump to a showcase section. AddSlot
 * stores each slot's widgets in slots_, and UpdateGUIInfo walks that list to draw what the slots
 * hold at that moment. Slot clicks go through GotoCategory, which names the item to open as
 * "#index". The armour stands apart: it has no slot, and its click sets the showcase's index
 * directly.
 */
#include "screens/armoury/squad/WidgetPlayerEquipts.h"

#include "battle/hangar/SouleCamera.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "screens/armoury/showcase/WidgetEquipmentsShowcase.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

/// What an empty weapon slot offers.
constexpr int kFirstRifle = 5;

// A category without a case of its own opens the rifle section.
SECTION SectionOf(WeaponCat category) {
    switch (category) {
    case WeaponCat::Pistols: return SECTION::Pistol;
    case WeaponCat::Shotguns: return SECTION::ShotGun;
    case WeaponCat::Snipers: return SECTION::Sniper;
    case WeaponCat::MachGuns: return SECTION::MachineGun;
    case WeaponCat::OthEquipt: return SECTION::Equipts;
    default: return SECTION::Rifle;
    }
}

} // namespace

void WidgetPlayerEquipts::BuildLayout() {
    Sprite& panel = kit::SidePanel(*this, SouleCamera::kPanelWidth);
    Stack rows(Stack::From::Top, theme::kMargin, 8);
    kit::Text(panel, "Title", rows.Next(44), {Type::Heading}, "Your loadout");
    AddSlot(panel, "btnPrmWeapon", rows.Next(108), GearKind::Weapon, 1);
    AddSlot(panel, "btnSecWeapon", rows.Next(108), GearKind::Weapon, 2);
    Widget& equipment = kit::Group(panel, "Equipment", rows.Next(108));
    AddSlot(equipment, "btnPrimEquipt", Column(0, 2, 8), GearKind::Equipment, 1);
    AddSlot(equipment, "btnSecEquipt", Column(1, 2, 8), GearKind::Equipment, 2);
    BuildArmour(panel, rows.Rest());
}

void WidgetPlayerEquipts::AddSlot(Widget& parent, std::string name, Anchors edges, GearKind kind, int number) {
    const bool weapon = kind == GearKind::Weapon;
    Button& button = kit::BlankButton(parent, std::move(name), edges, ButtonKind::Plain);
    // The captures are copies, since the parameters are gone by the time of a click. The slot is
    // looked up at the click and not here, so the jump follows later changes of gear. An empty
    // slot passes -1.
    button.Clicked.Connect([=] {
        const std::optional<Gear> held = Gear::InSlot(kind, number);
        GotoCategory(weapon ? WeaponCat::Weapons : WeaponCat::Equipments, held ? held->Id : -1);
    });

    // The reference points into slots_, and a later emplace_back may move the elements. Use it
    // only within this call, and don't capture it in the click handler.
    Slot& slot = slots_.emplace_back(Slot{kind, number});
    slot.Picture = kit::Picture(button, "Picture", Anchors::Fill(12, weapon ? 22 : 12, weapon ? 12 : 44, 8), "");
    const Anchors line = Anchors::BottomBand(26, 6, 16);
    if (weapon)
        kit::Text(button, "Caption", line, {Type::Caption, Align::Left, Tone::Quiet},
                  number == 1 ? "Primary" : "Secondary");
    slot.lblAmmo = kit::Outlined(kit::Text(button, "lblAmmo", line, {Type::Value, Align::Right}));
    slot.icnInfAmmo = kit::Picture(button, "icnInfAmmo", Anchors::At(spot::kBottomRight, {28, 28}, {-16, 5}),
                                   "icon:all_inclusive", Tone::Text);
}

// The armour takes the height the slots leave over. It has no entry in slots_, so UpdateGUIInfo
// refreshes its label and bar after the loop.
void WidgetPlayerEquipts::BuildArmour(Widget& parent, Anchors edges) {
    Button& button = kit::BlankButton(parent, "btnKevlar", edges, ButtonKind::Plain);
    button.Clicked.Connect(*this, &WidgetPlayerEquipts::btnKevlar_Clicked);
    kit::Picture(button, "Picture", Anchors::LeftBand(64, 12, 8), "equipt (1)");
    Widget& charge = kit::Group(button, "Charge", Anchors::Fill(88, 16, 16, 10));
    kit::Text(charge, "Caption", Anchors::TopBand(32), {Type::Caption, Align::Start, Tone::Quiet}, "Armour");
    lblKevlarPercent = kit::Text(charge, "lblKevlarPercent", Anchors::TopBand(32), {Type::Value, Align::End});
    prgKevlar = kit::Bar(charge, "prgKevlar", Anchors::BottomBand(10, 2));
}

void WidgetPlayerEquipts::UpdateGUIInfo() {
    for (const Slot& slot : slots_) {
        const std::optional<Gear> held = Gear::InSlot(slot.Kind, slot.Number);
        const int ammo = held ? held->Record().Ammo : 0;
        // Only a weapon can count as unlimited. Equipment shows its number however large it is.
        const bool weapon = slot.Kind == GearKind::Weapon, unlimited = weapon && ammo > Gear::kUnlimitedAmmo;
        slot.Picture->SpriteName = Gear::PictureOfSlot(slot.Kind, slot.Number);
        // With 30 left, a weapon reads "30" and a piece of equipment "X 30". An empty slot is
        // formatted as 0, but its label is then hidden.
        slot.lblAmmo->Text = Format(weapon ? "{0:N0}" : "X {0:N0}", ammo);
        SetShown(*slot.lblAmmo, held && !unlimited);
        SetShown(*slot.icnInfAmmo, unlimited);
    }
    lblKevlarPercent->Text = Format("{0:N0}%", GameManager::Client.kevlar_percent);
    prgKevlar->SetRatio(GameManager::Client.kevlar_percent, 100);
}

// A negative id is dealt with before the weapon table is read, since it is no valid index. It
// leads to the frag piece for equipment and to kFirstRifle for weapons. A held weapon with id 12
// opens the section of its own category with "#12".
void WidgetPlayerEquipts::GotoCategory(WeaponCat category, int id) {
    if (category == WeaponCat::Equipments)
        GUIManager::GoToSection(SECTION::Equipts, Format("#{0}", id < 0 ? int{EquiptData::kFrag} : id));
    else if (id < 0)
        GUIManager::GoToSection(SECTION::Rifle, Format("#{0}", kFirstRifle));
    else
        GUIManager::GoToSection(SectionOf(CommonDB::Weapons[id].Category), Format("#{0}", id));
}

void WidgetPlayerEquipts::btnKevlar_Clicked() {
    // Set before the jump, which carries no data here, so that this index decides which piece is
    // shown.
    GUIManager::Me->EquiptShowcase->CurrentEquiptIndex = EquiptData::kArmour;
    GUIManager::GoToSection(SECTION::Equipts);
}

} // namespace redoubt
