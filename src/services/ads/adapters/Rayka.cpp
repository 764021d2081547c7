/*
 * Loads and shows Rayka's rewarded videos. InitRayka must come first, since it stores the plug-in
 * pointer that loading and showing require. The results come back through a listener, which posts
 * them to the main thread, where they change the state and pay for a completed video.
 */
#include "platform/outside/ads/RaykaNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

constexpr std::string_view kFailure = "KVX## Unable to RaykaAD : ";

} // namespace

/// Rayka's listener. It hands each callback from the network's thread to the main one.
class RaykaCallBacks final : public RaykaListener {
public:
    explicit RaykaCallBacks(HandOver& mainThread) : mainThread_(mainThread) {}

    void onVideoFail() override {
        Post([](VideoADManager& ads) { ads.rayka_.SetIdle(); });
    }

    void onVideoReady() override {
        Post([](VideoADManager& ads) {
            ads.rayka_.SetReady();
            TarnelDebug::Log("Rayka AD Ready");
        });
    }

    void onVideoResult(bool completed) override {
        // The flag is captured by value, because this call has returned by the time the handler
        // runs.
        Post([completed](VideoADManager& ads) {
            ads.rayka_.SetIdle();
            TarnelDebug::Log(Format("Rayka AD Result:{0}", completed));
            if (completed) ads.PayPendingRequest();
        });
    }

private:
    void Post(const std::function<void(VideoADManager&)>& handler) {
        // The handler is copied into the posted call, as the caller's temporary is gone by then.
        // The manager is looked up only when the call runs, so one destroyed in between is
        // skipped.
        mainThread_.Post([handler] {
            if (VideoADManager::Me) handler(*VideoADManager::Me);
        });
    }

    // Must outlive the listener, which the network owns.
    HandOver& mainThread_;
};

void VideoADManager::InitRayka() {
    Guarded(kFailure, [this] {
        raykaLoadingAd = false;
        RaykaAD = &*System<Outside>().Rayka;
        RaykaAD->Initialize(std::make_unique<RaykaCallBacks>(GetWorld().MainThread));
    });
}

void VideoADManager::LoadRaykaRewardAD() {
    // When BeginLoad refuses, no request goes out.
    if (!rayka_.BeginLoad()) return;
    Guarded(kFailure, [this] { Required(RaykaAD, "plug-in").CacheVideo(KeysOf(ADSystem::Rayka).RewardVideo); });
}

bool VideoADManager::RaykaAvailable() {
    return Me && Me->raykaAvailable;
}

void VideoADManager::ShowRaykaRewardAd() {
    // Cleared before the call, so the same video is not offered again while it plays.
    raykaAvailable = false;
    TarnelDebug::Log("Show Rayka Ad");
    Guarded(kFailure, [this] { Required(RaykaAD, "plug-in").ShowVideo(KeysOf(ADSystem::Rayka).RewardVideo); });
}

} // namespace redoubt
