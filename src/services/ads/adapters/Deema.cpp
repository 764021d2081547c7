/*
 * Plays Deema's rewarded videos through one video object, built at start-up and kept in
 * DeemaVideo. The network's callbacks arrive on its own thread, and HandedOver moves them to the
 * main one, where they set the state and pay the pending request.
 */
#include "platform/outside/ads/DeemaNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

constexpr std::string_view kFailure = "KVX## Unable to Deema : ";

void LogCallback(const std::string& event) {
    TarnelDebug::Log("DeemaSDKLog–> OnVantraCallback -> " + event);
}

} // namespace

void VideoADManager::InitDeema() {
    deemaLoadingAd = false;
    DeemaCallbacks callbacks;
    // The state goes idle however the video ended, but only a completed one pays.
    callbacks.Complete = HandedOver(*this, [this](bool completed) {
        deema_.SetIdle();
        if (completed) PayPendingRequest();
        LogCallback(Format("OnComplete status : {0}", completed));
    });
    callbacks.Error = HandedOver(*this, [this](const std::string& message) {
        deema_.SetIdle();
        LogCallback("OnError: " + message);
    });
    callbacks.Ready = HandedOver(*this, [this] {
        deema_.SetReady();
        LogCallback("OnReady");
    });
    Guarded(kFailure, [&] {
        const std::string& placement = KeysOf(ADSystem::Deema).RewardVideo;
        // With autoplay off, playing is left to ShowDeemaRewardAd.
        DeemaVideo = &System<Outside>().Deema->BuildVideo(placement, callbacks, /*autoplay=*/false);
        DeemaVideo->Show();
    });
}

bool VideoADManager::DeemaAvailable() {
    return Me && Me->deemaAvailable;
}

void VideoADManager::ShowDeemaRewardAd() {
    // Withdrawn before playing, so that DeemaAvailable stops offering this video at once.
    deemaAvailable = false;
    TarnelDebug::Log("Playing Deema AD");
    // Throws inside the guard when InitDeema failed before it stored the video.
    Guarded(kFailure, [this] { Required(DeemaVideo, "prepared video").Play(); });
}

} // namespace redoubt
