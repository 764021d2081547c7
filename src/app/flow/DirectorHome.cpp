/*
 * Completes the arrival at the home base, at the start of a run and after each later load of it.
 * Director's watching code calls MainBaseLoadingIsDone once both the level and the hangar have
 * loaded, which the steps here depend on. It resumes the tutorial, returns the world to build
 * mode, lays out the base and only then opens the section that the player was heading for.
 */
#include "app/flow/Director.h"
#include "app/flow/Pickups.h"
#include "app/tutorial/GUITutorial.h"
#include "battle/base/BaseObject.h"
#include "battle/base/SavedLayouts.h"
#include "battle/bots/cover/StrikeCoverManager.h"
#include "battle/flow/WidgetLoadBase.h"
#include "battle/hangar/SouleManager.h"
#include "battle/level/LevelManager.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/render/Screen.h"
#include "screens/armoury/squad/WidgetHQ.h"
#include "screens/home/WidgetSplashScreen.h"
#include "screens/social/WidgetDefendLogs.h"
#include "services/TarnelAnalytics.h"
#include "ui/GUIManager.h"
#include "ui/top/GUITop.h"

namespace redoubt {
namespace {

SECTION SectionFor(MAINBASE_MODE mode) {
    if (mode == MAINBASE_MODE::AttackInit) return SECTION::AttackInit;
    return mode == MAINBASE_MODE::AttackSearch ? SECTION::AttackSearch : SECTION::Home;
}

// Both codes are lowered, so "Spring" counts as used when "spring" is stored. The code "none"
// means that there is no gift.
bool HasUnusedGift() {
    // A redeemed code is stored in lower case.
    const std::string code = ToLower(CommonDB::GiftCode);
    return code != "none" && ToLower(GameManager::Client.gift_code) != code;
}

// Switches the parts of a strike off and those of the home base on. Director takes any other game
// mode to mean that the player is away.
void EnterBuildMode(World& world) {
    GameManager& manager = *GameManager::Me;
    GameManager::GameMode = GameMODE::Build;
    world.Get<Screen>().Fog = true;
    GUIManager::Me->TopWidget->Owner().SetActive(true);
    LevelManager::Me->Owner().SetActive(true);
    StrikeCoverManager::Me->Owner().SetActive(false);
    manager.StrikeTeamParent->SetActive(false);
    HidePickups();
    manager.StrikeTimeParent->SetActive(false);
}

void LayOutBase(World& world) {
    const int regionId = GameManager::Client.region_id;
    // The exchange clears the flag, so a change of region is handled once.
    if (std::exchange(GameManager::UsrChangedRegion, false)) {
        RestoreRegionLayout(world.Get<Preferences>(), regionId);
        // Regions count from 1 but the packet counts from 0, so region 3 is sent as 2.
        PacketManager::RegionChange(regionId - 1);
    }
    if (LoadBaseObjects(GameMODE::Build)) PacketManager::RegionChange(regionId - 1);
}

// Music that is already playing goes on without a restart; the ambient sound stops either way.
void PlayMenuMusic() {
    GameManager& manager = *GameManager::Me;
    manager.AmbientAudio->Stop();
    AudioSource& music = *manager.BackgroundMusic;
    if (music.IsPlaying()) return;
    music.Clip = manager.MenuMusicClip;
    music.Volume = manager.BackgroundMusicMaxVolume;
    music.Play();
}

} // namespace

void Director::MainBaseLoadingIsDone() {
    // Cleared first, so that Update does not handle the same load again in the next frame.
    AsyncOpLevel = nullptr;
    TarnelDebug::Log("MainBaseLoadingIsDone");
    GUIManager::Me->SplashScreen->SetPercent(1);

    // Comes before the check below, which needs to know whether the tutorial is running now.
    if (!GameManager::Me->HideTutorial) tutorial_->Continue(true);
    if (FirstTimeMainbase && !GameManager::TutorialIsRunning()) PullNews();
    PacketManager::CheckAndFinishChallenge();
    EnterBuildMode(GetWorld());
    LayOutBase(GetWorld());

    SouleManager::Me->InitializeFigures(*GUIManager::FindSection<WidgetHQ>(SECTION::HeadQuarter)->MainContainer);
    GUIManager::Me->LoadMainBaseScreen->SetPercent(1);
    GUIManager::GoToSection(SectionFor(GameManager::MainBaseMode));
    PlayMenuMusic();
}

// The flag is cleared here and not by the caller, so news held back by the tutorial waits for a
// later arrival at home. A missing session count reads as 0, and the gift popup needs at least 2.
void Director::PullNews() {
    if (TarnelAnalytics::GetTag<int>("sessions", 0) > 1 && HasUnusedGift()) GUIManager::ShowPopup(POPUP::GiftCodePopup);
    GUIManager::Me->wdgDefendLog->PopulateMessages();
    PacketManager::ClientLaterUpdate();
    FirstTimeMainbase = false;
}

} // namespace redoubt
