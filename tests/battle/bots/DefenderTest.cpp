/*
 * Tests how a tower's defender fights: his cycle of rising, firing, taking cover and reloading,
 * what he can see, and how he falls and is restored. Each test places defenders around the player
 * at the origin, calls Begin and then runs the simulation for a set time or until a condition
 * holds. Wounds are the measure of his fire, since the player starts each strike with a known
 * amount of health. The name of the active animation state tells where in the cycle he is.
 */
#include "battle/base/overlays/GUIDefenderHealth.h"
#include "battle/bots/Arena.h"
#include "battle/bots/gun/GunEffects.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/Effect.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/widgets/Sprite.h"
#include "support/Near.h"

namespace redoubt {
namespace {

// Every test gets its own Arena, and the fixture is that arena, so its helpers and its scene can
// be used by name.
struct Defender : testing::Test, Arena {
    bool Reaches(const BotBody& bot, std::string_view state, float seconds = 15) {
        return RunUntil(seconds, [&] { return bot.Graph->ActiveStateName() == state; });
    }

    /// What a level shot from the south, at that height, hits of a defender on the z axis.
    BotBodyPart* PartAt(float height) {
        // The ray starts one unit ahead of the player and is 50 long, so it ends at z = 51. It
        // returns null when it meets nothing, and also when the first thing it meets is not a body
        // part, such as a shield.
        const auto hit = Scene.Get<Physics>().Raycast({0, height, 1}, kForward, 50, GameManager::Me->LayerAutoTrigger);
        return hit ? hit->Target().Get<BotBodyPart>() : nullptr;
    }
};

TEST_F(Defender, WarnsFiresDucksBehindHisShieldAndReloads) {
    BotDefenderTerrorist& defender = AddDefender({0, 0, 10});
    Begin();
    // He must hold his fire for as long as the strike is being prepared, and then still for
    // UnhideDuration once it begins; that is the warning the player gets.
    GameManager::GameMode = GameMODE::PrepareStrike;
    Game.Run(3);
    GameManager::GameMode = GameMODE::Strike;
    Game.Run(defender.UnhideDuration);
    EXPECT_EQ(PlayersWounds(), 0);
    EXPECT_FALSE(defender.IsRevealed);
    EXPECT_TRUE(PartAt(1.3f));

    const int magazine = defender.Weapon->Ammo;
    ASSERT_TRUE(Reaches(defender, "Taking Cover"));
    EXPECT_TRUE(defender.IsRevealed);
    // Each round that has left the magazine must have wounded the player by the damage for a
    // distance of 100. With 30 rounds at first and 26 left, that would be four times the damage.
    EXPECT_NEAR(PlayersWounds(), (magazine - defender.Weapon->Ammo) * defender.Weapon->Damage(100), 0.5f);
    EXPECT_GT(PlayersWounds(), 0);
    // The state's name changes as the movement starts, so he gets a second to get down before his
    // cover is measured.
    Game.Run(1);
    // Level shots at every 0.05 of height, from 0.1 to just under 2, must all miss his body, so
    // the shield leaves no gap.
    for (float height = 0.1f; height < 2; height += 0.05f) EXPECT_FALSE(PartAt(height)) << height;

    ASSERT_TRUE(Reaches(defender, "Reloading", 60));
    ASSERT_TRUE(Reaches(defender, "Rising"));
    EXPECT_EQ(defender.Weapon->Ammo, magazine);

    // With a full magazine and the player still in view, an unchanged count shows that he no
    // longer fires once the strike is over.
    GameManager::GameMode = GameMODE::FinishedStrike;
    Game.Run(10);
    EXPECT_EQ(defender.Weapon->Ammo, magazine);
}

TEST_F(Defender, EachShotWarmsHisGunForAMoment) {
    BotDefenderTerrorist& defender = AddDefender({0, 0, 10});
    Begin();
    GameManager::GameMode = GameMODE::Strike;
    const ModelInstance* gun = nullptr;
    // The weapon may hold several models, of which the one in use is active, and only that one is
    // examined.
    for (const ModelInstance* model : defender.Weapon->Owner().GetAllInChildren<ModelInstance>())
        if (model->Owner().IsActive()) gun = model;
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->Look->Flash, 0);

    const int magazine = defender.Weapon->Ammo;
    ASSERT_TRUE(RunUntil(15, [&] { return defender.Weapon->Ammo < magazine; }));
    // The shot is noticed by the count of rounds; one more frame gives the look of the gun time to
    // follow.
    Game.Frame();
    EXPECT_GT(gun->Look->Flash, 0.5f);
    ASSERT_TRUE(Reaches(defender, "Taking Cover"));
    // The glow must be gone completely within 0.2 after he starts to take cover, not merely
    // weaker.
    Game.Run(0.2f);
    EXPECT_EQ(gun->Look->Flash, 0);
}

TEST_F(Defender, EveryKindKeepsHisFeetOnTheGroundHisHandsOnTheGunAndTheGunOnThePlayer) {
    std::vector<BotDefenderTerrorist*> defenders;
    // Steps of 70 degrees put the five at 70, 140, 210, 280 and 350 around the player, so none
    // stands in front of another and each has to turn his own way.
    for (int kind = 1; kind <= 5; ++kind)
        defenders.push_back(
            &AddDefender(Euler(0, 70.0f * kind, 0) * kForward * 7.0f, static_cast<ClientTowerID>(kind)));
    Begin();
    Game.Run(defenders[0]->UnhideDuration);
    for (const BotDefenderTerrorist* defender : defenders) {
        SCOPED_TRACE(static_cast<int>(defender->TowerID));
        const Object& body = defender->Owner();
        const Object& muzzle = body.Child("Muzzle");
        const bool hasShield = defender->TowerID == ClientTowerID::Pistol;
        EXPECT_EQ(defender->RiotShield->IsActive(), hasShield);
        EXPECT_LT(AngleBetween(muzzle.Forward(), Player().Head->Position() - muzzle.Position()), 10);
        EXPECT_THAT(body.Child("HandR").Position(), IsNear(body.Child("GripR").Position(), 0.03f));
        // A defender with a shield holds it in his left hand and has only the right on the gun;
        // the others have both on the gun.
        EXPECT_THAT(
            body.Child("HandL").Position(),
            IsNear((hasShield ? *defender->RiotShield : defender->Weapon->Owner()).Child("GripL").Position(), 0.03f));
        // The foot's own point lies at the ankle and not at the sole, so on level ground it is
        // expected a little above 0.
        for (const char* foot : {"FootL", "FootR"}) EXPECT_NEAR(body.Child(foot).Position().y, 0.09f, 0.03f);
    }
}

TEST_F(Defender, HisHealthBarHangsOverHisHeadThroughWallsAndClearOfTheOthers) {
    // The first stands alone behind the wall, to show that the bar is seen through it. The other
    // three stand far off and close together, where their bars would overlap if they were not
    // spread out.
    const BotDefenderTerrorist* defenders[] = {&AddDefender({0, 0, 10}), &AddDefender({-3, 0, 45}),
                                               &AddDefender({3, 0, 45}), &AddDefender({0, 0, 52})};
    AddWall({0, 0, 5}, {6, 3, 0.3f});
    Begin();
    Game.Run(0.5f);
    const Camera& camera = *PlayerAssets::Me->FPSCamera;
    std::vector<Rect> bars;
    for (const BotDefenderTerrorist* defender : defenders) {
        const GUIDefenderHealth& bar = *defender->MyTower->GuiDefenderHealth;
        const Rect box = bar.Me->PixelRect();
        const Vec3 head = camera.WorldToScreen(defender->Head->Position());
        EXPECT_EQ(bar.Me->Alpha, 1);
        EXPECT_EQ(bar.lblName->Alpha, 1);
        // Only the sideways position is fixed to the head. Upwards the bar just has to be above
        // it, which leaves room to move it clear of the others.
        EXPECT_NEAR(box.Centre().x, head.x, 1);
        EXPECT_GT(box.Y, head.y);
        // The bar keeps its size in interface units whatever the distance: on a screen twice
        // kUiHeight pixels high it is twice kSize.x pixels wide.
        EXPECT_NEAR(box.Width, GUIDefenderHealth::kSize.x * camera.PixelSize().y / kUiHeight, 1);
        // Two boxes are apart if one ends before the other begins, in height or in width. Each bar
        // is compared with those before it, so every pair is checked once.
        for (const Rect& other : bars)
            EXPECT_TRUE(box.Y >= other.Max().y || other.Y >= box.Max().y || box.X >= other.Max().x ||
                        other.X >= box.Max().x);
        bars.push_back(box);
    }
}

TEST_F(Defender, DoesNotSeeThroughAWallOrBeyondHisRange) {
    const BotDefenderTerrorist& walled = AddDefender({0, 0, 10});
    const BotDefenderTerrorist& distant = AddDefender({25, 0, 0}, ClientTowerID::Shotgun);
    Object& wall = AddWall({0, 0, 5}, {6, 3, 0.3f});
    Begin();
    Game.Run(6);
    // One is close but behind the wall, the other in plain view but 25 away, so each shows one of
    // the two reasons for not engaging.
    EXPECT_FALSE(walled.EngagedChar || distant.EngagedChar);

    // The wall is taken away until the first wound and then put back, which shows that he also
    // gives up a player he has already engaged.
    wall.SetActive(false);
    ASSERT_TRUE(RunUntil(3, [&] { return PlayersWounds() > 0; }));
    wall.SetActive(true);
    const float wounds = PlayersWounds();
    Game.Run(8);
    EXPECT_EQ(PlayersWounds(), wounds);
    EXPECT_FALSE(walled.EngagedChar);
}

TEST_F(Defender, AnswersAHiddenPlayerOnlyJustAfterBeingHit) {
    BotDefenderTerrorist& defender = AddDefender({0, 0, 10});
    AddWall({0, 0, 5}, {6, 3, 0.3f});
    Begin();
    Game.Run(1);
    Shoot(defender, 1);
    ASSERT_TRUE(Reaches(defender, "Rising", 1));
    ASSERT_TRUE(Reaches(defender, "Taking Cover"));
    // One hit is enough to make him rise and go through his cycle, but with the wall between them
    // it costs the player nothing.
    EXPECT_EQ(PlayersWounds(), 0);

    // The condition itself deals the damage, so he is hit again before every frame. Only under
    // such steady fire is the player wounded while hidden.
    EXPECT_TRUE(RunUntil(6, [&] {
        Shoot(defender, 0.01f);
        return PlayersWounds() > 0;
    }));
}

TEST_F(Defender, FiresToNoEffectWhileBlindOrInSmoke) {
    BotDefenderTerrorist& blind = AddDefender({0, 0, 10});
    BotDefenderTerrorist& smoked = AddDefender({10, 0, 0});
    Begin();
    const int magazine = blind.Weapon->Ammo;
    const Object& mark = blind.MyTower->GuiDefenderHealth->icnBlind->Owner();
    blind.MakeBlind(5);
    smoked.MakeInsideSmoke(5);
    // Both effects last 5, so 4.9 stops just before they end: rounds have been spent by then, but
    // none has wounded the player.
    Game.Run(4.9f);
    EXPECT_LT(blind.Weapon->Ammo, magazine);
    EXPECT_LT(smoked.Weapon->Ammo, magazine);
    EXPECT_EQ(PlayersWounds(), 0);
    EXPECT_TRUE(mark.IsActiveSelf());
    // Nothing else changes here, so the first wound can only follow from an effect running out.
    EXPECT_TRUE(RunUntil(8, [&] { return PlayersWounds() > 0; }));
    Game.Run(0.2f);
    EXPECT_FALSE(mark.IsActiveSelf());
}

TEST_F(Defender, NoLongerHidesOnceHisShieldIsBroken) {
    BotDefenderTerrorist& defender = AddDefender({0, 0, 10});
    Begin();
    ASSERT_TRUE(Reaches(defender, "Taking Cover"));
    Game.Run(0.6f);
    defender.MyTower->Shield->ApplyDamage(1e6f, Vec3(0), kUp);
    // No frame is run in between, so breaking the shield must change his state at once and not at
    // the next update.
    EXPECT_EQ(defender.Graph->ActiveStateName(), "Rising");
    Game.Run(0.6f);
    // The wait is expected to run out: for the whole 20 his head must not sink below 1.4, although
    // his cycle would otherwise have taken him down.
    EXPECT_FALSE(RunUntil(20, [&] { return defender.Head->Position().y < 1.4f; }));
}

TEST_F(Defender, AMarksmansLaserWarnsOfTheShotAndStopsAtAWall) {
    const BotDefenderTerrorist& defender = AddDefender({0, 0, 20}, ClientTowerID::Sniper);
    Begin();
    // This is early enough that the beam is already on him who is about to be shot, while no shot
    // has been fired.
    Game.Run(0.4f);
    const LineRenderer& beam = *defender.Owner().GetInChildren<BotLaser>()->Owner().Get<LineRenderer>();
    EXPECT_TRUE(beam.IsRunning());
    EXPECT_THAT(beam.To, IsNear(Player().Head->Position(), 1.0f));
    EXPECT_EQ(PlayersWounds(), 0);

    AddWall({0, 0, 10}, {6, 3, 0.3f});
    Game.Run(0.25f);
    // The wall is 0.3 thick and centred at z = 10, so its faces are at 9.85 and 10.15. The beam
    // comes from z = 20 and must end on the farther one.
    EXPECT_NEAR(beam.To.z, 10.15f, 0.3f);
    Game.Run(2);
    EXPECT_FALSE(beam.IsRunning());
}

TEST_F(Defender, FallsInOnePieceAndStandsAgainForTheNextStrike) {
    BotDefenderTerrorist& defender = AddDefender({0, 0, 10}, ClientTowerID::Pistol);
    // The level is raised after AddDefender, which sets it to 1, and before Begin, which loads it
    // into the tower and its rank icon.
    GameManager::Opponent.towers_data[0].Level = 60;
    Begin();
    EXPECT_EQ(defender.MyTower->GuiDefenderHealth->icnRank->SpriteName, "rank 60");
    const Vec3 head = defender.Head->Position(), gun = defender.Weapon->Owner().Position();
    const Vec3 shield = defender.RiotShield->Position();
    // The count is taken once the strike has been set up and before anyone falls, so that it can
    // be compared after the next Begin.
    const size_t objects = Scene.ObjectCount();
    Game.Run(0.7f);
    // The part is found by a shot at head height and kept, because the same part is pushed below
    // and checked again after he has been restored.
    BotBodyPart* struck = PartAt(defender.Head->Position().y);
    ASSERT_TRUE(struck && struck->isHead);

    // Without the shield there is nothing to slump against.
    defender.MyTower->Shield->ApplyDamage(1e6f, Vec3(0), kUp);
    // Damage equal to the health he has left is just enough to kill him.
    Shoot(defender, defender.HitPoints);
    // A hard push on the head alone would tear the body apart if its parts were not joined; the
    // distance between head and spine is checked below.
    struck->RigidBodyComponent->Velocity = kForward * 20.0f;
    Game.Run(5.5f);
    EXPECT_FALSE(defender.MyTower->GuiDefenderHealth->Owner().IsActiveSelf());
    EXPECT_NEAR(defender.Weapon->Owner().Position().y, 0.05f, 0.1f);
    for (const Ref<BotBodyPart>& part : defender.BodyParts) {
        SCOPED_TRACE(part->Owner().Name());
        EXPECT_NEAR(part->Owner().Position().y, 0.25f, 0.3f);
        EXPECT_THAT(part->Owner().Position(), IsNear(Vec3(0, 0, 11), 3.5f));
        // Lying still, the parts are on a neutral layer and kinematic, so physics no longer moves
        // them. The next strike has to put them back on the defenders' layer.
        EXPECT_EQ(part->Owner().Layer(), Layers::NeuteralObjects);
        EXPECT_TRUE(part->RigidBodyComponent->IsKinematic);
    }
    EXPECT_NEAR(glm::distance(defender.Head->Position(), defender.Spine->Position()), 0.6f, 0.12f);
    EXPECT_EQ(PlayersWounds(), 0);

    // Starting again must restore the same body: head, gun and shield return to where they were,
    // and the unchanged count shows that nothing was built anew or left behind.
    Begin();
    EXPECT_THAT(defender.Head->Position(), IsNear(head, 0.01f));
    EXPECT_THAT(defender.Weapon->Owner().Position(), IsNear(gun, 0.01f));
    EXPECT_THAT(defender.RiotShield->Position(), IsNear(shield, 0.01f));
    EXPECT_EQ(struck->Owner().Layer(), Layers::DefendTeamAttackTime);
    EXPECT_EQ(Scene.ObjectCount(), objects);
    // Looking right is not enough; he must also be able to fight again.
    EXPECT_TRUE(RunUntil(3, [&] { return PlayersWounds() > 0; }));
}

} // namespace
} // namespace redoubt
