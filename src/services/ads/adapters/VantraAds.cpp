/*
 * Shows Vantra's rewarded videos. The adapter has no load step of its own and keeps no state: it
 * asks the network whether a video is ready and hands it a callback with each show.
 * HandleVantraADsShowResult then pays, or tells the player of a failure.
 */
#include "foundation/EnumNames.h"
#include "foundation/GameDic.h"
#include "platform/outside/ads/VantraNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

constexpr EnumNames<VantraShowResult, 3> kResultNames{{"Failed", "Skipped", "Finished"}};

} // namespace

void VideoADManager::InitVantraAds() {
    Guarded("Tarnel## Unable to InitVantraAds : ", [this] {
        VantraNetwork& network = *System<Outside>().VantraAds;
        // Consent goes in before Initialize, so the network has it from the start. It is sent only
        // here, not before each video.
        network.SetMetaData({"gdpr", {{"consent", HasConsent() ? "true" : "false"}}});
        network.Initialize(KeysOf(ADSystem::VantraAds).Key);
    });
}

bool VideoADManager::VantraAdsAvailable() {
    return AskReady("Tarnel## Unable to VantraAdsAvailable : ",
                    [](VideoADManager& ads) { return ads.System<Outside>().VantraAds->IsReady(); });
}

void VideoADManager::ShowVantraRewardAd() {
    Guarded("Tarnel## Unable to ShowVantraRewardAd : ", [this] {
        const auto done = Callback(*this, [this](VantraShowResult result) { HandleVantraADsShowResult(result); });
        System<Outside>().VantraAds->Show(KeysOf(ADSystem::VantraAds).RewardVideo, done);
    });
}

// A skipped video gets neither a payment nor a toast, only the log line.
void VideoADManager::HandleVantraADsShowResult(VantraShowResult result) {
    if (result == VantraShowResult::Failed) ToastWanted(GameDic::tr(Dic::no_connection), kToastSeconds);
    if (result == VantraShowResult::Finished) PayPendingRequest();
    TarnelDebug::Log(Format("VantraAds Finished: {0}", kResultNames.NameOf(result)));
}

} // namespace redoubt
