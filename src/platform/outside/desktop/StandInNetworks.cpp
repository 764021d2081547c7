/*
 * Plays the advertising networks on a desktop, each by translating its own interface to an
 * AdStock. A network is started, loads after a short delay, and shows through the one placeholder
 * player that they all share; the outcome then goes back in that network's own terms. Deema, Rayka
 * and AdMob answer through OnAnotherThread, the others directly from the frame's update.
 * ConnectStandInNetworks creates them and hands them to Outside.
 */
#include "platform/outside/desktop/StandInNetworks.h"

#include <utility>

#include "platform/outside/Outside.h"
#include "platform/outside/ads/ADColonyNetwork.h"
#include "platform/outside/ads/AdMobNetwork.h"
#include "platform/outside/ads/ChartBoostNetwork.h"
#include "platform/outside/ads/DeemaNetwork.h"
#include "platform/outside/ads/RaykaNetwork.h"
#include "platform/outside/ads/TaplighNetwork.h"
#include "platform/outside/ads/TapsellNetwork.h"
#include "platform/outside/ads/VantraNetwork.h"
#include "platform/outside/desktop/AdStock.h"
#include "platform/outside/desktop/Delivery.h"

namespace redoubt {
namespace {

using Text = const std::string&;

class Tapsell final : public TapsellNetwork {
public:
    explicit Tapsell(StandIns& standIns) : stock_(standIns, {"Tapsell"}) {}

    void Initialize(Text) override { stock_.Start(); }
    void SetRewardListener(std::function<void(bool, bool)> listener) override { listener_ = std::move(listener); }
    void RequestAd(Text zoneId, bool, TapsellOutcomes outcomes) override {
        // Captures copies of the zone and the outcomes, because the answer comes after this call
        // has returned. A request made while another is loading is not answered separately.
        stock_.Load([=] { outcomes.AdAvailable({zoneId}); });
    }
    void ShowAd(const TapsellAd&, const TapsellShowOptions&) override {
        // The second flag says that the advertisement was a rewarded one, not that it was earned:
        // closing early gives (false, true).
        stock_.Show([this](bool watched) { listener_(watched, true); });
    }

private:
    AdStock stock_;
    std::function<void(bool, bool)> listener_;
};

class Tapligh final : public TaplighNetwork {
public:
    explicit Tapligh(StandIns& standIns) : stock_(standIns, {"Tapligh"}) {}

    void Initialize(Text, bool) override { stock_.Start(); }
    void SetListeners(TaplighListeners listeners) override { listeners_ = std::move(listeners); }
    void LoadAd(Text unitCode) override {
        // The listeners are read when the load finishes, so they must be set by then, not
        // necessarily before LoadAd.
        stock_.Load([this, unitCode] { listeners_.LoadReady(unitCode, ""); });
    }
    void ShowAd(Text) override {
        stock_.Show([this](bool watched) {
            using enum TaplighResult;
            listeners_.AdResult(watched ? VideoClosedAfterFullView : VideoClosedOnView, "");
            // Follows the result, so a full view gives two calls and an early close one.
            if (watched) listeners_.RewardReady("1");
        });
    }

private:
    AdStock stock_;
    TaplighListeners listeners_;
};

class Deema final : public DeemaNetwork, DeemaVideoAd {
public:
    explicit Deema(StandIns& standIns) : stock_(standIns, {"Deema"}) {}

    // Returns the same object for every placement, so building a second video replaces the
    // callbacks and the autoplay choice of the first. Starting the stock here stands in for an
    // initialisation, which this interface lacks.
    DeemaVideoAd& BuildVideo(Text, DeemaCallbacks callbacks, bool autoplay) override {
        stock_.Start();
        callbacks_ = std::move(callbacks);
        autoplay_ = autoplay;
        return *this;
    }

private:
    void Show() override {
        stock_.Load([this] {
            OnAnotherThread(callbacks_.Ready);
            // Autoplay is used up by the first load. Otherwise the load that follows each view
            // would play the next video unasked.
            if (std::exchange(autoplay_, false)) Play();
        });
    }
    void Play() override {
        stock_.Show([this](bool watched) {
            // The callback has returned before this lambda goes on, so borrowing watched by
            // reference holds.
            OnAnotherThread([&] { callbacks_.Complete(watched); });
            // Prepares the next video. The stock was emptied when this one began, so Play throws
            // until that load is done.
            Show();
        });
    }

    AdStock stock_;
    DeemaCallbacks callbacks_;
    bool autoplay_ = false;
};

class Rayka final : public RaykaNetwork {
public:
    explicit Rayka(StandIns& standIns) : stock_(standIns, {"Rayka"}) {}

    void Initialize(std::unique_ptr<RaykaListener> listener) override {
        stock_.Start();
        // The client owns the listener from here on, and both methods below call it without a
        // check, so Initialize must come first.
        listener_ = std::move(listener);
    }
    void CacheVideo(Text) override {
        stock_.Load([this] { OnAnotherThread([this] { listener_->onVideoReady(); }); });
    }
    void ShowVideo(Text) override {
        // An early close is reported as a result of false, not as onVideoFail.
        stock_.Show([this](bool watched) { OnAnotherThread([&] { listener_->onVideoResult(watched); }); });
    }

private:
    AdStock stock_;
    std::unique_ptr<RaykaListener> listener_;
};

/// Serves as either kind of AdMob advertisement.
class AdMobUnit final : public AdMobRewardedVideo, public AdMobInterstitial {
public:
    AdMobUnit(StandIns& standIns, bool rewarded) : stock_(standIns, {"AdMob", rewarded}) {}

    void Start() { stock_.Start(); }
    void SetHandlers(AdMobHandlers handlers) override { handlers_ = std::move(handlers); }
    void SetRewardHandlers(AdMobRewardHandlers handlers) override { reward_ = std::move(handlers); }
    // The unit's id plays no part; both forms of Load fill the same stock.
    void Load(const AdMobRequest& request, Text) override { Load(request); }
    void Load(const AdMobRequest&) override {
        stock_.Load([this] { OnAnotherThread(handlers_.Loaded); });
    }
    bool IsLoaded() const override { return stock_.IsLoaded(); }
    void Show() override {
        stock_.Show([this](bool watched) {
            // An interstitial is given no reward handlers, hence the test. The reward is paid
            // before Closed, so whoever handles Closed already knows whether it was earned.
            if (watched && reward_.Rewarded) OnAnotherThread([this] { reward_.Rewarded(1, "reward"); });
            OnAnotherThread(handlers_.Closed);
        });
        // Reached only if Show did not throw, so Opening is not reported for an advertisement that
        // was never loaded. It still precedes Closed, because the player ends an advertisement in
        // a later call.
        OnAnotherThread(handlers_.Opening);
        if (reward_.Started) OnAnotherThread(reward_.Started);
    }

private:
    AdStock stock_;
    AdMobHandlers handlers_;
    AdMobRewardHandlers reward_;
};

class AdMob final : public AdMobNetwork {
public:
    // Two units, so a loaded video and a loaded interstitial do not displace each other.
    explicit AdMob(StandIns& standIns) : video_(standIns, true), interstitial_(standIns, false) {}

    AdMobIds TestIds() const override { return {"test-app", "test-rewarded", "test-interstitial"}; }
    void Initialize(Text) override {
        video_.Start();
        interstitial_.Start();
    }
    AdMobRequest NewRequest() override { return {}; }
    AdMobRewardedVideo& RewardedVideo() override { return video_; }
    // Hands out the same unit each time, so handlers set on a later interstitial replace those of
    // an earlier one.
    AdMobInterstitial& CreateInterstitial(Text) override { return interstitial_; }

private:
    AdMobUnit video_, interstitial_;
};

class Vantra final : public VantraNetwork {
public:
    explicit Vantra(StandIns& standIns) : stock_(standIns, {"VantraAds"}) {}

    void SetMetaData(const VantraMetaData&) override {}
    void Initialize(Text) override {
        stock_.Start();
        // This network has no load call of its own, so the first load begins here and later ones
        // at the end of each show.
        stock_.Load();
    }
    bool IsReady() const override { return stock_.IsLoaded(); }
    void Show(Text, std::function<void(VantraShowResult)> result) override {
        stock_.Show([this, result](bool watched) {
            // Begins before the result is passed on, so a failing callback cannot prevent it.
            // IsReady stays false during the callback, as the load takes 0.4 seconds.
            stock_.Load();
            result(watched ? VantraShowResult::Finished : VantraShowResult::Skipped);
        });
    }

private:
    AdStock stock_;
};

class ChartBoost final : public ChartBoostNetwork {
public:
    explicit ChartBoost(StandIns& standIns)
        : video_(standIns, {"ChartBoost"}), interstitial_(standIns, {.Network = "ChartBoost", .Rewarded = false}) {}

    void Create(Text, Text) override {
        video_.Start();
        interstitial_.Start();
    }
    void SetHandlers(ChartBoostHandlers handlers) override { handlers_ = std::move(handlers); }
    void SetDataUseConsent(ChartBoostConsent) override {}

    void CacheRewardedVideo(ChartBoostLocation) override { video_.Load(); }
    bool HasRewardedVideo(ChartBoostLocation) const override { return video_.IsLoaded(); }
    void ShowRewardedVideo(ChartBoostLocation location) override {
        video_.Show([this, location](bool watched) {
            // A video closed early reports nothing at all, so the caller cannot count on an answer
            // to every show.
            if (watched) handlers_.RewardedVideoCompleted(location, 1);
        });
    }

    void CacheInterstitial(ChartBoostLocation) override { interstitial_.Load(); }
    void ShowInterstitial(ChartBoostLocation) override {
        // Does nothing when no interstitial is loaded, whereas ShowRewardedVideo throws in that
        // case.
        if (interstitial_.IsLoaded()) interstitial_.Show([this](bool) { handlers_.InterstitialClosed(); });
    }

private:
    AdStock video_, interstitial_;
    ChartBoostHandlers handlers_;
};

class ADColony final : public ADColonyNetwork {
public:
    explicit ADColony(StandIns& standIns) : stock_(standIns, {"ADColony"}) {}

    void Configure(Text, const ADColonyOptions&, Text) override { stock_.Start(); }
    void SetHandlers(ADColonyHandlers handlers) override { handlers_ = std::move(handlers); }
    void RequestAd(Text zoneId) override {
        // The delivered advertisement carries the requested zone, which ShowAd later passes back
        // with the reward.
        stock_.Load([this, zoneId] { handlers_.RequestFilled({zoneId}); });
    }
    void ShowAd(const ADColonyAd& ad) override {
        // Holds a copy of the advertisement, because the caller's reference need not last until
        // the show ends.
        stock_.Show([this, ad](bool watched) {
            // The game holds an ad until it pays, so one that was left early expires and is replaced.
            if (watched)
                handlers_.RewardGranted(ad.ZoneId, true, "reward", 1);
            else
                handlers_.Expiring(ad);
        });
    }

private:
    AdStock stock_;
    ADColonyHandlers handlers_;
};

} // namespace

// Each client keeps a reference to standIns through its stock, so standIns must outlive them all.
void ConnectStandInNetworks(Outside& outside, StandIns& standIns) {
    outside.Tapsell.Connect(std::make_shared<Tapsell>(standIns));
    outside.Tapligh.Connect(std::make_shared<Tapligh>(standIns));
    outside.Deema.Connect(std::make_shared<Deema>(standIns));
    outside.Rayka.Connect(std::make_shared<Rayka>(standIns));
    outside.AdMob.Connect(std::make_shared<AdMob>(standIns));
    outside.VantraAds.Connect(std::make_shared<Vantra>(standIns));
    outside.ChartBoost.Connect(std::make_shared<ChartBoost>(standIns));
    outside.ADColony.Connect(std::make_shared<ADColony>(standIns));
}

} // namespace redoubt
