#pragma once

#include <array>

#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class GUIRegionsScrollItem;
class RegionPicture;

/// Discovering the regions, and moving the base between them. Regions count from 0 here, and from 1 in the record.
class WidgetRegions : public MenuWidget {
public:
    static constexpr int kRegionCount = 5;

    /// Only the region after the unbroken run of discovered ones, and never the first, which every player has.
    static bool CanDiscover(int regionID);
    /// 1 when the player has the money for the region that can be discovered now.
    static int Notifications();

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    int SelectedRegion() const { return selected_; }
    void Select(int regionID);

    void btnActive_Clicked();
    void btnHurry_Clicked();
    /// Keeps the present layout, stores every tower, and loads the other region.
    void SetRegionActive(int newRegionId);

private:
    void BuildView();
    void BuildPanel();
    /// Needs the tables, and so waits for the first opening.
    void BuildItems();
    void Discover();

    Ref<Label> lblRegionName, lblActiveButton, lblDiscoveringTime;
    std::array<Ref<Label>, 3> lblAdvantages;
    Ref<RegionPicture> RegionTexture;
    Ref<Widget> icnCurrentlyActive, row_;
    Ref<Button> btnActiveButton, btnHurry;
    Ref<Amount> lblDiscoveryMoneyAmount, lblHurryGoldAmount;
    std::array<Ref<GUIRegionsScrollItem>, kRegionCount> ScrollItems;
    int selected_ = 0;
};

} // namespace redoubt
