/*
 * Lets the player look at the regions, discover the next one for money, and move the base. SetData
 * builds the row of items once and selects the home region; Select and the button handlers then
 * lead to UpdateGUIInfo, which redraws everything from the record and the tables. Conditions are
 * read through PlayersRegion, because a discovery ends by the clock and the record has to catch up
 * first. Discover pays and then hands over to SetRegionActive, which swaps the layout and reloads
 * the base.
 */
#include "screens/base/WidgetRegions.h"

#include "battle/base/DefendTower.h"
#include "battle/base/SavedLayouts.h"
#include "battle/base/SpecialTower.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/scene/World.h"
#include "screens/base/GUIRegionsScrollItem.h"
#include "screens/base/RegionPicture.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {
namespace {

using enum ClientItemCondition;

/// Also ends a discovery whose time has come.
const ClientRegion& PlayersRegion(int regionID) {
    CommonDB::RegionUpdateCondition(GameManager::Client, regionID, GameManager::CurrentTimeRough());
    return GameManager::Client.regions_data.at(regionID);
}

bool IsHome(int regionID) {
    // The record counts from 1: a region_id of 3 is region 2 here.
    return regionID == GameManager::Client.region_id - 1;
}

} // namespace

bool WidgetRegions::CanDiscover(int regionID) {
    // If the last region of the run is 1, only region 2 passes, and only while it is still locked.
    return regionID > 0 && PlayersRegion(regionID).Condition == Locked &&
           regionID == CommonDB::LastRegion(GameManager::Client, GameManager::CurrentTimeRough()) + 1;
}

int WidgetRegions::Notifications() {
    for (int id = 0; id < kRegionCount; ++id)
        if (CanDiscover(id) && spending::CanAfford(Currency::Money, CommonDB::Regions[id].DiscoveryCost)) return 1;
    return 0;
}

void WidgetRegions::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    if (!ScrollItems.front()) BuildItems();
    // The clamp keeps the selection inside the arrays: a region_id of 0 selects region 0, and one
    // of 9 selects region 4.
    Select(Clamp(GameManager::Client.region_id, 1, kRegionCount) - 1);
}

void WidgetRegions::Select(int regionID) {
    selected_ = regionID;
    UpdateGUIInfo();
}

void WidgetRegions::UpdateGUIInfo() {
    // The items are null until SetData has built them, so an earlier call must not reach the loop.
    if (!DataWasSet) return;
    for (int id = 0; id < kRegionCount; ++id) {
        // Called for its effect alone: the condition is brought up to date before the item is
        // drawn.
        PlayersRegion(id);
        ScrollItems[id]->UpdateGUIInfo();
    }
    const RegionData& row = CommonDB::Regions[selected_];
    lblRegionName->Text = row.LevelName;
    RegionTexture->Show(selected_);
    lblAdvantages[0]->Text = row.Adv1;
    lblAdvantages[1]->Text = row.Adv2;
    lblAdvantages[2]->Text = row.Adv3;

    // The base moves in as soon as a discovery begins, so the home region may have a timer too.
    const ClientRegion& region = PlayersRegion(selected_);
    const bool discovering = region.Condition == Upgrading;
    // A locked region shows its price on the button. The home region is excepted and keeps the
    // plain caption on a disabled button.
    const bool forSale = region.Condition == Locked && !IsHome(selected_);
    SetShown(*icnCurrentlyActive, IsHome(selected_));
    SetShown(*btnActiveButton, !discovering);
    btnActiveButton->Interactable = !IsHome(selected_);
    SetShown(*lblActiveButton, !forSale);
    SetShown(*lblDiscoveryMoneyAmount, forSale);
    lblDiscoveryMoneyAmount->SetPrice(Currency::Money, row.DiscoveryCost);

    SetShown(*btnHurry, discovering);
    SetShown(*lblDiscoveringTime, discovering);
    lblDiscoveringTime->Text = GUIManager::TimeToString(region.LastTime - GameManager::CurrentTimeRough());
    lblHurryGoldAmount->Set(spending::HurryPrice(region.LastTime));
}

void WidgetRegions::btnActive_Clicked() {
    // This is a copy, so a change that Discover makes to the record cannot make the second test
    // true and move the base twice. During a discovery neither branch runs.
    const ClientItemCondition condition = PlayersRegion(selected_).Condition;
    if (condition == Locked) Discover();
    if (condition == Ready) SetRegionActive(selected_);
}

void WidgetRegions::Discover() {
    const RegionData& row = CommonDB::Regions[selected_];
    if (!CanDiscover(selected_))
        return GUIManager::ShowToast(Format(GameDic::tr(Dic::region_must_unlock_b4), row.LevelName));
    if (!spending::CheckBalance(Currency::Money, row.DiscoveryCost)) return;
    PacketManager::RegionDiscover(selected_);
    System<Audio>().Play(AudioClip{"purchase"}, GameManager::Me->GUIVolume);
    spending::ShowOutcome();
    SetRegionActive(selected_);
}

void WidgetRegions::btnHurry_Clicked() {
    const ClientRegion& region = PlayersRegion(selected_);
    if (region.Condition == Upgrading)
        spending::AskToHurry(Dic::hurry_region_title, Dic::hurry_region_content, region.LastTime, "RegionHurry",
                             selected_ + 1);
    UpdateGUIInfo();
}

void WidgetRegions::SetRegionActive(int newRegionId) {
    if (IsHome(newRegionId)) return GUIManager::ShowToast(GameDic::tr(Dic::region_is_already_active));
    GameClient& client = GameManager::Client;
    // The layout has to be saved before the region number changes and the towers are stored, since
    // both overwrite what is being left.
    SaveRegionLayout(System<Preferences>(), client);
    GameManager::UsrChangedRegion = true;
    client.region_id = newRegionId + 1;
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers) tower->MoveToInventory();
    // The default position depends on the region, so this loop needs the new region_id, counted
    // from 1.
    for (const Ref<SpecialTower>& special : GameManager::SpecialTowers)
        special->GridToPosition(special->DefaultPosition(client.region_id));
    GUIManager::GoToSection(SECTION::LoadMainBase, "Home");
}

} // namespace redoubt
