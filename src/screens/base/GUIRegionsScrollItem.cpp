/*
 * Builds a region's card and keeps its look in step with the client record and the screen's
 * selection. `Build` creates the parts once and `UpdateGUIInfo` then only toggles or fades them,
 * so it can run repeatedly. A click goes to the screen's `Select`, and the card holds no selection
 * state of its own.
 */
#include "screens/base/GUIRegionsScrollItem.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "screens/base/RegionPicture.h"
#include "screens/base/WidgetRegions.h"
#include "ui/Spending.h"
#include "ui/kit/Kit.h"

namespace redoubt {

GUIRegionsScrollItem& GUIRegionsScrollItem::Build(Widget& list, Anchors edges, WidgetRegions& screen, int regionID) {
    Button& card = kit::BlankButton(list, Format("btnRegion{0}", regionID), edges, ButtonKind::Tile);
    auto& item = card.Owner().Add<GUIRegionsScrollItem>();
    // Needed by both the click handler and `UpdateGUIInfo`, so neither may run before this is set.
    item.wdgRegions = screen;
    item.RegionID = regionID;

    Widget& frame = kit::Group(card, "Frame", Anchors::Fill(8, 34, 8, 8));
    auto& picture = RegionPicture::Build(frame, "wdgButton", {});
    picture.Show(regionID);
    item.wdgButton = picture;
    const Anchors middle = Anchors::Around(spot::kCenter, Vec2(38));
    item.effUpgrade = GUIUpgradeBotEffect::Build(frame, "effUpgrade");
    item.icnLock = kit::Picture(frame, "icnLock", middle, "icon:lock");
    item.icnHome = kit::Picture(frame, "icnHome", middle, "disc", Tone::Backdrop);
    kit::Picture(*item.icnHome, "Icon", Anchors::Fill(6), "icon:home", Tone::Accent);

    kit::Text(card, "lblRegionID", Anchors::BottomBand(26, 5, 10), {Type::Tag, Align::Center}).Text =
        CommonDB::Regions[regionID].LevelName;
    item.selection_ = kit::Panel(card, "Selection", {}, Surface::Selection);
    item.NotifDescover = GUINotification::Build(card, "NotifDescover");
    card.Clicked.Connect(item, &GUIRegionsScrollItem::btnRegionScrollItem_Clicked);
    return item;
}

void GUIRegionsScrollItem::UpdateGUIInfo() {
    using enum ClientItemCondition;
    const GameClient& client = GameManager::Client;
    // `RegionID` must have an entry in `regions_data`, and the same index must fit
    // `CommonDB::Regions`.
    const ClientItemCondition condition = client.regions_data.at(RegionID).Condition;
    const bool selected = wdgRegions->SelectedRegion() == RegionID;
    wdgButton->Alpha = selected ? 1 : 0.3f;
    SetShown(*selection_, selected);
    SetShown(*effUpgrade, condition == Upgrading);
    SetShown(*icnLock, condition == Locked);
    // `region_id` counts from 1 and `RegionID` from 0: a home `region_id` of 3 marks the card with
    // `RegionID` 2.
    SetShown(*icnHome, RegionID == client.region_id - 1);

    // The badge needs both conditions, and the price is looked up only once `CanDiscover` says
    // yes, since `&&` stops at the first false.
    const bool canDiscover = WidgetRegions::CanDiscover(RegionID) &&
                             spending::CanAfford(Currency::Money, CommonDB::Regions[RegionID].DiscoveryCost);
    canDiscover ? NotifDescover->Show() : NotifDescover->Hide();
}

void GUIRegionsScrollItem::btnRegionScrollItem_Clicked() {
    wdgRegions->Select(RegionID);
}

} // namespace redoubt
