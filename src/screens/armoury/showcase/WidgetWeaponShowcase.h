#pragma once

#include "screens/armoury/GearStats.h"
#include "screens/armoury/showcase/GearShowcase.h"

namespace redoubt {

/// The weapons of one class. It serves all five weapon sections.
class WidgetWeaponShowcase final : public GearShowcase {
public:
    WidgetWeaponShowcase() : GearShowcase(GearKind::Weapon) {}

    int& CurrentWeaponIndex = currentIndex_;

private:
    void BuildDetails(Widget& stats, Widget& actions) override;
    GearScrollItem& AddItem(Object& card) override;
    std::string ModelOfCurrent() const override;
    void ShowDetails(int level) override;

    WeaponStats stats_;
};

} // namespace redoubt
