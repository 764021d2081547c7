#pragma once

#include <vector>

#include "foundation/database/ItemRows.h"
#include "screens/armoury/Gear.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// What the player carries into a strike. Each slot opens the showcase of what it holds.
class WidgetPlayerEquipts : public MenuWidget {
public:
    /// `id` counts in the equipment for WeaponCat::Equipments, and else in the weapons. Below 0 it is an empty slot.
    static void GotoCategory(WeaponCat category, int id);

    void BuildLayout() override;
    void UpdateGUIInfo() override;

    void btnKevlar_Clicked();

private:
    struct Slot {
        GearKind Kind;
        int Number;
        Ref<Sprite> Picture, icnInfAmmo;
        Ref<Label> lblAmmo;
    };

    void AddSlot(Widget& parent, std::string name, Anchors edges, GearKind kind, int number);
    void BuildArmour(Widget& parent, Anchors edges);

    std::vector<Slot> slots_;
    Ref<Label> lblKevlarPercent;
    Ref<ProgressBar> prgKevlar;
};

} // namespace redoubt
