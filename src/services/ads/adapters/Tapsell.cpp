/*
 * Requests and shows Tapsell's rewarded videos. Each request carries its own set of outcomes: an
 * available ad is kept in TapsellResult for showing, and the others set the state back to idle.
 * The reward comes separately, through the listener that InitTapsell registers once.
 */
#include "platform/outside/ads/TapsellNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

constexpr std::string_view kFailure = "KVX## Unable to Tapsell : ";

} // namespace

void VideoADManager::InitTapsell() {
    Guarded(kFailure, [this] {
        tapsellLoadingAd = false;
        TapsellNetwork& network = *System<Outside>().Tapsell;
        network.Initialize(KeysOf(ADSystem::Tapsell).Key);
        network.SetRewardListener(Callback(*this, [this](bool completed, bool rewarded) {
            // Payment needs both flags: a video that completed without a reward, or the reverse,
            // pays nothing.
            if (!completed || !rewarded) return;
            tapsell_.SetIdle();
            PayPendingRequest();
        }));
    });
}

void VideoADManager::LoadTapsellRewardAd() {
    if (!tapsell_.BeginLoad()) return;
    TapsellOutcomes outcomes;
    outcomes.AdAvailable = Callback(*this, [this](const TapsellAd& ad) {
        tapsell_.SetReady();
        // The ad must be kept, because ShowAd takes this object and not the placement.
        TapsellResult = ad;
        TarnelDebug::Log("Tapsell: onAdAvailable");
    });
    outcomes.NoAdAvailable = Callback(*this, [this] {
        tapsell_.SetIdle();
        TarnelDebug::Log("Tapsell: No Ad Available");
    });
    outcomes.Error = Callback(*this, [this] { tapsell_.SetIdle(); });
    outcomes.NoNetwork = Callback(*this, [this](const std::string& zoneId) {
        tapsell_.SetIdle();
        Log::Info("No Network: " + zoneId);
    });
    outcomes.Expiring = Callback(*this, [this] {
        tapsell_.SetIdle();
        Log::Info("Expiring");
    });
    // The outcomes are filled in before this point, since they travel with the request.
    Guarded(kFailure, [&] {
        System<Outside>().Tapsell->RequestAd(KeysOf(ADSystem::Tapsell).RewardVideo, /*cached=*/false, outcomes);
    });
}

bool VideoADManager::TapsellAvailable() {
    return Me && Me->tapsellAvailable;
}

void VideoADManager::ShowTapsellRewardAd() {
    constexpr TapsellShowOptions kOptions{
        .BackDisabled = true, .ImmersiveMode = false, .LockedToLandscape = true, .ShowDialog = true};
    tapsellAvailable = false;
    // Throws inside the guard while no request has yet delivered an ad.
    Guarded(kFailure, [&] { System<Outside>().Tapsell->ShowAd(Required(TapsellResult, "loaded video"), kOptions); });
}

} // namespace redoubt
