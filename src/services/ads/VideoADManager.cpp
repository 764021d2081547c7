/*
 * Picks the advertising networks for the store's region and drives them through tables of member
 * pointers, so starting, loading, asking and showing work alike for each network. A rewarded
 * request records its reason and id and opens the waiting panel, which calls back for the
 * waterfall, for reloads and finally for the show. A completed view ends in FinalizeAD, which
 * raises the matching signal, closes the panel and counts the finish as an analytics tag.
 */
#include "services/ads/VideoADManager.h"

#include <algorithm>
#include <array>

#include "foundation/GameDic.h"
#include "platform/core/Text.h"
#include "platform/outside/Device.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/GUILoadingAd.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {
namespace {

using Ads = VideoADManager;

/// What the mediation asks of one network.
struct Adapter {
    ADSystem Network;
    void (Ads::*Start)();
    void (Ads::*Load)(); ///< Null for a network that loads by itself.
    bool (*IsReady)();
    void (Ads::*Show)();
};

/// A region's networks, in the order they start.
struct Market {
    std::array<Adapter, 4> Adapters;
    // The placeholders {0} to {3} are filled by position from Adapters, so a change in the order
    // of the networks needs the same change in this text.
    const char* ReloadLine;
};

constexpr Market kIran{
    {{
        {ADSystem::Tapsell, &Ads::InitTapsell, &Ads::LoadTapsellRewardAd, Ads::TapsellAvailable,
         &Ads::ShowTapsellRewardAd},
        {ADSystem::Tapligh, &Ads::InitTapligh, &Ads::LoadTaplighRewardAd, Ads::TaplighAvailable,
         &Ads::ShowTaplighRewardAd},
        {ADSystem::Deema, &Ads::InitDeema, &Ads::LoadDeemaRewardAd, Ads::DeemaAvailable, &Ads::ShowDeemaRewardAd},
        {ADSystem::Rayka, &Ads::InitRayka, &Ads::LoadRaykaRewardAD, Ads::RaykaAvailable, &Ads::ShowRaykaRewardAd},
    }},
    "ReloadALLSystems... Tapsell:{0};Tapligh:{1};Deema:{2};Rayka:{3}",
};

constexpr Market kWorld{
    {{
        {ADSystem::VantraAds, &Ads::InitVantraAds, nullptr, Ads::VantraAdsAvailable, &Ads::ShowVantraRewardAd},
        {ADSystem::AdMob, &Ads::InitAdMob, &Ads::LoadAdMobRewardAd, Ads::AdMobAvailable, &Ads::ShowAdMobRewardAd},
        {ADSystem::ADColony, &Ads::InitADColony, &Ads::LoadADColonyRewardAd, Ads::ADColonyAvailable,
         &Ads::ShowADColonyRewardAd},
        {ADSystem::ChartBoost, &Ads::InitChartBoost, &Ads::LoadChartBoostRewardAd, Ads::ChartBoostAvailable,
         &Ads::ShowChartBoostRewardAd},
    }},
    "ReloadALLSystems... VantraAds:{0};AdMob:{1};AdColony:{2};ChartBoost:{3}",
};

// Without a store, or with a store in any region but Iran, the worldwide networks are used.
const Market& CurrentMarket() {
    return GameDic::Store && GameDic::Store->Region == MarketRegion::Iran ? kIran : kWorld;
}

// Searches both regions, so a network is found even when the current region does not use it.
// ADSystem::None is in neither table and gives null.
const Adapter* FindAdapter(ADSystem system) {
    for (const Market* market : {&kIran, &kWorld})
        for (const Adapter& adapter : market->Adapters)
            if (adapter.Network == system) return &adapter;
    return nullptr;
}

// Rayka is left out on a device whose system text contains API-28. Other networks always pass, and
// so does Rayka when there is no device to ask.
bool RunsOn(ADSystem system, const ServiceSlot<Device>& device) {
    return system != ADSystem::Rayka || !device || !Contains(device->OperatingSystem(), "API-28");
}

// With the reason Gold, the pattern vid_req_{0} names the tag vid_req_Gold, which then goes up by
// 1.
void Count(std::string_view tagPattern, ADReason reason) {
    TarnelAnalytics::AddTag(Format(tagPattern, NameOf(reason)), 1);
}

} // namespace

void VideoADManager::Init() {
    Me = this;
}

void VideoADManager::OnDestroy() {
    // The pending request is static and would outlive this object, so it is cleared here and
    // cannot be paid by a later manager.
    CurReason = ADReason::None;
    CurId = -1;
}

void VideoADManager::InitADSystems() {
    for (const Adapter& adapter : CurrentMarket().Adapters)
        if (RunsOn(adapter.Network, System<Outside>().ThisDevice)) (this->*adapter.Start)();
}

void VideoADManager::ShowRewardVideo(ADReason reason, int id) {
    if (!Me) return;
    // The request is recorded before the panel opens, because a reward is paid from these two
    // fields. A request with the reason None opens no panel but is still counted.
    CurReason = reason;
    CurId = id;
    if (reason != ADReason::None) Me->LoadingAd->Show();
    Count("vid_req_{0}", reason);
}

void VideoADManager::ShowInterstital() {
    if (!Me) return;
    CurReason = ADReason::Interstitial;
    // At most one of these two tests holds. With any other network chosen for interstitials
    // nothing is shown, yet the request is counted.
    if (CommonDB::IntADSystem == ADSystem::ChartBoost) Me->ShowChartBoostInterstitial();
    if (CommonDB::IntADSystem == ADSystem::AdMob) Me->ShowAdMobInterstitial();
    Count("vid_req_{0}", CurReason);
}

void VideoADManager::ReloadALLSystems() {
    if (!Me) return;
    const Market& market = CurrentMarket();
    std::array<bool, 4> ready{};
    // Readiness is sampled for all four networks before the first load starts, so the log line and
    // the choice of what to load rest on the same answers.
    std::ranges::transform(market.Adapters, ready.begin(), [](const Adapter& adapter) { return adapter.IsReady(); });
    TarnelDebug::Log(Format(market.ReloadLine, ready[0], ready[1], ready[2], ready[3]));
    for (size_t i = 0; i < ready.size(); ++i)
        if (const auto load = market.Adapters[i].Load; load && !ready[i]) (*Me.*load)();
}

bool VideoADManager::AnyADSystemAvailable() {
    return std::ranges::any_of(CurrentMarket().Adapters, [](const Adapter& adapter) { return adapter.IsReady(); });
}

const ADSystemData* VideoADManager::ADSystemInfo(ADSystem system) {
    for (const ADSystemData& row : CommonDB::AdSystemKeys)
        if (row.AdSystem == system) return &row;
    return nullptr;
}

bool VideoADManager::IsAvailable(ADSystem system) {
    const Adapter* adapter = FindAdapter(system);
    return adapter && adapter->IsReady();
}

// The database's order is kept and only the unusable networks fall out: in Iran, the list AdMob,
// Tapligh, Tapsell becomes Tapligh, Tapsell. A network listed twice stays twice.
std::vector<ADSystem> VideoADManager::Waterfall() {
    std::vector<ADSystem> networks;
    if (!Me) return networks;
    const auto& here = CurrentMarket().Adapters;
    for (const ADSystem system : CommonDB::ADSystems) {
        const bool served =
            std::ranges::any_of(here, [&](const Adapter& adapter) { return adapter.Network == system; });
        if (served && RunsOn(system, Me->System<Outside>().ThisDevice)) networks.push_back(system);
    }
    return networks;
}

void VideoADManager::ShowRewardAd(ADSystem system) {
    if (const Adapter* adapter = FindAdapter(system)) (this->*adapter->Show)();
}

void VideoADManager::FinalizeAD(ADReason reason, int id) {
    // This range test relies on the enum's order: Gold, Money, Energy, WeaponAmmo and
    // EquipmentAmmo must stay adjacent, and a reason inserted among them would be paid as an item.
    // None and Interstitial raise no signal but still close the panel and are counted.
    if (reason >= ADReason::Gold && reason <= ADReason::EquipmentAmmo) RewardEarned(reason, id);
    if (reason == ADReason::SpinWheel) SpinEarned();
    LoadingAd->Hide();
    Count("vid_finish_{0}", reason);
}

// The flags move as a pair. A load sets Loading and clears Available; SetReady then swaps them, or
// SetIdle clears both, and either one lets the next load begin. A refused call changes neither
// flag.
bool VideoADManager::LoadState::BeginLoad() {
    if (Loading) return false;
    Loading = true;
    Available = false;
    return true;
}

void VideoADManager::LoadState::SetReady() {
    Loading = false;
    Available = true;
}

void VideoADManager::LoadState::SetIdle() {
    Loading = false;
    Available = false;
}

} // namespace redoubt
