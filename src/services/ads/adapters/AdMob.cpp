/*
 * Connects AdMob's rewarded video and interstitial to the mediation. InitAdMob picks the ids,
 * starts the network, keeps pointers to the two ad objects and sets their handlers. After that,
 * closing an ad loads its successor, and the reward event pays the latest request.
 * ReloadALLSystems asks for the rewarded video while none is ready; the first interstitial is
 * loaded by InitAdMob, and only when the database chooses AdMob for interstitials.
 */
#include "platform/outside/ads/AdMobNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

AdMobIds DatabaseIds() {
    const ADSystemData& keys = KeysOf(ADSystem::AdMob);
    return {.App = keys.Key, .RewardedUnit = keys.RewardVideo, .InterstitialUnit = keys.Interstitial};
}

/// A handler for an event that is only logged.
std::function<void()> Logging(VideoADManager& manager, const char* line) {
    // The line is captured as a pointer and not copied, so its text must outlive the handler; the
    // string literals passed in this file do.
    return HandedOver(manager, [line] { TarnelDebug::Log(line); });
}

} // namespace

void VideoADManager::InitAdMob() {
    Guarded("Tarnel## Unable to InitAdMob : ", [this] {
        AdMobNetwork& network = *System<Outside>().AdMob;
        // With TestADUnits set, all three ids come from the network's test set and the database
        // row is not read.
        const AdMobIds ids = TestADUnits ? network.TestIds() : DatabaseIds();
        adMobAppId = ids.App;
        adMobRewUnitId = ids.RewardedUnit;
        adMobIntUnitId = ids.InterstitialUnit;
        network.Initialize(adMobAppId);

        // Each pointer is stored before its set-up call, which dereferences it unchecked. If an
        // earlier step throws, the pointer stays null and AdMobAvailable answers false.
        AdMobVideo = &network.RewardedVideo();
        SetUpAdMobVideo();
        AdMobBannerFull = &network.CreateInterstitial(adMobIntUnitId);
        SetUpAdMobInterstitial();
        // The load comes last because it needs the interstitial to exist, and its handlers to be
        // in place to hear the outcome.
        if (CommonDB::IntADSystem == ADSystem::AdMob) LoadAdMobInterstitial();
    });
}

void VideoADManager::SetUpAdMobVideo() {
    AdMobHandlers handlers;
    handlers.Loaded = Logging(*this, "HandleRewardBasedVideoLoaded event received");
    handlers.Opening = Logging(*this, "HandleRewardBasedVideoOpened event received");
    handlers.LeavingApplication = Logging(*this, "HandleRewardBasedVideoLeftApplication event received");
    // A failed load is logged and not repeated here; the next ReloadALLSystems that finds the
    // video not ready asks again.
    handlers.FailedToLoad = HandedOver(*this, [this](const std::string& message) {
        TarnelDebug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
        TarnelDebug::Log(adMobRewUnitId);
    });
    // Closing only loads the next video. Payment hangs on the Rewarded event alone, so a video
    // closed without that event pays nothing.
    handlers.Closed = HandedOver(*this, [this] {
        TarnelDebug::Log("HandleRewardBasedVideoClosed event received");
        LoadAdMobRewardAd();
    });
    AdMobVideo->SetHandlers(handlers);

    AdMobRewardHandlers rewardHandlers;
    rewardHandlers.Started = Logging(*this, "HandleRewardBasedVideoStarted event received");
    rewardHandlers.Rewarded = HandedOver(*this, [this](double amount, const std::string& type) {
        TarnelDebug::Log(Format("HandleRewardBasedVideoRewarded event received for {0} {1}", amount, type));
        PayPendingRequest();
    });
    AdMobVideo->SetRewardHandlers(rewardHandlers);
}

void VideoADManager::SetUpAdMobInterstitial() {
    AdMobHandlers handlers;
    handlers.Loaded = Logging(*this, "HandleAdLoaded event received");
    handlers.Opening = Logging(*this, "HandleAdOpened event received");
    handlers.LeavingApplication = Logging(*this, "HandleAdLeavingApplication event received");
    handlers.FailedToLoad = HandedOver(*this, [](const std::string& message) {
        TarnelDebug::Log("HandleFailedToReceiveAd event received with message: " + message);
    });
    handlers.Closed = HandedOver(*this, [this] {
        TarnelDebug::Log("HandleAdClosed event received");
        LoadAdMobInterstitial();
    });
    AdMobBannerFull->SetHandlers(handlers);
}

// The result is filled only once the request is complete, so a failure on the way gives an empty
// optional and never a request that lacks its consent setting.
std::optional<AdMobRequest> VideoADManager::MakeRequest() {
    std::optional<AdMobRequest> made;
    Guarded("Tarnel## Unable to MakeRequest : ", [&] {
        AdMobRequest request = System<Outside>().AdMob->NewRequest();
        // The extra npa=1 asks AdMob for non-personalized ads; with consent the key is left out
        // altogether.
        if (!HasConsent()) request.Extras["npa"] = "1";
        made = std::move(request);
    });
    return made;
}

void VideoADManager::LoadAdMobRewardAd() {
    Guarded("Tarnel## Unable to LoadAdMobRewardAd : ", [this] {
        const auto request = MakeRequest();
        Required(AdMobVideo, "rewarded video").Load(Required(request, "request"), adMobRewUnitId);
    });
}

void VideoADManager::LoadAdMobInterstitial() {
    Guarded("Tarnel## Unable to LoadAdMobInterstitial : ", [this] {
        const auto request = MakeRequest();
        Required(AdMobBannerFull, "interstitial").Load(Required(request, "request"));
    });
}

bool VideoADManager::AdMobAvailable() {
    return AskReady("Tarnel## Unable to AdMobAvailable : ",
                    [](VideoADManager& ads) { return ads.AdMobVideo && ads.AdMobVideo->IsLoaded(); });
}

void VideoADManager::ShowAdMobRewardAd() {
    Guarded("Tarnel## Unable to ShowAdMobRewardAd : ", [this] { Required(AdMobVideo, "rewarded video").Show(); });
}

void VideoADManager::ShowAdMobInterstitial() {
    Guarded("Tarnel## Unable to ShowAdMobInterstitial : ", [this] {
        AdMobInterstitial& interstitial = Required(AdMobBannerFull, "interstitial");
        // There is no waiting panel for interstitials: one that has not finished loading is passed
        // over without a message.
        if (interstitial.IsLoaded()) interstitial.Show();
    });
}

} // namespace redoubt
