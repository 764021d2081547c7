/*
 * Fires, reloads and switches guns on the slab, and checks rounds, timing, damage, rewards and
 * HUD. Most tests call Begin with the guns they need, act through the thumbs, and compare the live
 * gun or defender with values noted before. The Weapon fixture adds an aim that waits until it is
 * steady and one that follows the first defender until he dies. Shots and button presses take game
 * time, so the order of waits is part of what is measured.
 */
#include "app/player/FiringRange.h"
#include "battle/hud/BonusItem.h"
#include "battle/hud/GUICrossHair.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/motion/Ironsights.h"
#include "foundation/CommonDB.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr float kFrame = Engine::kSteadyStep;

class Weapon : public FiringRange {
protected:
    /// Fires once, as soon as the aim rests on the head or on another part, and returns the health that it cost.
    float ShootDefender(int index, bool inTheHead) {
        BotDefenderTerrorist& defender = Defender(index);
        const auto parts = defender.Owner().GetAllInChildren<BotBodyPart>();
        // The result is dereferenced unchecked, so a defender must have a part marked as the head.
        const BotBodyPart& head = **std::ranges::find(parts, true, &BotBodyPart::isHead);
        const Collider& aimedAt = inTheHead ? *head.Owner().Get<Collider>() : *defender.ChestCollider;
        float steady = 0;
        TimeUntil([&] {
            thumbs->LookAt(aimedAt.WorldSolid().Centre);
            const auto hit = Rig().CastAim();
            // Any frame in which the ray meets something else starts the count again. Only more
            // than 0.4 seconds without a break lets the shot go, so that it lands on the part that
            // was asked for.
            steady = hit && hit->Shape == &aimedAt ? steady + kFrame : 0;
            return steady > 0.4f;
        });
        const float before = defender.HitPoints;
        // The default pull is short enough for one round, so the health lost belongs to a single
        // shot.
        EXPECT_EQ(Shoot(), 1);
        return before - defender.HitPoints;
    }

    // This only aims. The caller holds the trigger down, or has the automatic one switched on.
    void TrackUntilDead() {
        TimeUntil([&] {
            thumbs->LookAt(Defender().ChestCollider->WorldSolid().Centre);
            return Defender().IsDead();
        });
    }

    static WidgetStrike& Hud() { return *GUIManager::Me->StrikeHUD; }
    static bool IsReloading() { return Rig().IronsightsComponent->reloading; }
};

TEST_F(Weapon, WallsStopBulletsAndShieldsAbsorbThemUntilTheyBreak) {
    Begin();
    DefendShield& shield = *Tower().Shield;
    // The wall at z = 5 lies between the player and the first tower at z = 12.
    Object& wall = AddWall(At(0, 2, 5), {6, 4, 0.2f});
    AimAt(At(0, 0.5f, kDistance));
    EXPECT_GT(Shoot(2.5f), 15);
    EXPECT_FALSE(shield.IsDestroyed());

    wall.Destroy();
    thumbs->Trigger(true);
    TimeUntil([&] { return shield.IsDestroyed(); });
    // The health is read in the frame where the shield breaks, so no earlier bullet may have
    // leaked through it.
    EXPECT_EQ(Defender().HitPoints, Defender().MaxHitPoints);
    TrackUntilDead();
    EXPECT_EQ(Hud().KilledEnemies, 1);
}

TEST_F(Weapon, HeadShotsHurtMoreAndPayMore) {
    Begin();
    // With this much health neither shot kills, so the full damage of both can be compared.
    Defender().HitPoints = 1000;
    const float toTheBody = ShootDefender(0, false);
    EXPECT_NEAR(toTheBody, Gun().Damage, 0.01f);
    EXPECT_GT(ShootDefender(0, true), 2 * toTheBody);

    // One point of health makes the next head shot the kill that is counted and paid.
    Defender().HitPoints = 1;
    ShootDefender(0, true);
    game.Wait(3);
    EXPECT_EQ(Hud().HeadShotedEnemies, 1);
    EXPECT_EQ(Hud().MissionMoney, CommonDB::HeadShotMoney);
    EXPECT_GT(CommonDB::HeadShotMoney, CommonDB::KillMoney);
}

TEST_F(Weapon, AShotgunWeakensWithDistance) {
    Begin(kShotgun);
    Defender().HitPoints = 1000;
    // The defender is 5 away here and 16 away in the second shot, where half the damage is left.
    Rig().PlaceAt(At(0, 0, kDistance - 5));
    EXPECT_NEAR(ShootDefender(0, false), Gun().Damage, 0.01f);
    Rig().PlaceAt(At(0, 0, kDistance - 16));
    game.Wait(1);
    EXPECT_NEAR(ShootDefender(0, false), Gun().Damage / 2, 5);
}

TEST_F(Weapon, EachFireModeAnswersAHeldTriggerInItsOwnWay) {
    Begin(kRifle, kPistol);
    // Shots leave at 0, 1, 2 and so on up to 9 intervals, which is ten within 9.5. The half keeps
    // the count clear of a frame's rounding.
    EXPECT_EQ(Shoot(9.5f * Gun().fireRate), 10);
    Press("btnChangeWeapon");
    game.Wait(1.2f);
    // A pistol held for a second fires once, and needs a new pull for its next round.
    EXPECT_EQ(Shoot(1), 1);
    EXPECT_EQ(Shoot(), 1);
}

TEST_F(Weapon, TheReticleRestsAsWideAsTheGunDrawnAndOpensWithEachShot) {
    Begin(kShotgun, kRifle);
    const GUICrossHair& reticle = *Rig().CrossHairControler;
    const float shotgun = reticle.ReticleDistance;
    EXPECT_NEAR(shotgun, Gun().Tuning.CrossHairRest, 0.5f);
    Shoot();
    EXPECT_GT(reticle.ReticleDistance, shotgun + 5);
    Press("btnChangeWeapon");
    game.Wait(3);
    EXPECT_NEAR(reticle.ReticleDistance, Gun().Tuning.CrossHairRest, 0.5f);
    EXPECT_LT(reticle.ReticleDistance, shotgun - 5);
}

TEST_F(Weapon, TheRateOfFireDoesNotDependOnTheFrameRate) {
    constexpr int kSeconds = 3;
    // With 500 rounds on the belt no reload interrupts the count, and the magazine alone tells how
    // many were fired.
    Begin(kMachineGun, kPistol, 500);
    for (const int frameRate : {25, 144}) {
        const int before = Gun().bulletsLeft;
        thumbs->Trigger(true);
        for (int frame = 0; frame < kSeconds * frameRate; ++frame) game.Step(1.0f / frameRate);
        thumbs->Trigger(false);
        game.Wait(0.5f);
        // At an interval of 0.1 this would be 30 rounds at either frame rate. The margin allows
        // for the shot at the very start.
        EXPECT_NEAR(before - Gun().bulletsLeft, kSeconds / Gun().fireRate, 1.5f) << frameRate;
    }
}

TEST_F(Weapon, ABurstRunsToItsEndAndNoFurther) {
    Begin(kBurstRifle);
    const int full = Gun().bulletsLeft;
    Shoot();
    game.Wait(1);
    // The short pull is long over, yet the burst has finished its three rounds. Holding for two
    // seconds below gives no more than three either.
    EXPECT_EQ(Gun().bulletsLeft, full - 3);
    EXPECT_EQ(Shoot(2), 3);
}

TEST_F(Weapon, TheAutomaticTriggerWaitsForATargetAndWorksEvenAPistol) {
    // The constructor switches this off, so it is set after that and before the strike begins.
    GameManager::AutoTrigger = true;
    Begin(kPistol, kRifle);
    const int full = Gun().bulletsLeft;
    game.Wait(1);
    EXPECT_EQ(Gun().bulletsLeft, full);

    thumbs->LookAt(At(0, 0.5f, kDistance));
    // The gun fires about a quarter of a second after the aim reaches the target, though the
    // thumbs never pull the trigger.
    EXPECT_NEAR(TimeUntil([&] { return Gun().bulletsLeft < full; }), 0.25f, 0.06f);
    TrackUntilDead();
    const int left = Gun().bulletsLeft + Gun().ammo;
    game.Wait(1);
    EXPECT_EQ(Gun().bulletsLeft + Gun().ammo, left);
}

TEST_F(Weapon, RoundsMoveOnlyAtTheEndOfAReload) {
    // Of the 34 rounds 30 are in the magazine and 4 in reserve.
    Begin(kRifle, kPistol, 34);
    Press("btnReload");
    EXPECT_FALSE(IsReloading()) << "the magazine is full";

    const int left = 30 - Shoot(1);
    game.Wait(0.2f);
    Press("btnReload");
    // The trigger is pulled in the middle of the reload and must do nothing. This uses up half a
    // second, which is added back when the reload is timed below.
    EXPECT_EQ(Shoot(0.5f), 0);
    EXPECT_EQ(Gun().bulletsLeft, left);
    EXPECT_NEAR(TimeUntil([] { return !IsReloading(); }) + 0.5f, Gun().Tuning.reloadTime, 3 * kFrame);
    // If 10 were fired, 20 were left and the reload makes it 24, since the reserve has no more
    // than 4 to give.
    EXPECT_EQ(Gun().bulletsLeft, left + 4);
    EXPECT_EQ(Hud().lblAmmoRemaining->Text, "0");
    EXPECT_EQ(Shoot(6), left + 4);
}

TEST_F(Weapon, AnEmptyMagazineReloadsByItselfAndASwitchLosesTheReload) {
    Begin();
    // Gun follows the weapon in hand, so the rifle is kept by reference to be examined after the
    // switch.
    WeaponBehavior& rifle = Gun();
    thumbs->Trigger(true);
    TimeUntil(IsReloading);
    thumbs->Trigger(false);
    game.Wait(0.3f);

    Press("btnChangeWeapon");
    EXPECT_EQ(Hud().lblWeaponName->Text, CommonDB::Weapons[kPistol].Name);
    thumbs->Trigger(true);
    const float untilShown = TimeUntil([] { return Gun().weaponID == kPistol; });
    EXPECT_NEAR(untilShown, 0.2f, 2 * kFrame);
    // The two waits follow each other, so their sum is the time from the switch to the first shot.
    EXPECT_NEAR(untilShown + TimeUntil([] { return Gun().shooting; }), 0.87f, 2 * kFrame);
    game.Wait(2);
    // The abandoned reload must not finish out of sight: the magazine stays empty and all 70 stay
    // in reserve.
    EXPECT_EQ(rifle.bulletsLeft, 0);
    EXPECT_EQ(rifle.ammo, 70);
}

TEST_F(Weapon, AMachineGunHasOneBeltAndAHugeSupplyIsUnlimited) {
    Begin(kMachineGun, kRifle, 500);
    EXPECT_EQ(Gun().bulletsLeft, 500);
    EXPECT_EQ(Gun().ammo, 0);
    EXPECT_FALSE(Hud().icnInfAmmo->IsVisible());

    WeaponBehavior& rifle = *Rig().WeaponsComponent->Weapon(kRifle);
    // Just over a million in the record counts as unlimited, and Reset turns it into ten million
    // rounds.
    GameManager::Client.weapons_data[kRifle].Ammo = 1'000'001;
    rifle.Reset(kRifle);
    rifle.UpdateBulletsInfo();
    EXPECT_EQ(rifle.bulletsLeft + rifle.ammo, 10'000'000);
    EXPECT_TRUE(Hud().icnInfAmmo->IsVisible());
}

TEST_F(Weapon, AScopeIsUpOnlyWhileThePlayerCanAim) {
    Begin(kSniper);
    const auto scopeIsUp = [&] { return !game.FindWidgets("scope sniper/Lens").empty(); };
    Press("btnZoom");
    game.Wait(0.8f);
    EXPECT_TRUE(scopeIsUp());
    EXPECT_NEAR(Rig().FPSCamera->FieldOfView, Gun().Tuning.zoomFOV, 0.1f);

    Shoot();
    // The reload is asked for only after the gun's own firing interval has passed.
    game.Wait(Gun().fireRate);
    Press("btnReload");
    game.Wait(1);
    EXPECT_FALSE(scopeIsUp());
    // The scope comes back by itself after the reload, as zoom is not pressed again.
    TimeUntil(scopeIsUp);

    Player().KevlarPercent = 0;
    Player().ApplyDamage(1e6f, false, nullptr, nullptr, {}, {});
    game.Step();
    EXPECT_FALSE(scopeIsUp());
}

TEST_F(Weapon, AShotCollectsAPickup) {
    Begin();
    BonusItem& pack = *GameManager::Me->BonusAmmoItem;
    pack.Owner().SetPosition(At(0, 1, -6));
    pack.Owner().SetActive(true);
    pack.Reset();
    // The shots come out of the magazine, so only the pickup can raise the reserve.
    const int reserve = Gun().ammo;
    AimAt(pack.Owner().GetInChildren<Collider>()->WorldSolid().Centre);
    Shoot(0.5f);
    EXPECT_EQ(Gun().ammo, reserve + CommonDB::Weapons[kRifle].MinAmmoPerBuy);
}

TEST_F(Weapon, EveryGunOfTheDatabaseCanBeDrawnFiredAndReloaded) {
    Begin();
    ASSERT_EQ(std::ssize(Rig().WeaponsComponent->weaponOrder), CommonDB::Weapons.Count());
    for (int id = 0; id < CommonDB::Weapons.Count(); ++id) {
        SCOPED_TRACE(CommonDB::Weapons[id].Name);
        GameManager::Client.weapon_slot_1 = id + 1;
        GameManager::Client.weapons_data.at(id).Ammo = 100;
        // The record has to be changed first, because Reset fills the guns from it.
        Rig().WeaponsComponent->Reset();
        Rig().WeaponsComponent->SelectFirstWeapon();
        game.Wait(1.2f);
        EXPECT_GE(Shoot(), 1);
        Gun().bulletsLeft = 0;
        // A single round in reserve makes the reload that follows the empty magazine end at
        // exactly 1, whatever the gun's clip holds.
        Gun().ammo = 1;
        TimeUntil([] { return Gun().bulletsLeft == 1; });
    }
}

} // namespace
} // namespace redoubt
