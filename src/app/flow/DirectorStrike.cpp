/*
 * Turns a loaded opponent's base into a running strike. OppBaseLoadingIsDone switches the world to
 * strike mode, puts the player, the bots and the pickups in place, readies the weapons, and then
 * moves the interface to the strike's first section and starts the level's sounds. The helpers
 * find the level, the rig and the bots through global instances, so these must be set beforehand.
 */
#include "app/flow/Director.h"
#include "app/flow/Pickups.h"
#include "app/tutorial/GUITutorial.h"
#include "battle/base/BaseObject.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/cover/StrikeCoverManager.h"
#include "battle/flow/WidgetLoadBase.h"
#include "battle/level/LevelManager.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "ui/GUIManager.h"
#include "ui/top/GUITop.h"

namespace redoubt {
namespace {

void EnterStrikeMode(World& world) {
    GameManager::GameMode = GameMODE::PrepareStrike;
    world.Get<Screen>().Fog = false;
    GUIManager::Me->TopWidget->Owner().SetActive(false);
    // Switched off but still in use: the grid, the bonus points and the sound clips are read from
    // it after this.
    LevelManager::Me->Owner().SetActive(false);
    // Init left both parents off. The rig hangs below the first, so this comes before the player
    // is placed.
    GameManager::Me->StrikeTimeParent->SetActive(true);
    GameManager::Me->StrikeTeamParent->SetActive(true);
    StrikeCoverManager::Me->Owner().SetActive(true);
}

/// The player must be in place: the strikers start beside him.
void DeployBots() {
    StrikeCoverManager::Me->ResetCovers();
    LoadBaseObjects(GameMODE::Strike);
    // Bots and team IDs are matched by index, so the ID list needs at least as many entries as
    // there are bots.
    for (std::size_t i = 0; i < GameManager::StrikerBots.size(); ++i)
        GameManager::StrikerBots[i]->Reset(GameManager::StrikerTeamID[i]);
}

void PlayLevelSounds() {
    const auto play = [](AudioSource& source, const AudioClip& clip, float volume) {
        source.Stop();
        source.Clip = clip;
        source.Volume = volume;
        source.Play();
    };
    const GameManager& manager = *GameManager::Me;
    play(*manager.AmbientAudio, LevelManager::Me->AmbientAudioClip, manager.AmbientMaxVolume);
    play(*manager.BackgroundMusic, LevelManager::Me->BackgroundMusicClip, manager.BackgroundMusicMaxVolume);
}

} // namespace

void Director::OppBaseLoadingIsDone() {
    AsyncOpLevel = nullptr;
    if (!GameManager::Me->HideTutorial) tutorial_->Continue(false);
    TarnelDebug::Log(Format("{0}", GameManager::Me->DynamicDifficulty));
    EnterStrikeMode(GetWorld());
    PlayerAssets& rig = *PlayerAssets::Me;
    rig.PlaceAt(LevelManager::Me->GridToWorld(GameManager::AttackPointPos));
    // Must precede PlacePickups, which measures the bonus points against the towers of the base
    // loaded in here.
    DeployBots();
    PlacePickups();
    rig.FPSPlayerComponent->LoadDataFromServer();
    rig.WeaponsComponent->Reset();

    GUIManager::Me->LoadOppBaseScreen->SetPercent(1);
    GUIManager::GoToSection(SECTION::StrikeBegin);
    PlayLevelSounds();
}

} // namespace redoubt
