/*
 * Loads and shows Tapligh's rewarded videos. InitTapligh starts the network and then registers
 * four listeners, which lead to the On... methods at the end. OnAdReady marks a video as ready,
 * and the other three set the state back to idle. Payment hangs on OnRewardReady alone.
 */
#include "foundation/EnumNames.h"
#include "platform/core/Parse.h"
#include "platform/outside/ads/TaplighNetwork.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {

using namespace adapter;

namespace {

constexpr std::string_view kFailure = "KVX## Unable to Tapligh : ";
// Used for load errors as well as for show results, so a failed load is logged under the same
// OnAdResult heading.
constexpr std::string_view kResultLine = "Tapligh OnAdResult :{0}";

// One text for each of the 11 results. They must stay in the order of the enumerators, or the log
// would name the wrong result.
constexpr EnumNames<TaplighResult, 11> kResultTexts{{"NO INTERNET ACSSES", "BAD TOKEN USED", "NO AD READY",
                                                     "INTERNAL ERROR", "TOKEN EXPIRED", "AD CLICKED", "AD IMAGE CLOSED",
                                                     "AD VIDEO CLOSED AFTER FULL VIEW", "AD VIDEO CLOSED ON VIEW",
                                                     "SKIP AND CLICKED", "SKIP AND CLOSED"}};

} // namespace

void VideoADManager::InitTapligh() {
    using Text = const std::string&;
    Guarded(kFailure, [this] {
        taplighLoadingAd = false;
        TaplighNetwork& network = *System<Outside>().Tapligh;
        network.Initialize(KeysOf(ADSystem::Tapligh).Key, /*testMode=*/false);
        network.SetListeners({
            .AdResult = Callback(*this, [this](TaplighResult result, Text) { OnAdResult(result); }),
            .RewardReady = Callback(*this, [this](Text reward) { OnRewardReady(reward); }),
            .LoadReady = Callback(*this, [this](Text, Text) { OnAdReady(); }),
            .LoadError = Callback(*this, [this](Text, Text errorName) { OnLoadError(errorName); }),
        });
    });
}

void VideoADManager::LoadTaplighRewardAd() {
    // Returns without a request when BeginLoad refuses.
    if (!tapligh_.BeginLoad()) return;
    Guarded(kFailure, [this] { System<Outside>().Tapligh->LoadAd(KeysOf(ADSystem::Tapligh).RewardVideo); });
}

bool VideoADManager::TaplighAvailable() {
    return Me && Me->taplighAvailable;
}

void VideoADManager::ShowTaplighRewardAd() {
    // Cleared here rather than in a listener, so that TaplighAvailable answers false from the
    // moment of the request.
    taplighAvailable = false;
    TarnelDebug::Log("Show Tapligh Ad");
    Guarded(kFailure, [this] { System<Outside>().Tapligh->ShowAd(KeysOf(ADSystem::Tapligh).RewardVideo); });
}

void VideoADManager::OnAdReady() {
    TarnelDebug::Log("Tapligh AD Ready");
    tapligh_.SetReady();
}

void VideoADManager::OnLoadError(const std::string& errorName) {
    tapligh_.SetIdle();
    TarnelDebug::Log(Format(kResultLine, errorName));
}

void VideoADManager::OnRewardReady(const std::string& reward) {
    tapligh_.SetIdle();
    TarnelDebug::Log(reward);
    TarnelDebug::Log("Tapligh Reward Ready");
    // The reward arrives as text. "5" pays the pending request once, not five times, and "0" pays
    // nothing. The guard keeps a failure in parsing or paying from reaching the network.
    Guarded(kFailure, [&] {
        if (ParseInt(reward) > 0) PayPendingRequest();
    });
}

// Pays nothing, even for a video viewed to its end. It sets the same idle state as OnRewardReady,
// so the two may come in either order.
void VideoADManager::OnAdResult(TaplighResult result) {
    tapligh_.SetIdle();
    TarnelDebug::Log(Format(kResultLine, kResultTexts.NameOf(result)));
}

} // namespace redoubt
