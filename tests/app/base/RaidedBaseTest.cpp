/*
 * Raids a base on the firing range and checks its shield, its empty slots and its safe. Begin
 * starts the strike, so what a test prepares for loading comes before it and what it changes in
 * the running strike comes after. Results are read from the scene's objects and from the strike's
 * HUD.
 */
#include <gmock/gmock.h>

#include "app/player/FiringRange.h"
#include "battle/base/SpecialTower.h"
#include "battle/hud/WidgetStrike.h"
#include "foundation/CommonDB.h"
#include "platform/animation/StateMachine.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIStars.h"

namespace redoubt {
namespace {

using RaidedBase = FiringRange;

TEST_F(RaidedBase, AShieldBreaksAtItsLastPointAndIsWholeAgainAtHome) {
    Begin();
    DefendShield& shield = *Tower().Shield;
    const auto look = shield.ShieldLevels.at(shield.SkinIdx);
    // This leaves one point and the next hit half a point, so the shield still stands. Only the
    // later hit for all that is left breaks it.
    shield.ApplyDamage(shield.Hitpoint - 1, Vec3(1), kUp);
    shield.ApplyDamage(0.5f, Vec3(2), kUp);
    EXPECT_FALSE(shield.IsDestroyed());
    EXPECT_LT(glm::distance(look.ImpactEffect->Position(), Vec3(1)), 0.01f) << "an effect that plays is not moved";

    shield.ApplyDamage(shield.Hitpoint, Vec3(0), kUp);
    EXPECT_TRUE(shield.IsDestroyed());
    EXPECT_FALSE(shield.Owner().IsActive());
    EXPECT_TRUE(look.ShieldDestroyed->IsActive());
    EXPECT_EQ(Defender().Graph->GetFloat("HideDuration"), 0.2f);

    GUIManager::GoToSection(SECTION::LoadMainBase, "Home");
    game.UntilSection("Home");
    EXPECT_TRUE(shield.ShieldLevels[0].ShieldOK->IsActive());
    EXPECT_FALSE(look.ShieldDestroyed->IsActive());
}

TEST_F(RaidedBase, TheDefendersOfEmptySlotsCountAsDead) {
    // The slot is empty, yet its defender is given hit points before the strike begins. Were they
    // kept, he would count as alive and raise the number of enemies.
    Tower(19).TerroristBot->HitPoints = 50;
    Begin();
    EXPECT_TRUE(Defender(19).IsDead());
    EXPECT_EQ(GUIManager::Me->StrikeHUD->TotalEnemies, kDefenders);
}

TEST_F(RaidedBase, TheSafeFillsWithinReachDrainsAtHalfSpeedAndPaysOnce) {
    Begin();
    GameManager::Opponent.money = 10000;
    SpecialTower& safe = *GameManager::SpecialTowers[1];
    const WidgetStrike& hud = *GUIManager::Me->StrikeHUD;
    // Places the safe at a distance from the player and waits for a share of its full time.
    const auto stand = [&](float distance, float share) {
        safe.Owner().SetPosition(Rig().playerObj->Position() + kRight * distance);
        game.Wait(share * safe.ProgressFinishTime);
    };
    stand(3.1f, 0.6f);
    EXPECT_NEAR(safe.ProgressAmount, 0.6f, 0.01f);
    // At 3.2 m the safe is out of reach. Waiting 0.4 of the full time at half speed takes off 0.2,
    // so 0.6 falls to 0.4.
    stand(3.2f, 0.4f);
    EXPECT_NEAR(safe.ProgressAmount, 0.4f, 0.01f);
    EXPECT_FALSE(hud.SafeBroked);

    // Twice the full time is far more than the missing 0.6 needs, so a second payment would show
    // in the money below.
    stand(3.1f, 2);
    EXPECT_FALSE(safe.Owner().IsActive());
    EXPECT_TRUE(hud.SafeBroked);
    EXPECT_FALSE(hud.BombDiffused);
    EXPECT_EQ(hud.Stars->StarCount(), 1);
    EXPECT_EQ(hud.MissionMoney, RoundToInt(CommonDB::LootPercent * 10000));
}

} // namespace
} // namespace redoubt
