/*
 * Imitates eight ad networks without any real service behind them. Each fake implements its
 * network's interface and writes the calls it gets as short texts into Calls, while Fill, NoFill
 * and Finish let a test play the network's side through the callbacks the adapter handed over.
 * Those callbacks must have been given before a test answers. With Failing set, the recorded calls
 * and the readiness checks throw.
 */
#include "services/FakeNetworks.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Format.h"
#include "platform/outside/Outside.h"
#include "platform/outside/ads/ADColonyNetwork.h"
#include "platform/outside/ads/AdMobNetwork.h"
#include "platform/outside/ads/ChartBoostNetwork.h"
#include "platform/outside/ads/DeemaNetwork.h"
#include "platform/outside/ads/RaykaNetwork.h"
#include "platform/outside/ads/TaplighNetwork.h"
#include "platform/outside/ads/TapsellNetwork.h"
#include "platform/outside/ads/VantraNetwork.h"

namespace redoubt {
namespace {

using Text = const std::string&;

// Delivers an ad with its own id, and reports the end of a video through a listener that is
// separate from the outcomes of a request.
struct Tapsell : FakeNetwork, TapsellNetwork {
    void Initialize(Text key) override { Record("start " + key); }
    void SetRewardListener(std::function<void(bool, bool)> given) override { listener = given; }
    void RequestAd(Text zone, bool cached, TapsellOutcomes given) override {
        Record(Format("load {0} cached={1}", zone, cached));
        outcomes = given;
    }
    void ShowAd(const TapsellAd& ad, const TapsellShowOptions&) override { Record("show " + ad.ZoneId); }

    // The id differs from any zone, so "show delivered" proves that the adapter shows the ad it
    // was given.
    void Fill() override { outcomes.AdAvailable({"delivered"}); }
    void NoFill() override { outcomes.NoAdAvailable(); }
    void Finish(bool watched) override { listener(watched, true); }

    std::function<void(bool, bool)> listener;
    TapsellOutcomes outcomes;
};

// Reports the end of a video in two ways, as a result and as a reward in text form.
struct Tapligh : FakeNetwork, TaplighNetwork {
    void Initialize(Text token, bool test) override { Record(Format("start {0} test={1}", token, test)); }
    void SetListeners(TaplighListeners given) override { listeners = given; }
    void LoadAd(Text unit) override { Record("load " + unit); }
    void ShowAd(Text unit) override { Record("show " + unit); }

    void Fill() override { listeners.LoadReady("", ""); }
    void NoFill() override { listeners.LoadError("", "NoAd"); }
    void Finish(bool watched) override {
        // An unwatched video gives a number without a named result, so the adapter also meets a
        // value it does not know.
        listeners.AdResult(watched ? TaplighResult::VideoClosedAfterFullView : TaplighResult(99), "");
        // A reward that is not a number comes first and must neither pay nor disturb the one that
        // follows. After it, "5" goes with a watched video and "0" with an unwatched one.
        listeners.RewardReady("not a number");
        listeners.RewardReady(watched ? "5" : "0");
    }

    TaplighListeners listeners;
};

// Is network and video ad in one object, so BuildVideo can return the fake itself and both kinds
// of calls land in one list.
struct Deema : FakeNetwork, DeemaNetwork, DeemaVideoAd {
    DeemaVideoAd& BuildVideo(Text placement, DeemaCallbacks given, bool autoplay) override {
        Record(Format("start {0} autoplay={1}", placement, autoplay));
        callbacks = given;
        return *this;
    }
    // Recorded as a load, because on this network Show requests the video and Play starts it. The
    // tests can then count loads the same way for each network.
    void Show() override { Record("load"); }
    void Play() override { Record("show"); }

    void Fill() override { callbacks.Ready(); }
    void NoFill() override { callbacks.Error("no fill"); }
    void Finish(bool watched) override { callbacks.Complete(watched); }

    DeemaCallbacks callbacks;
};

struct Rayka : FakeNetwork, RaykaNetwork {
    // Takes over the listener. It is null until this call, so a test may answer only after the
    // start.
    void Initialize(std::unique_ptr<RaykaListener> given) override {
        Record("start");
        listener = std::move(given);
    }
    void CacheVideo(Text zone) override { Record("load " + zone); }
    void ShowVideo(Text zone) override { Record("show " + zone); }

    void Fill() override { listener->onVideoReady(); }
    void NoFill() override { listener->onVideoFail(); }
    void Finish(bool watched) override { listener->onVideoResult(watched); }

    std::unique_ptr<RaykaListener> listener;
};

// Is also its own rewarded video, while the interstitial is a separate object that does nothing.
struct AdMob : FakeNetwork, AdMobNetwork, AdMobRewardedVideo {
    // Reports that it is not loaded and ignores its calls, since the tests follow rewarded videos
    // only.
    struct Interstitial : AdMobInterstitial {
        void SetHandlers(AdMobHandlers) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
        void Load(const AdMobRequest&) override {}
    };

    // These would show up in the recorded calls if an adapter used them in place of the configured
    // ids.
    AdMobIds TestIds() const override { return {"test-app", "test-video", "test-full"}; }
    void Initialize(Text app) override { Record("start " + app); }
    AdMobRequest NewRequest() override { return {}; }
    AdMobRewardedVideo& RewardedVideo() override { return *this; }
    AdMobInterstitial& CreateInterstitial(Text unit) override {
        Record("interstitial " + unit);
        return interstitial;
    }
    void SetHandlers(AdMobHandlers given) override { handlers = given; }
    void SetRewardHandlers(AdMobRewardHandlers given) override { reward = given; }
    void Load(const AdMobRequest& request, Text unit) override {
        // Adds the extra only when the request carries it: "load video npa=1" without consent and
        // "load video" with it.
        Record("load " + unit + (request.Extras.contains("npa") ? " npa=" + request.Extras.at("npa") : ""));
    }
    // Leaves no record, as it may be asked at any time, but still fails on demand.
    bool IsLoaded() const override {
        ThrowIfFailing();
        return loaded;
    }
    void Show() override { Record("show"); }

    void Fill() override {
        // Set before the callback, so that a handler that asks at once finds the video loaded.
        loaded = true;
        handlers.Loaded();
    }
    void NoFill() override { handlers.FailedToLoad("no fill"); }
    void Finish(bool watched) override {
        loaded = false;
        // The reward comes before the closing. An unwatched video only closes.
        if (watched) reward.Rewarded(1, "coins");
        handlers.Closed();
    }

    Interstitial interstitial;
    AdMobHandlers handlers;
    AdMobRewardHandlers reward;
    // Atomic, because this fake answers on another thread while the game's thread may ask whether
    // a video is loaded.
    std::atomic<bool> loaded = false;
};

struct Vantra : FakeNetwork, VantraNetwork {
    // Throws when the data has no "consent" entry, so an adapter that leaves it out fails the
    // test.
    void SetMetaData(const VantraMetaData& data) override { Record(data.Name + " " + data.Entries.at("consent")); }
    void Initialize(Text game) override { Record("start " + game); }
    // The adapter learns of a video by asking here; Fill only sets the flag and calls nothing
    // back.
    bool IsReady() const override {
        ThrowIfFailing();
        return ready;
    }
    void Show(Text placement, std::function<void(VantraShowResult)> given) override {
        Record("show " + placement);
        // Handed over with each show, so Finish may only follow a Show.
        result = given;
    }

    void Fill() override { ready = true; }
    // Nothing to report: the network just stays unready.
    void NoFill() override {}
    void Finish(bool watched) override {
        ready = false;
        result(watched ? VantraShowResult::Finished : VantraShowResult::Failed);
    }

    std::function<void(VantraShowResult)> result;
    bool ready = false;
};

// Mixes both styles: a filled video is found by asking, while a failed load and the end of a video
// are reported by handlers.
struct ChartBoost : FakeNetwork, ChartBoostNetwork {
    void Create(Text app, Text signature) override { Record("start " + app + " " + signature); }
    void SetHandlers(ChartBoostHandlers given) override { handlers = given; }
    void SetDataUseConsent(ChartBoostConsent consent) override {
        Record(Format("behavioral={0}", consent == ChartBoostConsent::YesBehavioral));
    }
    void CacheRewardedVideo(ChartBoostLocation) override { Record("load"); }
    bool HasRewardedVideo(ChartBoostLocation location) const override {
        ThrowIfFailing();
        // A video counts only for the home screen, so asking for any other location finds none.
        return cached && location == ChartBoostLocation::HomeScreen;
    }
    void ShowRewardedVideo(ChartBoostLocation) override { Record("show"); }
    void CacheInterstitial(ChartBoostLocation) override {}
    void ShowInterstitial(ChartBoostLocation) override {}

    void Fill() override { cached = true; }
    void NoFill() override { handlers.RewardedVideoFailedToLoad(); }
    void Finish(bool watched) override {
        cached = false;
        // An unwatched video is reported as completed too, with a reward of 0, so the adapter has
        // to look at the amount.
        handlers.RewardedVideoCompleted(ChartBoostLocation::HomeScreen, watched ? 1 : 0);
    }

    ChartBoostHandlers handlers;
    bool cached = false;
};

// Gets its consent as text in the options of the start, and hands out an ad with its own id as
// Tapsell does.
struct ADColony : FakeNetwork, ADColonyNetwork {
    void Configure(Text app, const ADColonyOptions& options, Text zone) override {
        Record(Format("start {0} {1} consent={2} test={3}", app, zone, options.ConsentString, options.TestMode));
    }
    void SetHandlers(ADColonyHandlers given) override { handlers = given; }
    void RequestAd(Text zone) override { Record("load " + zone); }
    void ShowAd(const ADColonyAd& ad) override { Record("show " + ad.ZoneId); }

    void Fill() override { handlers.RequestFilled({"delivered"}); }
    void NoFill() override { handlers.RequestFailed("video"); }
    void Finish(bool watched) override {
        // Success is false even for a watched video, and the tests still expect payment, so the
        // adapter must go by the call itself. An unwatched video ends without any call.
        if (watched) handlers.RewardGranted("video", /*success=*/false, "coins", 1);
    }

    ADColonyHandlers handlers;
};

// Creates a fake and plugs it into its slot. The returned pointer shares ownership with the one
// given to the slot, so a test can go on reading the calls.
template <class Fake, class Service>
std::shared_ptr<FakeNetwork> Connect(ServiceSlot<Service>& slot, bool ownThread = false) {
    const auto fake = std::make_shared<Fake>();
    fake->AnswersOnItsOwnThread = ownThread;
    slot.Connect(fake);
    return fake;
}

} // namespace

// Counts by the beginning of the text, so "load" finds both "load" and "load video npa=1".
int FakeNetwork::Count(std::string_view callPrefix) const {
    return std::ranges::count_if(Calls, [&](Text call) { return call.starts_with(callPrefix); });
}

void FakeNetwork::Record(std::string call) {
    // Comes first, so a call that fails leaves no trace in Calls.
    ThrowIfFailing();
    Calls.push_back(std::move(call));
}

void FakeNetwork::ThrowIfFailing() const {
    // The tests look for this text at the end of the log line.
    if (Failing) throw std::runtime_error("broken");
}

// Makes a new set of fakes on each call and returns them by network. Those connected with true
// answer on a thread of their own, as the tests read from AnswersOnItsOwnThread.
FakeNetworks ConnectFakeNetworks(Outside& outside) {
    return {
        {ADSystem::Tapsell, Connect<Tapsell>(outside.Tapsell)},
        {ADSystem::Tapligh, Connect<Tapligh>(outside.Tapligh)},
        {ADSystem::Deema, Connect<Deema>(outside.Deema, true)},
        {ADSystem::Rayka, Connect<Rayka>(outside.Rayka, true)},
        {ADSystem::AdMob, Connect<AdMob>(outside.AdMob, true)},
        {ADSystem::VantraAds, Connect<Vantra>(outside.VantraAds)},
        {ADSystem::ChartBoost, Connect<ChartBoost>(outside.ChartBoost)},
        {ADSystem::ADColony, Connect<ADColony>(outside.ADColony)},
    };
}

} // namespace redoubt
