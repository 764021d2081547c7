/*
 * Lays out a page of gear categories and marks the weapon tiles with the number of new weapons the
 * player can pay for. BuildLayout makes the tiles and their counters, SetData fetches the range of
 * ids for each weapon class, and UpdateGUIInfo counts again within those ranges. Notifications
 * makes the same count over all weapons, and ShowLowAmmo looks only at the two carried ones;
 * neither needs the page to be built.
 */
#include "screens/armoury/WidgetEquipments.h"

#include "foundation/GameDic.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "screens/armoury/Gear.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/navigation/GUISectionButton.h"

namespace redoubt {
namespace {

struct Category {
    SECTION Section;
    const char* Title;
    const char* Blurb;
    const char* Picture;
};

/// The weapons come first.
constexpr Category kCategories[] = {
    {SECTION::Pistol, "Pistols", "Light and quick to draw", "weapon (2)"},
    {SECTION::Rifle, "Rifles", "At home at any range", "weapon (7)"},
    {SECTION::ShotGun, "Shotguns", "Brutal up close", "weapon (11)"},
    {SECTION::Sniper, "Sniper rifles", "One shot from afar", "weapon (18)"},
    {SECTION::MachineGun, "Machine guns", "Never stop to reload", "weapon (22)"},
    {SECTION::Equipts, "Equipment", "Armour, grenades and more", "equipt (1)"},
};
constexpr int kColumns = 3;

Button& AddTile(Widget& row, int column, const Category& category) {
    Button& tile = kit::BlankButton(row, "btn" + std::string(kSectionNames.NameOf(category.Section)),
                                    Column(column, kColumns), ButtonKind::Tile);
    tile.Owner().Add<GUISectionButton>(category.Section);
    tile.PressedScale = 0.98f;
    // The glow is stretched to fill its area, whatever its own proportions.
    kit::Picture(tile, "Glow", Anchors::Fill(4, 56, 4, 4), "glow", Tone::Outline).KeepAspect = false;
    kit::Picture(tile, "Picture", Anchors::Fill(24, 86, 24, 16), category.Picture);
    kit::Text(tile, "Title", Anchors::BottomBand(36, 40, theme::kPadding), {Type::Heading}, category.Title);
    kit::Text(tile, "Blurb", Anchors::BottomBand(26, 14, theme::kPadding), {Type::Caption, Align::Start, Tone::Quiet},
              category.Blurb);
    return tile;
}

// Both ends are included, and the range is cut to the ids that exist: -1 to 3 looks at 0 to 3.
int AffordableNewWeapons(int first, int last) {
    int count = 0;
    for (int id = std::max(first, 0); id <= last && id < Gear::Count(GearKind::Weapon); ++id) {
        const Gear weapon{GearKind::Weapon, id};
        // Only a weapon still at level 0 counts as new; a later upgrade is passed over even when
        // it is affordable.
        count += weapon.Record().Level == 0 && weapon.CanPayForNextLevel();
    }
    return count;
}

} // namespace

int WidgetEquipments::Notifications() {
    // The last id is included in the count, hence the 1 taken off.
    return AffordableNewWeapons(0, Gear::Count(GearKind::Weapon) - 1);
}

void WidgetEquipments::ShowLowAmmo() {
    for (const int slot : {1, 2}) {
        const std::optional<Gear> weapon = Gear::InSlot(GearKind::Weapon, slot);
        // Less than one pack counts as low: with packs of 30, 29 rounds raise the message and 30
        // do not. An empty slot is skipped, and both slots can raise one.
        if (weapon && weapon->Record().Ammo < weapon->PackSize())
            GUIManager::ShowToast(GameDic::tr(slot == 1 ? Dic::low_prim_ammo : Dic::low_sec_ammo), 0.5f);
    }
}

void WidgetEquipments::BuildLayout() {
    RefreshesEachSecond = true;
    Widget& page = kit::Page(*this);
    Widget& Top1Container = kit::Group(page, "Top1 Container", Cell(0, 1, 2));
    Widget& Top2Container = kit::Group(page, "Top2 Container", Cell(1, 1, 2));
    Animate(Top1Container, {0, 80});
    Animate(Top2Container, {0, 160});

    for (int i = 0; i < std::ssize(kCategories); ++i) {
        // Tiles 0 to 2 fill the first row and 3 to 5 the second, so tile 4 lands in its middle
        // column.
        Button& tile = AddTile(i < kColumns ? Top1Container : Top2Container, i % kColumns, kCategories[i]);
        // Counters go to the first tiles only, which relies on the weapons leading kCategories.
        // The same index then serves kCategories, Notifs and WeaponRanges.
        if (i < kWeaponClasses) Notifs[i] = GUINotification::Build(tile, "Notif");
    }
}

void WidgetEquipments::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Each range is kept as text and taken apart in UpdateGUIInfo.
    for (int i = 0; i < kWeaponClasses; ++i)
        WeaponRanges[i] = GUIManager::Me->FindSectionStruct(kCategories[i].Section)->SerializedData;
}

void WidgetEquipments::UpdateGUIInfo() {
    // Until the data is set there are no ranges to split.
    if (!DataWasSet) return;
    for (int i = 0; i < kWeaponClasses; ++i) {
        // A range is written as first and last id: "0#4" covers five weapons. Both parts must be
        // there, as `at` throws for a missing one.
        const auto ends = Split(WeaponRanges[i], '#');
        Notifs[i]->ShowCount(AffordableNewWeapons(ParseInt(ends.at(0)), ParseInt(ends.at(1))));
    }
}

} // namespace redoubt
