#pragma once

#include "screens/armoury/Gear.h"
#include "screens/armoury/GearStats.h"
#include "ui/kit/UpgradeDialog.h"

namespace redoubt {

/// What the next level of some gear brings and costs; buying it is its first level. Its data is "index#title".
class GearUpgradePopup : public MenuWidget {
public:
    void SetData(const std::string& serializedData) override;

    /// Pays in the gear's own currency.
    void btnUpgradeFinal_Click();

protected:
    explicit GearUpgradePopup(GearKind kind) : gear_{kind} {}

    /// Returns the box for the statistics.
    Widget& BuildDialog();
    virtual void ShowStats(int id, int level) = 0;

private:
    UpgradeDialog dialog_;
    Gear gear_;
    int UpgradeCost = 0;
};

/// The upgrade popup of a weapon.
class WidgetWeaponUpgrade final : public GearUpgradePopup {
public:
    WidgetWeaponUpgrade() : GearUpgradePopup(GearKind::Weapon) {}
    void BuildLayout() override;

private:
    void ShowStats(int id, int level) override;

    WeaponStats stats_;
};

/// The upgrade popup of a piece of equipment.
class WidgetEquiptUpgrade final : public GearUpgradePopup {
public:
    WidgetEquiptUpgrade() : GearUpgradePopup(GearKind::Equipment) {}
    void BuildLayout() override;

private:
    void ShowStats(int id, int level) override;

    EquipmentStats stats_;
};

} // namespace redoubt
