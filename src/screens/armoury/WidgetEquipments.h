#pragma once

#include <array>

#include "ui/elements/Badges.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The armoury's first page: a tile for each class of weapon, and one for the equipment.
class WidgetEquipments : public MenuWidget {
public:
    /// The weapons that the player lacks and could buy now.
    static int Notifications();
    /// A toast for the first carried weapon that has less than a pack of rounds.
    static void ShowLowAmmo();

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

private:
    static constexpr int kWeaponClasses = 5;

    std::array<Ref<GUINotification>, kWeaponClasses> Notifs;
    /// Each is "first#last".
    std::array<std::string, kWeaponClasses> WeaponRanges;
};

} // namespace redoubt
