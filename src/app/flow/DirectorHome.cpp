#include "app/flow/Director.h"
#include "battle/flow/WidgetLoadBase.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Screen.h"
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

bool HasUnusedGift() {
    return CommonDB::GiftCode != "none" && GameManager::Client.gift_code != CommonDB::GiftCode;
}

void EnterBuildMode(World& world) {
    GameManager& manager = *GameManager::Me;
    GameManager::GameMode = GameMODE::Build;
    world.Get<Screen>().Fog = true;
    GUIManager::Me->TopWidget->Owner().SetActive(true);
    manager.StrikeTeamParent->SetActive(false);
}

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
    AsyncOpLevel = nullptr;
    TarnelDebug::Log("MainBaseLoadingIsDone");
    GUIManager::Me->SplashScreen->SetPercent(1);

    if (FirstTimeMainbase) PullNews();
    PacketManager::CheckAndFinishChallenge();
    EnterBuildMode(GetWorld());

    GUIManager::Me->LoadMainBaseScreen->SetPercent(1);
    GUIManager::GoToSection(SectionFor(GameManager::MainBaseMode));
    PlayMenuMusic();
}

void Director::PullNews() {
    if (TarnelAnalytics::GetTag<int>("sessions", 0) > 1 && HasUnusedGift()) GUIManager::ShowPopup(POPUP::GiftCodePopup);
    GUIManager::Me->wdgDefendLog->PopulateMessages();
    PacketManager::ClientLaterUpdate();
    FirstTimeMainbase = false;
}

} // namespace redoubt
