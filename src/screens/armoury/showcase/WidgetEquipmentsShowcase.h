#pragma once

#include "screens/armoury/GearStats.h"
#include "screens/armoury/showcase/GearShowcase.h"

namespace redoubt {

/// The equipment. The body armour is always worn, and has a charge in place of a stock.
class WidgetEquipmentsShowcase final : public GearShowcase {
public:
    WidgetEquipmentsShowcase() : GearShowcase(GearKind::Equipment) {}

    /// Set it before opening the section to choose the armour, which the data cannot name.
    int& CurrentEquiptIndex = currentIndex_;

    void btnCharge_Clicked();

private:
    void BuildDetails(Widget& stats, Widget& actions) override;
    GearScrollItem& AddItem(Object& card) override;
    std::string ModelOfCurrent() const override;
    void ShowDetails(int level) override;
    std::optional<int> AskedFor() const override;
    void ShowCharge();

    EquipmentStats stats_;
    Ref<Button> btnCharge;
    Ref<Amount> lblChargeCost;
    Ref<Widget> lblCharge;
    Ref<Object> ChargeEffect;
};

} // namespace redoubt
