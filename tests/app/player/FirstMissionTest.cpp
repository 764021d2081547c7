/*
 * Plays the first mission through its screens, once to a paid win by the autopilot and otherwise
 * to defeats by death or by the clock. BeginMission taps from the home screen into the fight, and
 * ExpectDefeat waits for the fight to end and reads the result screen. The tests then compare the
 * static game, HUD and player objects with what was noted before the mission.
 */
#include <gtest/gtest.h>

#include "battle/base/DefendTower.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "playtest/Autopilot.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

void BeginMission(PlayedGame& game, bool withTeam) {
    RunScript(game, "tap btnAttack\n tap Mission0\n tap btnStartOperation\n until section OppBase\n tap 0.75 0.15");
    // The team goes along unless this button is tapped, so a test that needs the player to be
    // alone taps it once.
    if (!withTeam) game.Tap("btnStriker0");
    RunScript(game, "tap btnAttack\n until mode Strike");
}

void ExpectDefeat(PlayedGame& game) {
    // The limit is a tenth more than the battle clock, so a strike that only the clock ends still
    // fits: 100 seconds would be given 110.
    game.Until(
        "the end", [] { return GameManager::GameMode != GameMODE::Strike; }, CommonDB::BattleTime * 1.1f);
    RunScript(game, "until section StrikeEnd\n until shown btnGoHome\n expect text lblTitle Defeat");
    EXPECT_EQ(Funcs::SPStars(GameManager::Client, 0), 0);
}

TEST(FirstMission, TheStarterKitWinsThreeStarsAndIsPaid) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        LaunchOptions options;
        options.HideTutorial = true;
        options.Seed = seed;
        PlayedGame game(options);
        game.UntilSection("Home");
        GameClient& client = GameManager::Client;
        // The client is a live reference, so money and loot are noted before the mission changes
        // them.
        const int rifle = client.weapon_slot_1 - 1, money = client.money, loot = Funcs::SPRemainingLoot(client, 0);
        client.weapons_data.at(rifle).Ammo = 400;

        BeginMission(game, true);
        Autopilot::Fight(game);
        game.UntilSection("StrikeEnd");
        // A weaker result is skipped before the payment checks, because their sum assumes that all
        // the loot was taken and every enemy killed. The count after the loop allows one such seed
        // in ten.
        if (Funcs::SPStars(client, 0) < 3) continue;
        ++wins;

        const WidgetStrike& score = *GUIManager::Me->StrikeHUD;
        // With 5 enemies and 2 head shots, this is two head shot rewards and three plain ones.
        const int bounty = CommonDB::HeadShotMoney * score.HeadShotedEnemies +
                           CommonDB::KillMoney * (score.TotalEnemies - score.HeadShotedEnemies);
        EXPECT_NEAR(client.money, money + loot + bounty, 1);
        const WeaponBehavior& gun = *PlayerAssets::Me->WeaponsComponent->Weapon(rifle);
        EXPECT_LT(gun.bulletsLeft + gun.ammo, 400);
        // What the gun has left must also have been written back to the record.
        EXPECT_EQ(client.weapons_data.at(rifle).Ammo, gun.bulletsLeft + gun.ammo);
    }
    EXPECT_GE(wins, 9);
}

TEST(FirstMission, StandingInTheOpenGetsThePlayerKilled) {
    PlayedGame game;
    game.UntilSection("Home");
    BeginMission(game, false);
    const Object& tower = GameManager::DefendTowers[0]->Owner();
    // The point is in the tower's own space, so the player lands 4 in front of it whichever way it
    // faces.
    PlayerAssets::Me->PlaceAt(tower.PointToWorld({0, 0, 4}));
    ExpectDefeat(game);
    EXPECT_TRUE(PlayerAssets::Me->FPSPlayerComponent->IsDead());
}

TEST(FirstMission, HidingRunsOutTheClock) {
    PlayedGame game;
    game.UntilSection("Home");
    BeginMission(game, false);
    ExpectDefeat(game);
    // An empty clock and a living player together show that time, not a bullet, ended the strike.
    EXPECT_EQ(GUIManager::Me->StrikeHUD->BattleTime, 0);
    EXPECT_FALSE(PlayerAssets::Me->FPSPlayerComponent->IsDead());
}

TEST(FirstMission, ASecondStrikeStartsAfreshAfterADeath) {
    PlayedGame game;
    game.UntilSection("Home");
    BeginMission(game, false);
    // Crouch, zoom and the second gun are all left on at death, so that the next strike has
    // something to undo.
    RunScript(game, "tap btnCrouch\n tap btnZoom\n tap btnChangeWeapon\n wait 2");
    FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
    while (!player.IsDead()) player.ApplyDamage(500, false, nullptr, nullptr, {}, {});
    ExpectDefeat(game);

    RunScript(game, "tap btnGoHome\n until section AttackInit\n back\n until section Home");
    BeginMission(game, false);
    EXPECT_EQ(player.HitPoints, player.MaxHitPoints);
    EXPECT_FALSE(player.zoomed);
    EXPECT_NEAR(player.Head->Position().y, 1.7f, 0.15f);
    EXPECT_EQ(PlayerAssets::Me->WeaponsComponent->currentWeapon, GameManager::Client.weapon_slot_1 - 1);
    Autopilot::Fight(game);
    EXPECT_FALSE(player.IsDead());
    EXPECT_TRUE(GUIManager::Me->StrikeHUD->AllEnemiesKilled);
}

} // namespace
} // namespace redoubt
