#pragma once

#include "screens/armoury/Gear.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Sells packs of rounds or of equipment. Its data is "Weapon#index" or "Equipment#index".
class WidgetBuyAmmo : public MenuWidget {
public:
    /// 1 at the slider's far left, and elsewhere an even number up to 40.
    static int PacksAt(float sliderValue);

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void SliderChanged();
    /// Pays in the gear's own currency.
    void btnSpend_Clicked();

private:
    void BuildSlider(Widget& parent, Anchors edges);

    Ref<Label> lblTitle, lblAmmo;
    Ref<Sprite> icnMain;
    Ref<Slider> sldrMain;
    Ref<Amount> lblPrice;
    /// Empty after data that names no kind of gear: then nothing is sold.
    std::optional<Gear> gear_;
    int AmmoPacksToAdd = 1;
    int total_ = 0;
};

} // namespace redoubt
