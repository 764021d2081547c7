/*
 * Waits for a rewarded video by walking a list of networks. Show resets the request, switches the
 * object on and takes the first network. Update moves on when the current one has used up its
 * delay, asks for its video once it reports ready, and closes the panel when the list runs out or
 * a video has evidently played.
 */
#include "services/ads/GUILoadingAd.h"

#include <algorithm>

#include "foundation/GameDic.h"
#include "services/ads/adapters/AdapterSupport.h"

namespace redoubt {
namespace {

/// Game time stands still under a full-screen advertisement. Once the calendar is this many seconds ahead of it, the
/// player has had their video and waits for nothing more.
constexpr double kLongestPause = 5;

} // namespace

void GUILoadingAd::Show() {
    showingAd = false;
    askedToShow_.clear();
    Owner().SetActive(true);
    CheckedADSystems = 0;
    waterfall_ = VideoADManager::Waterfall();
    MaxADSystems = static_cast<int>(waterfall_.size());
    CheckADSystems();
}

void GUILoadingAd::Hide() {
    Owner().SetActive(false);
}

void GUILoadingAd::CheckADSystems() {
    ShowTime = Time().Exact;
    ShowTimeUnscaled = Time().Calendar();
    CurAdSystem = ADSystem::None;
    // The clock has restarted and the current network is None by now, so even an empty list waits
    // out one delay before Update gives up.
    if (CheckedADSystems >= std::ssize(waterfall_)) return;

    CurAdSystem = waterfall_[CheckedADSystems++];
    TarnelDebug::Log(std::string(NameOf(CurAdSystem)));
    VideoADManager::ReloadALLSystems();
}

void GUILoadingAd::Update() {
    const double elapsed = Time().Exact - ShowTime;
    // Calendar time less game time is how long the game stood still: 32 seconds against 2 gives
    // 30, over the limit of 5, so a panel that has started a video closes.
    const double paused = Time().Calendar() - ShowTimeUnscaled - elapsed;

    if (elapsed > CommonDB::ADSystemDelay) {
        if (CheckedADSystems >= MaxADSystems || CommonDB::ExclusiveAd) return GiveUp();
        CheckADSystems();
    }
    if (showingAd && paused > kLongestPause) Hide();
    if (!VideoADManager::Me) return Hide();
    ShowVideoIfReady();
}

void GUILoadingAd::GiveUp() {
    if (const auto ads = VideoADManager::Me)
        ads->ToastWanted(GameDic::tr(Dic::ad_not_available), adapter::kToastSeconds);
    Hide();
}

void GUILoadingAd::ShowVideoIfReady() {
    if (std::ranges::count(askedToShow_, CurAdSystem) > 0 || !VideoADManager::IsAvailable(CurAdSystem)) return;
    askedToShow_.push_back(CurAdSystem);
    StartShowingAd();
    VideoADManager::Me->ShowRewardAd(CurAdSystem);
}

} // namespace redoubt
