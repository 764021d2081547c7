/*
 * Connects the ad manager to ChartBoost, for rewarded videos and for interstitials. InitChartBoost
 * creates the network and registers the handlers, after which the load methods cache ads and the
 * show methods play them. Both load methods pass the consent on first. A completed video pays the
 * pending request, while a closed interstitial starts the load of the next one.
 */
#include "platform/outside/ads/ChartBoostNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

// Loading, the ready test and showing must name the same location, or the test would ask about an
// ad that was never cached.
constexpr ChartBoostLocation kLocation = ChartBoostLocation::HomeScreen;

/// Comes before every load, so that a change of mind counts at once.
void PassOnConsent(ChartBoostNetwork& network) {
    network.SetDataUseConsent(HasConsent() ? ChartBoostConsent::YesBehavioral : ChartBoostConsent::NoBehavioral);
}

} // namespace

void VideoADManager::InitChartBoost() {
    TarnelDebug::Log("Initializing ChartBoost...");
    ChartBoostHandlers handlers;
    handlers.RewardedVideoFailedToLoad = [] { TarnelDebug::Log("ChartBoost Failed to Load Rewarded AD"); };
    // A completion that reports a reward of 0 pays nothing; any positive amount pays the one
    // pending request, whatever its size.
    handlers.RewardedVideoCompleted = Callback(*this, [this](ChartBoostLocation, int reward) {
        if (reward > 0) PayPendingRequest();
    });
    handlers.InterstitialClosed = Callback(*this, [this] { LoadChartBoostInterstitial(); });
    Guarded("Tarnel## Unable to InitChartBoost : ", [&] {
        ChartBoostNetwork& network = *System<Outside>().ChartBoost;
        const ADSystemData& keys = KeysOf(ADSystem::ChartBoost);
        // The row's RewardVideo field carries the app signature here. No placement is needed from
        // the row, since the location is fixed.
        network.Create(keys.Key, /*appSignature=*/keys.RewardVideo);
        // The handlers go in before the first load, so that its outcome finds them in place.
        network.SetHandlers(handlers);
        // Later interstitials follow from InterstitialClosed, so this first load is what starts
        // the chain.
        if (CommonDB::IntADSystem == ADSystem::ChartBoost) LoadChartBoostInterstitial();
    });
}

void VideoADManager::LoadChartBoostRewardAd() {
    TarnelDebug::Log("Loading Chartboost AD...");
    Guarded("Tarnel## Unable to LoadChartBoostRewardAd : ", [this] {
        ChartBoostNetwork& network = *System<Outside>().ChartBoost;
        PassOnConsent(network);
        network.CacheRewardedVideo(kLocation);
    });
}

void VideoADManager::LoadChartBoostInterstitial() {
    Guarded("Tarnel## Unable to LoadChartBoostInterstitial : ", [this] {
        ChartBoostNetwork& network = *System<Outside>().ChartBoost;
        PassOnConsent(network);
        network.CacheInterstitial(kLocation);
    });
}

bool VideoADManager::ChartBoostAvailable() {
    // Asks the network itself each time, so no ready flag is kept for ChartBoost here.
    return AskReady("Tarnel## Unable to ChartBoostAvailable : ",
                    [](VideoADManager& ads) { return ads.System<Outside>().ChartBoost->HasRewardedVideo(kLocation); });
}

void VideoADManager::ShowChartBoostRewardAd() {
    TarnelDebug::Log("Showing Chartboost AD...");
    Guarded("Tarnel## Unable to ShowChartBoostRewardAd : ",
            [this] { System<Outside>().ChartBoost->ShowRewardedVideo(kLocation); });
}

void VideoADManager::ShowChartBoostInterstitial() {
    TarnelDebug::Log("Showing Chartboost Interstitial...");
    Guarded("Tarnel## Unable to ShowChartBoostInterstitial : ",
            [this] { System<Outside>().ChartBoost->ShowInterstitial(kLocation); });
}

} // namespace redoubt
