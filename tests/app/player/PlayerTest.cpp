/*
 * Checks how the player takes damage, walks, sounds, looks and dies, on the slab that FiringRange
 * prepares. The Striking fixture turns a bearing into a hit and a thumb position into a settled
 * speed, and reads eye height and yaw from the rig. Anything a test wants in the client record is
 * set before Begin, which carries it into the strike.
 */
#include "app/player/FiringRange.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/motion/Footsteps.h"
#include "battle/player/motion/SmoothMouseLook.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialType.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Label.h"
#include "support/Near.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

class Striking : public FiringRange {
protected:
    /// From that many degrees off straight ahead.
    void TakeHit(float damage, float bearing) {
        Object& shooter = game.GetWorld().Create("Shooter");
        // The place is taken in the body's space, so a bearing of 0 is straight ahead of the
        // player even after a turn.
        shooter.SetPosition(Body().PointToWorld(Euler(0, bearing, 0) * kForward * 10.0f));
        Player().ApplyDamage(damage, false, nullptr, &shooter, {}, BotBodyPart::BodyMaterial::Flesh);
    }

    /// Metres a second, once the walk has settled.
    float Pace(Vec2 axes) {
        // The thumb stays where it is put after Pace returns, so a test that needs the player to
        // stand must walk by zero.
        thumbs->Walk(axes);
        game.Wait(1.2f);
        return glm::length(Body().Get<Rigidbody>()->Velocity);
    }

    static Object& Body() { return *Rig().playerObj; }
    static float EyeHeight() { return Rig().Owner().Position().y - At(0, 0, 0).y; }
    static float Yaw() { return YawOf(Rig().Owner().Forward()); }
};

TEST_F(Striking, AHitGoesToTheShieldThenTheArmourThenTheBody) {
    GameManager::Client.kevlar_percent = 100;
    Begin(kShieldPistol);
    const float health = Player().HitPoints;
    TakeHit(10, 20);
    EXPECT_EQ(Player().ShieldHitPoint, Player().ShieldMaxHitPoint - 10);
    // At 30 degrees the hit passes the shield, which still caught the one at 20. A quarter of the
    // armour's capacity takes 1 down to 0.75.
    TakeHit(FPSPlayer::ArmorCapacity() / 4, 30);
    EXPECT_FLOAT_EQ(Player().KevlarPercent, 0.75f);

    // The hit is far more than the shield has left, yet the rest of it is lost and does not reach
    // the armour.
    TakeHit(500, 0);
    EXPECT_FALSE(Gun().ShieldObject->IsActive());
    EXPECT_FLOAT_EQ(Player().KevlarPercent, 0.75f);
    // The armour goes the same way: the hit that uses it up leaves the health untouched.
    TakeHit(500, 0);
    EXPECT_EQ(Player().KevlarPercent, 0);
    EXPECT_EQ(Player().HitPoints, health);

    // Fifty more than the health shows that the label stops at 0 and does not go negative.
    TakeHit(health + 50, 0);
    EXPECT_EQ(GUIManager::Me->StrikeHUD->lblHealth->Text, "0");
    EXPECT_EQ(GameManager::GameMode, GameMODE::FinishedStrike);
    EXPECT_FALSE(Gun().Owner().IsActive());
    game.Wait(0.9f);
    EXPECT_LT(EyeHeight(), 0.6f);
}

TEST_F(Striking, DeathDuringASwitchDrawsNoGun) {
    // Without armour the single hit below is sure to reach the body and kill.
    GameManager::Client.kevlar_percent = 0;
    Begin();
    Press("btnChangeWeapon");
    TakeHit(1e6f, 180);
    // The wait outlasts the moment when the switch would have shown the second gun.
    game.Wait(0.5f);
    for (const Ref<WeaponBehavior>& gun : Rig().WeaponsComponent->weaponOrder) EXPECT_FALSE(gun->Owner().IsActive());
}

TEST_F(Striking, WalksSlowerBackwardSidewaysAndCrouched) {
    Begin();
    EXPECT_NEAR(EyeHeight(), 1.7f, 0.05f);
    EXPECT_NEAR(Pace({0, 1}), 4, 0.05f);
    // Walking diagonally is no faster: both axes at 1 would give about 5.7 if they were simply
    // added.
    EXPECT_NEAR(Pace({1, 1}), 4, 0.05f);
    // Backward is 0.6 of the full 4, sideways 0.8 and crouched 0.55.
    EXPECT_NEAR(Pace({0, -1}), 2.4f, 0.05f);
    EXPECT_NEAR(Pace({1, 0}), 3.2f, 0.05f);
    Press("btnCrouch");
    EXPECT_NEAR(Pace({0, 1}), 2.2f, 0.05f);
    EXPECT_NEAR(Pace({0, 0}), 0, 0.01f);
    EXPECT_NEAR(EyeHeight(), 0.97f, 0.05f);
    Press("btnCrouch");
    game.Wait(1);
    EXPECT_NEAR(EyeHeight(), 1.7f, 0.05f);
}

TEST_F(Striking, StepsSoundAsTheGroundDoesAndOnlyWhileWalking) {
    using enum MaterialType::MaterialTypeEnum;
    Begin();
    // This is a reference to the live clip, so each check in the loop sees what the last walk
    // played.
    const AudioClip& heard = Body().Get<Footsteps>()->footStepClip;
    game.Wait(1);
    EXPECT_FALSE(heard);
    // The sheet rises only 0.01 above the slab, enough to be the ground underfoot without changing
    // the walk.
    MaterialType& floor = AddWall(At(0, 0, 0), {100, 0.02f, 100}).Add<MaterialType>();
    for (const auto& [material, clip] :
         {std::pair(Concrete, "step_stone"), std::pair(Snow, "step_snow"), std::pair(Dirt, "step_dirt")}) {
        floor.TypeOfMaterial = material;
        Pace({0, 1});
        EXPECT_EQ(heard.Name, clip);
    }
}

TEST_F(Striking, StopsAtAWallAndIsPlacedAtRest) {
    Begin();
    AddWall(At(0, 2, -3), {10, 4, 0.2f});
    EXPECT_NEAR(Pace({0, 1}), 0, 0.01f);
    // The near face of the wall is at z = -2.9, so the body's centre has to stop at least 0.3
    // short of it.
    EXPECT_GT(Body().Position().z, -2.6f);
    EXPECT_GT(Pace({0, -1}), 2);

    // The thumb was still pulling back from the last Pace. The velocity is then read with no step
    // between, so PlaceAt itself must have cleared it.
    thumbs->Walk({0, 0});
    Rig().PlaceAt(At(5, 0, 0));
    EXPECT_EQ(Body().Get<Rigidbody>()->Velocity, Vec3(0));
    EXPECT_THAT(Rig().Owner().Position(), IsNear(At(5, 1.7f, 0), 0.05f));
}

TEST_F(Striking, MovesLooksAndFiresAtOnce) {
    Begin();
    const float yaw = Yaw();
    thumbs->Walk({0, 1});
    thumbs->Trigger(true);
    for (int frame = 0; frame < 60; ++frame) {
        thumbs->Turn({0.5f, 0});
        game.Step();
    }
    // Sixty frames at half a degree each make 30 degrees.
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 30, 1);
    EXPECT_GT(glm::length(Flat(Body().Position())), 3);
    EXPECT_LT(Gun().bulletsLeft, Gun().bulletsPerClip - 5);

    // The look asks for 170 degrees up and must stop at its limit of 85.
    thumbs->Turn({0, 170});
    game.Wait(0.3f);
    EXPECT_EQ(Rig().MouseLookComponent->rotationY, 85);
}

TEST_F(Striking, AtTheStartTheViewHoldsStillThenSwingsToTheTower) {
    Begin();
    const float yaw = Yaw();
    const Vec3 eye = Rig().MouseLookComponent->Owner().Position();
    Rig().MouseLookComponent->JustStartingTheBattle(eye + Euler(0, yaw + 90, 0) * kForward * 10.0f);
    // The look pad is pushed the whole time, to show that it is ignored while the view holds
    // still.
    for (int frame = 0; frame < 25; ++frame) {
        thumbs->Turn({-2, 0});
        game.Step();
        EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 0, 0.01f) << "the view jumped, or the look pad turned it, at " << frame;
    }
    thumbs->Turn({0, 0});
    // At half a second it moves off, by the look's smoothing.
    int frames = 0;
    for (; frames < 10 && DeltaAngle(yaw, Yaw()) < 0.01f; ++frames) game.Step();
    EXPECT_LT(frames, 6);
    // The loop ends right after the first frame that turns, so the yaw is one smoothing step: a
    // speed of 0.2 would give 18 of the 90 degrees.
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 90 * Rig().MouseLookComponent->smoothSpeed, 1);
    game.Wait(0.4f);
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 90, 0.5f);
}

TEST_F(Striking, TheMouseTurnsAsFarAtAnySpeedFrameRateAndWindowSize) {
    Begin();
    // The thumbs are let go so that only the injected mouse turns the view.
    thumbs.reset();
    const auto turnBy = [&](int moves, float frameRate = 60) {
        game.Wait(1);
        const float before = Yaw();
        for (int move = 0; move < moves; ++move) {
            // The same 1200 are split over the moves, one a frame: 1 move of 1200, or 120 moves of
            // 10. All must end at the same 90 degrees.
            game.GetWorld().Get<Input>().Inject(input_event::MouseMove{{}, {1200.0f / moves, 0}});
            game.Step(1 / frameRate);
        }
        // The smoothed view needs this time to catch up with the last move before the yaw is read.
        game.Wait(0.3f);
        return DeltaAngle(before, Yaw());
    };
    const float flick = turnBy(1);
    EXPECT_NEAR(flick, 90, 0.1f);
    EXPECT_NEAR(turnBy(120), flick, 0.1f);
    for (const float frameRate : {15.0f, 240.0f}) EXPECT_NEAR(turnBy(20, frameRate), flick, 0.1f) << frameRate;
    game.GetWorld().Get<Screen>().Resize({2560, 1080});
    EXPECT_NEAR(turnBy(10), flick, 0.1f);
}

} // namespace
} // namespace redoubt
