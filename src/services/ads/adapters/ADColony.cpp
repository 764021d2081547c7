/*
 * Connects the ADColony network to the mediation. The handlers keep the latest filled video in
 * ADColonyVideo, whose presence is what ADColonyAvailable reports, and showing passes that video
 * back to the network. A granted reward empties it and pays the latest request.
 */
#include "platform/outside/ads/ADColonyNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

constexpr std::string_view kLoadFailure = "KVX## Unable to LoadADColonyRewardAd : ";

} // namespace

void VideoADManager::InitADColony() {
    using Text = const std::string&;
    ADColonyHandlers handlers;
    handlers.RequestFailed = [](Text zoneId) { TarnelDebug::Log("AD Colony Failed to Load AD :" + zoneId); };
    handlers.RequestFilled = Callback(*this, [this](const ADColonyAd& ad) { ADColonyVideo = ad; });
    // An expiring video leads to a new request for its own zone, and the stored one is overwritten
    // when that request is filled.
    handlers.Expiring = Callback(*this, [this](const ADColonyAd& ad) { RequestADColonyAd(ad.ZoneId); });
    handlers.RewardGranted = Callback(*this, [this](Text, bool /*success*/, Text, int) {
        // The spent video goes first, so listeners to the payment already find this network not
        // ready. The next ReloadALLSystems then loads another.
        ADColonyVideo.reset();
        PayPendingRequest();
    });
    Guarded("KVX## Unable to InitADColony : ", [&] {
        const ADColonyOptions options{.Landscape = true,
                                      .ConsentRequired = true,
                                      .TestMode = TestADUnits,
                                      .ConsentString = HasConsent() ? "1" : "0"};
        ADColonyNetwork& network = *System<Outside>().ADColony;
        const ADSystemData& keys = KeysOf(ADSystem::ADColony);
        network.Configure(keys.Key, options, keys.RewardVideo);
        network.SetHandlers(handlers);
    });
}

void VideoADManager::LoadADColonyRewardAd() {
    Guarded(kLoadFailure, [this] {
        const std::string& zoneId = KeysOf(ADSystem::ADColony).RewardVideo;
        TarnelDebug::Log("Loading AdColony Reward Ad :" + zoneId);
        RequestADColonyAd(zoneId);
    });
}

// The expiry handler comes here without passing through LoadADColonyRewardAd, so the request
// carries its own guard.
void VideoADManager::RequestADColonyAd(const std::string& zoneId) {
    Guarded(kLoadFailure, [&] { System<Outside>().ADColony->RequestAd(zoneId); });
}

bool VideoADManager::ADColonyAvailable() {
    return Me && Me->ADColonyVideo;
}

void VideoADManager::ShowADColonyRewardAd() {
    Guarded("KVX## Unable to ShowADColonyRewardAd : ",
            [this] { System<Outside>().ADColony->ShowAd(Required(ADColonyVideo, "loaded video")); });
}

} // namespace redoubt
