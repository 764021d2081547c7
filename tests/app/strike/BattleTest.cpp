/*
 * Follows a strike from preview to payment and checks the clock, stars, markers, keys, kits and
 * pickups. Most tests enter through BeginMission, or through OpenPreview and Land when they need
 * the preparation or want to alter the base first. They then trigger events directly on the HUD
 * and use short scripts to move between screens. Money, gold and charges live in the static client
 * record and are settled when the battle ends, so they are noted before and compared after.
 */
#include "app/flow/Pickups.h"
#include "app/strike/Campaign.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/hud/BonusItem.h"
#include "battle/hud/MapMarks.h"
#include "battle/level/LevelManager.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "services/TarnelAnalytics.h"
#include "ui/elements/GUIStars.h"

namespace redoubt {
namespace {

using Battle = Campaign;

TEST_F(Battle, IsSettledOnceHoweverOftenItEndsAndLeavesNothingForTheNext) {
    BeginMission();
    const int money = GameManager::Client.money;
    Hud().DefenderKilled(true);
    Hud().DefenderKilled(false);
    // A pile of effects is queued so that some could still be waiting when the strike ends. None
    // may show up in the next one.
    for (int i = 0; i < 9; ++i) {
        Hud().ShowBonusEffect(BonusID::HeadShot);
        Hud().ShowMoneyEffect(500);
    }
    // The wait is in the loop's step, so the three ends come 0.4 seconds apart and the later ones
    // meet a battle that is already finishing.
    for (int end = 0; end < 3; ++end, game.Wait(0.4f)) Hud().PrepareToFinishBattle();
    Play("until section StrikeEnd");
    // One head shot and one plain kill are paid once, despite three ends.
    const int paid = money + CommonDB::HeadShotMoney + CommonDB::KillMoney;
    EXPECT_EQ(GameManager::Client.money, paid);

    // A late end must not bring the result back, and a result that is shown again must not pay again.
    Play("until shown btnGoHome\ntap btnGoHome");
    // The player has already left the result here, so this end arrives too late to count.
    Hud().PrepareToFinishBattle();
    Play("until section AttackInit\nwait 2\nuntil section AttackInit\nopen section StrikeEnd\nuntil shown btnGoHome");
    EXPECT_EQ(GameManager::Client.money, paid);
    EXPECT_FLOAT_EQ(GameManager::Me->DynamicDifficulty, 0.9f);

    Play("tap btnGoHome");
    OpenPreview();
    Land();
    // This is checked straight after landing, before a new effect could be mistaken for an old
    // one.
    EXPECT_TRUE(game.FindWidgets("BonusEffect").empty());
    game.Wait(1);
    EXPECT_EQ(Hud().MissionMoney, 0);
    EXPECT_EQ(Hud().KilledEnemies, 0);
}

TEST_F(Battle, TheClockRunsOnlyInTheFightAndEndsItInDefeat) {
    OpenPreview();
    Land();
    // The clock is shortened while the strike is still being prepared. More than a second passes
    // below without it moving.
    Hud().BattleTime = 3;
    game.Wait(1.1f);
    EXPECT_EQ(Hud().BattleTime, 3);
    // The limit covers what remains of the preparation as well as the three seconds on the clock.
    game.Until(
        "the end", [] { return GameManager::GameMode == GameMODE::FinishedStrike; }, 4.5f);
    EXPECT_EQ(Hud().BattleTime, 0);
    Play("until shown btnGoHome\nexpect text StrikeEnd/lblTitle Defeat\nexpect tidy");
    EXPECT_EQ(Funcs::SPStars(GameManager::Client, 0), 0);
}

TEST_F(Battle, ARetreatDuringThePreparationIsNotUndoneByTheStart) {
    OpenPreview();
    Land();
    // The retreat comes while the start of the fight is still due. That start must not set the
    // mode back to Strike.
    Play("back\ntap btnFinishSooner\nuntil shown btnGoHome");
    EXPECT_EQ(GameManager::GameMode, GameMODE::FinishedStrike);
}

TEST_F(Battle, ABaseWithoutDefendersGivesItsStarAtOnceAndTheThirdStarStopsTheClock) {
    OpenPreview();
    // The towers are removed between preview and landing, so the level is set up without
    // defenders.
    GameManager::Opponent.towers_data = {};
    Land();
    EXPECT_EQ(Hud().Stars->StarCount(), 1);

    Play("until mode Strike\nwait 2");
    // With the star given at the start, these two make three.
    Hud().ShowBonusEffect(BonusID::StarCollected);
    Hud().ShowBonusEffect(BonusID::StarCollected);
    const int left = Hud().BattleTime;
    // The wait is longer than one tick, so a clock that still ran would show at least one second
    // less at the end.
    game.Wait(1.05f);
    EXPECT_EQ(GameManager::GameMode, GameMODE::Strike) << "the banner plays to its end first";
    Play("until section StrikeEnd");
    EXPECT_EQ(Hud().BattleTime, left);
}

TEST_F(Battle, TheMarkersSitOnTheirObjectsInViewAndAtTheEdgeOutsideWithoutHidingEachOther) {
    BeginMission();
    const Camera& camera = *PlayerAssets::Me->FPSCamera;
    Object& bomb = GameManager::SpecialTowers[0]->Owner();
    const GUIOppBaseTower& marker = *game.GetWorld().Find("BombIndicator")->Get<GUIOppBaseTower>();
    const Object& flash = marker.IconMain->Owner().Child("Flash");
    // Both directions are flattened to the horizontal, so the places below do not depend on how
    // far the camera looks up or down.
    const Vec3 eye = camera.Owner().Position(), ahead = glm::normalize(Flat(camera.Owner().Forward()));
    const Vec3 right = glm::normalize(Flat(camera.Owner().Right()));
    const struct {
        const char* Where;
        Vec3 Place;
        bool Pinned;
        // This is the expected edge for a pinned marker. The case in view holds -1, which is not
        // read.
        float X;
    } cases[] = {
        {"in view", eye + ahead * 20.0f - kUp * 1.0f, false, -1},
        {"far to the right", eye + ahead * 5.0f + right * 40.0f - kUp * 1.0f, true, 0.96f},
        {"far to the left and above", eye + ahead * 5.0f - right * 40.0f + kUp * 2.0f, true, 0.04f},
        {"beside the player, below his eyes", eye + ahead * 0.5f + right * 20.0f - kUp * 1.5f, true, 0.96f},
    };
    for (const auto& [where, place, pinned, x] : cases) {
        SCOPED_TRACE(where);
        bomb.SetPosition(place);
        game.Wait(0.1f);
        // The view spans 0 to 1 on both axes, the same scale as the marker's relative anchors.
        const Vec3 seen = camera.WorldToViewport(GameManager::SpecialTowers[0]->TargetPosition());
        const Anchors& edges = marker.IconMain->Edges;
        EXPECT_NEAR(edges.Left.Relative, pinned ? x : seen.x, 1e-3f);
        // A pinned marker keeps its height within the margins: 0.5 stays, and 1.3 becomes 0.96.
        EXPECT_NEAR(edges.Bottom.Relative, pinned ? Clamp(seen.y, 0.04f, 0.96f) : seen.y, 1e-3f);
        EXPECT_EQ(marker.IconMain->Alpha, pinned ? 1 : 0.4f);
        EXPECT_EQ(flash.IsActiveSelf(), pinned);
        if (pinned) {
            // The offset from the middle is scaled to pixels before the angle is taken, because
            // equal fractions are not equal lengths on a wide screen. On 1600 by 900, the corner
            // at 0.96 and 0.96 lies at (736, 414), about 29 degrees up.
            const Vec2 outward = (Vec2(x, edges.Bottom.Relative) - 0.5f) * camera.PixelSize();
            EXPECT_NEAR(
                DeltaAngle(EulerAngles(flash.LocalRotation()).z, glm::degrees(std::atan2(outward.y, outward.x))), 0,
                0.5f);
        }
    }

    // Both behind the player and to one side: the safe's marker rises clear of the bomb's.
    bomb.SetPosition(eye - ahead * 20.0f - right * 10.0f - kUp * 1.0f);
    // The safe is a little farther off in nearly the same direction, so both markers would land on
    // the same spot at the left edge.
    GameManager::SpecialTowers[1]->Owner().SetPosition(eye - ahead * 26.0f - right * 10.0f - kUp * 1.0f);
    game.Wait(0.1f);
    const Rect bombMark = marker.IconMain->PixelRect();
    const Rect safeMark = game.GetWorld().Find("SafeIndicator")->Get<GUIOppBaseTower>()->IconMain->PixelRect();
    EXPECT_NEAR(bombMark.Centre().x, 0.04f * camera.PixelSize().x, 1);
    EXPECT_NEAR(bombMark.Centre().y, 0.4f * camera.PixelSize().y, 1);
    EXPECT_NEAR(safeMark.Centre().x, bombMark.Centre().x, 1);
    // Y grows upward, so the lower edge of the safe's mark must reach the top of the bomb's, give
    // or take half a pixel.
    EXPECT_GE(safeMark.Y, bombMark.Max().y - 0.5f);

    // Both high above and to one side, pinned at the top: the safe's marker steps down, and stays on the screen.
    bomb.SetPosition(eye + ahead * 5.0f - right * 40.0f + kUp * 80.0f);
    GameManager::SpecialTowers[1]->Owner().SetPosition(eye + ahead * 6.0f - right * 40.0f + kUp * 90.0f);
    game.Wait(0.1f);
    const Rect highBomb = marker.IconMain->PixelRect();
    const Rect highSafe = game.GetWorld().Find("SafeIndicator")->Get<GUIOppBaseTower>()->IconMain->PixelRect();
    EXPECT_NEAR(highBomb.Centre().y, 0.96f * camera.PixelSize().y, 1);
    EXPECT_NEAR(highSafe.Centre().x, highBomb.Centre().x, 1);
    // There is no room above a marker at the top margin, so here the order is reversed and the
    // safe's mark ends where the bomb's begins.
    EXPECT_LE(highSafe.Max().y, highBomb.Y + 0.5f);
}

TEST_F(Battle, KeysPressTheButtonsAndThePointerIsFreedForATap) {
    BeginMission();
    Input& input = game.GetWorld().Get<Input>();
    // Down and up are injected with time between them, so that the game sees a press and a release
    // in separate frames.
    const auto press = [&](Key key) {
        input.Inject(input_event::KeyDown{key});
        game.Wait(0.1f);
        input.Inject(input_event::KeyUp{key});
        game.Wait(0.1f);
    };
    const PlayerAssets& rig = *PlayerAssets::Me;
    EXPECT_TRUE(input.PointerCaptured());
    press(Key::C);
    EXPECT_TRUE(rig.InputComponent->crouchHold);
    press(Key::MouseRight);
    EXPECT_TRUE(rig.InputComponent->zoomHold);

    // The charge is set to 1 and the reference stays bound to the record, so it shows what each
    // press uses.
    int& charges = GameManager::Client.equipments_data.at(GameManager::Client.equipt_slot_1 - 1).Ammo = 1;
    press(Key::Digit1);
    // The second press finds no charge and must not take the count below 0.
    press(Key::Digit1);
    EXPECT_EQ(charges, 0);

    // Escape opens the pause and gives the pointer back, and fighting on captures it again.
    press(Key::Escape);
    EXPECT_FALSE(input.PointerCaptured());
    Play("expect tidy\ntap btnFightOn\nwait 0.1");
    EXPECT_TRUE(input.PointerCaptured());
    Hud().PrepareToFinishBattle();
    Play("until section StrikeEnd");
    EXPECT_FALSE(input.PointerCaptured());
}

TEST_F(Battle, TheHealingKitHealsWhileItLastsAndWhatIsLeftIsKept) {
    GameClient& client = GameManager::Client;
    // Equipment slots hold the id plus one, like weapon slots.
    client.equipt_slot_2 = EquiptData::kHealingKit + 1;
    ClientWeapon& kit = client.equipments_data.at(EquiptData::kHealingKit);
    kit.Level = 1;
    kit.Ammo = 2;
    BeginMission();
    FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
    // The health is set low so that the kit's effect is not cut off at the maximum.
    player.HitPoints = 10;
    Play("tap btnEquipt2");
    // The amount is the table's entry for level 1, rounded: 20.4 would bring 10 to 30.
    const float healed = 10 + std::round(CommonDB::Equipments[EquiptData::kHealingKit].Prop1[1]);
    EXPECT_EQ(player.HitPoints, healed);

    Hud().PrepareToFinishBattle();
    // The second tap comes after the battle has ended and must not use the last kit. The restart
    // after syncing then shows that the saved record has it too.
    Play("tap btnEquipt2\nuntil section StrikeEnd\nuntil synced\nrestart\nuntil section Home");
    EXPECT_EQ(client.equipments_data.at(EquiptData::kHealingKit).Ammo, 1);
}

TEST_F(Battle, NoPickupFloatsInsideATower) {
    BeginMission();
    Object& tower = GameManager::DefendTowers[0]->Owner();
    const Vec3 point = LevelManager::Me->BonusPoints.at(1)->Position();
    // The tower is put right on one of the points where pickups may appear.
    tower.SetPosition(point);
    // The places are drawn anew each time, so one draw could miss the occupied point by luck.
    // Fifty make that unlikely.
    for (int strike = 0; strike < 50; ++strike) {
        PlacePickups();
        ASSERT_GT(glm::distance(GameManager::Me->BonusHealthItem->Owner().Position(), point), 2);
    }
}

TEST_F(Battle, AMissionOffersOnlyHealthAndARaidsPickupsEachPayOnce) {
    const GameManager& manager = *GameManager::Me;
    BeginMission();
    EXPECT_TRUE(manager.BonusHealthItem->Owner().IsActive());
    EXPECT_FALSE(manager.BonusAmmoItem->Owner().IsActive());
    Hud().PrepareToFinishBattle();
    Play("until shown btnGoHome\ntap btnGoHome\nuntil section AttackInit");
    EXPECT_FALSE(manager.BonusHealthItem->Owner().IsActive());

    // The player's shield time is cleared before the search for a raid is started.
    Play("set shield_finish_time 0\ntap btnSearch\nuntil section OppBase");
    Land();
    EXPECT_NE(manager.BonusAmmoItem->Owner().Position(), manager.BonusArmorItem->Owner().Position());
    const Vec3 ammo = manager.BonusAmmoItem->Owner().Position();
    // The ray goes 2 straight down from the pickup and must meet the ground, but not within the
    // first 1.
    const auto ground = game.GetWorld().Get<Physics>().Raycast(ammo, -kUp, 2, manager.LayerWorldCollision);
    EXPECT_TRUE(ground && ground->Distance > 1) << "it floats clear of the ground";
    FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
    const PlayerWeapons& weapons = *PlayerAssets::Me->WeaponsComponent;
    // The gun's reserve is set to 10 and watched through the same reference.
    int& rounds = weapons.Weapon(weapons.currentWeapon)->ammo = 10;
    // Health starts at its maximum, so the 1251 expected below also shows that the pickup can go
    // above it. Paid twice, it would be higher still.
    player.MaxHitPoints = player.HitPoints = 1001;
    player.KevlarPercent = 0.8f;
    const int gold = GameManager::Client.gold;

    for (const auto& item :
         {manager.BonusGoldItem, manager.BonusHealthItem, manager.BonusAmmoItem, manager.BonusArmorItem}) {
        item->Owner().SetActive(true);
        item->SetIsCollected(true);
        // Each item is collected twice in a row, and the second time must give nothing.
        item->SetIsCollected(true);
    }
    EXPECT_EQ(player.HitPoints, 1251);
    EXPECT_FLOAT_EQ(player.KevlarPercent, 1);
    EXPECT_EQ(rounds, 10 + CommonDB::Weapons[weapons.currentWeapon].MinAmmoPerBuy);
    EXPECT_EQ(TarnelAnalytics::GetTag<int>("BonusGold", 0), 1);
    // A collected item stays for a moment and is switched off within this time.
    game.Wait(2.1f);
    EXPECT_FALSE(manager.BonusHealthItem->Owner().IsActive());
    Hud().PrepareToFinishBattle();
    Play("until section StrikeEnd");
    // The gold is compared only after the result, once the battle has been settled.
    EXPECT_EQ(GameManager::Client.gold, gold + CommonDB::BonusGold);
}

} // namespace

} // namespace redoubt
