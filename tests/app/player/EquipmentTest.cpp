/*
 * Uses each piece of equipment on the firing range and checks its effect, its duration and its
 * charges. BeginWith puts one piece into the first slot and starts the strike, then Throw or Press
 * uses it. Expected values come from EquipmentProp1 and EquipmentProp2, so the tests follow the
 * game's data: the first is the frag's full damage, the time of flash and smoke or the points
 * healed, the second the frag's radius.
 */
#include "battle/player/equipment/Equipment.h"

#include "app/player/FiringRange.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/equipment/Grenades.h"
#include "platform/physics/Rigidbody.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

class Equipment : public FiringRange {
protected:
    void BeginWith(EquiptData::Piece piece) {
        // The slot stores the piece's index plus one. Slot, level and ammo are all set before
        // Begin, so the strike starts with them.
        GameManager::Client.equipt_slot_1 = piece + 1;
        GameManager::Client.equipments_data.at(piece).Level = 1;
        GameManager::Client.equipments_data.at(piece).Ammo = 2;
        Begin();
    }

    /// Throws one at the first tower's feet, and waits for it to go off.
    void Throw() {
        AimAt(At(0, 1.3f, kDistance));
        Press("btnEquipt1");
        ASSERT_EQ(game.GetWorld().FindAll<Grenade>().size(), 1u);
        EXPECT_NEAR(TimeUntil([&] { return game.GetWorld().FindAll<Grenade>().empty(); }), 2, 0.1f);
    }

    /// Whether the first defender, left to himself, hurts the player within that many seconds.
    bool IsHurtWithin(float seconds) {
        // Kevlar is counted with the hit points, as a hit may cost either of them.
        const auto strength = [] { return Player().HitPoints + Player().KevlarPercent; };
        const float before = strength();
        game.Wait(seconds);
        return strength() < before;
    }
};

TEST_F(Equipment, AFragWoundsByDistanceWithinItsRadius) {
    BeginWith(EquiptData::kFrag);
    Throw();
    EXPECT_TRUE(Defender(0).IsDead());
    EXPECT_EQ(Defender(1).HitPoints, Defender(1).MaxHitPoints);
    EXPECT_EQ(GameManager::Client.equipments_data[EquiptData::kFrag].Ammo, 1);

    const auto damageAt = [&](float shareOfRadius) {
        // With 1000 points the defender should outlive a full hit, so the whole loss can be
        // measured.
        Defender(1).HitPoints = 1000;
        Object& frag = ThrowGrenade(EquiptData::kFrag);
        // A kinematic body does not fall, so the grenade goes off at exactly the chosen height
        // above the tower. The wait of 2.2 s is a little longer than its two seconds to the blast.
        // The result is a share of the full damage: 1 at the centre, about a quarter near the edge
        // and 0 beyond it.
        frag.Get<Rigidbody>()->IsKinematic = true;
        frag.SetPosition(Tower(1).Owner().Position() + kUp * shareOfRadius * EquipmentProp2(EquiptData::kFrag));
        game.Wait(2.2f);
        return (1000 - Defender(1).HitPoints) / EquipmentProp1(EquiptData::kFrag);
    };
    EXPECT_NEAR(damageAt(0), 1, 0.01f);
    EXPECT_NEAR(damageAt(0.99f), 0.25f, 0.03f);
    EXPECT_EQ(damageAt(1.01f), 0);
}

TEST_F(Equipment, AFlashBlindsForItsTime) {
    BeginWith(EquiptData::kFlash);
    Throw();
    EXPECT_FALSE(IsHurtWithin(EquipmentProp1(EquiptData::kFlash) - 0.1f));
    EXPECT_TRUE(IsHurtWithin(8)) << "the grenade's time replaces the range's endless blindness";
}

TEST_F(Equipment, SmokeSpoilsTheAimUntilItClears) {
    BeginWith(EquiptData::kSmoke);
    Throw();
    // This ends the blindness that the range gives its defenders, so that the smoke alone can
    // spoil the aim.
    Defender().MakeBlind(0);
    EXPECT_EQ(game.GetWorld().FindAll<SmokeEffect>().size(), 1u);
    EXPECT_FALSE(IsHurtWithin(EquipmentProp1(EquiptData::kSmoke) - 0.1f));
    EXPECT_TRUE(IsHurtWithin(8));
    EXPECT_TRUE(game.GetWorld().FindAll<SmokeEffect>().empty());
}

TEST_F(Equipment, AGrenadeStaysOnThisSideOfACloseWall) {
    BeginWith(EquiptData::kFrag);
    AddWall(At(0, 2, -0.6f), {10, 4, 0.1f});
    const Object& frag = ThrowGrenade(EquiptData::kFrag);
    // The wait is shorter than the two seconds to the blast, so the grenade still exists when its
    // place is read.
    game.Wait(1.5f);
    EXPECT_GT(frag.Position().z, -0.6f);
}

TEST_F(Equipment, AHealingKitHealsOnceForEachCharge) {
    BeginWith(EquiptData::kHealingKit);
    Player().HitPoints = 1;
    const float healed = EquipmentProp1(EquiptData::kHealingKit);
    ASSERT_GT(healed, 0);
    Press("btnEquipt1");
    EXPECT_EQ(Player().HitPoints, 1 + healed);
    EXPECT_EQ(GUIManager::Me->StrikeHUD->lblHealth->Text, std::to_string(1 + RoundToInt(healed)));

    Press("btnEquipt1");
    // Both charges are spent by now, so this third tap must neither heal nor take the ammo below
    // 0.
    thumbs->Tap("btnEquipt1");
    game.Wait(0.2f);
    EXPECT_EQ(Player().HitPoints, 1 + 2 * healed);
    EXPECT_EQ(GameManager::Client.equipments_data[EquiptData::kHealingKit].Ammo, 0);
}

TEST_F(Equipment, TheDroneStaysWhereItWasSent) {
    BeginWith(EquiptData::kDrone);
    Press("btnEquipt1");
    thumbs->Walk({0, 1});
    game.Wait(2);
    // The player has walked away for two seconds by the second press. The drone still has to hover
    // near 3.7 m above the place where he started.
    Press("btnEquipt1");
    EXPECT_LT(glm::distance(Rig().SampleDrone->Position(), At(0, 3.7f, 0)), 0.5f);
}

} // namespace
} // namespace redoubt
