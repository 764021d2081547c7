/*
 * Runs the striker bots in a small arena built by hand from walls, covers and defenders, and
 * checks how they choose covers, run, shoot, obey orders and die. A test lays out its scene first,
 * then calls Begin with a bot number for each place, and then advances the game by frames or until
 * a condition holds. Covers are addressed by the order in which they were added. GameManager,
 * PlayerAssets and StrikeCoverManager are reached as globals, so the tests read and change state
 * through them as well as through the fixture.
 */
#include "battle/bots/Arena.h"
#include "battle/player/controls/InputControl.h"
#include "foundation/Funcs.h"
#include "support/Near.h"

namespace redoubt {
namespace {

struct Strikers : testing::Test, Arena {
    // Both halves matter: a bot that has claimed the cover but is still running to it does not
    // count, nor does one that merely passes by.
    static bool IsAt(const BotStriker& striker, const StrikerCover& cover) {
        return striker.MyCover.Get() == &cover &&
               glm::distance(striker.Owner().Position(), cover.Owner().Position()) < 0.2f;
    }
};

TEST_F(Strikers, AResetBindsEachPlaceOrHidesIt) {
    Begin({2, 0, 99});
    EXPECT_EQ(Striker(0).HitPoints, Funcs::StrkCurrentHealth(GameManager::Client, 2) / 2);
    EXPECT_TRUE(Striker(0).RiotShield->IsActive());
    EXPECT_FALSE(Striker(1).RiotShield->IsActive());
    EXPECT_EQ(Striker(1).BodyParts.size() + 1, Striker(0).BodyParts.size());
    // The limit is just over the square root of 2, so a bot may stand one unit off along both x
    // and z.
    EXPECT_THAT(Striker(1).Owner().Position(), IsNear(Vec3(0), 1.42f));
    EXPECT_NEAR(Striker(1).Owner().Position().y, 0, 1e-3f);
    // The third place was given 99, which matches no bot: it is hidden and its number becomes -1.
    EXPECT_FALSE(Striker(2).Owner().IsActive());
    EXPECT_EQ(Striker(2).BotID, -1);
}

TEST_F(Strikers, CoversAreSortedByDistanceAndThoseOutOfReachAreDropped) {
    for (const float x : {2.0f, 7.0f, 18.0f, 30.0f}) AddCover({x, 0, 0});
    AddWall({-8, 0, 0}, {5, 3, 5});
    // This cover lies on top of the wall, which is 3 high, so no path from the ground leads to it.
    Level.Covers.push_back({.Position = {-8, 3, 0}, .Forward = kForward});
    Begin();
    Game.Run(0.1f);
    // Covers at 2 and 30 are in neither range, the one at 7 is in both, and the one at 18 only in
    // the engaged range. The last is the cover on the wall.
    const std::pair<bool, bool> expected[] = {
        {false, false}, {true, true}, {false, true}, {false, false}, {false, false}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::pair(Cover(i).IsNormalDistCover, Cover(i).IsEngagedDistCover), expected[i]) << i;
    // Being outside both ranges does not drop a cover: those at 2 and 30 still count, and only the
    // one on the wall is missing.
    EXPECT_EQ(StrikeCoverManager::Me->CanMoveCovers.size(), 4u);
}

TEST_F(Strikers, RunRoundAWallIntoCoversOfTheirOwnAtAnyFrameRate) {
    AddWall({0, 0, 4}, {12, 3, 0.4f});
    for (const float x : {-3.0f, 0.0f, 3.0f}) AddCover({x, 0, 9});
    for (const int rate : {20, 60, 144}) {
        SCOPED_TRACE(rate);
        Begin({0, 1, 2});
        // Each rate plays the same 12 seconds: 240 frames at 20 a second, 1728 at 144.
        for (int frame = 0; frame < 12 * rate; ++frame) {
            Game.Frame(1.0f / rate);
            for (int place = 0; place < 3; ++place) {
                const Vec3 feet = Striker(place).Owner().Position();
                ASSERT_NEAR(feet.y, 0, 0.01f);
                // Checked after each frame, so a bot that cuts through the wall is caught even if
                // it ends up in the right place.
                ASSERT_THAT(Scene.Get<Physics>().OverlapSphere(feet + kUp, 0.1f, MaskOf(Layers::WorldCollision)),
                            testing::IsEmpty());
            }
        }
        // Looked up from the cover's side, because it does not matter which bot took which cover,
        // only that each has one standing in it.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Cover(i).Bot);
            EXPECT_TRUE(IsAt(*Cover(i).Bot, Cover(i)));
            EXPECT_LT(Cover(i).Bot->Head->Position().y, 1.15f);
            EXPECT_LT(AngleBetween(Cover(i).Bot->Owner().Forward(), kForward), 10);
        }
    }
}

TEST_F(Strikers, KeepUpWithThePlayer) {
    AddCover({0, 0, 5});
    AddCover({30, 0, 5});
    Begin({0, -1, -1});
    ASSERT_TRUE(RunUntil(6, [&] { return IsAt(Striker(), Cover(0)); }));
    PlayerAssets::Me->PlaceAt({30, 0, 0});
    EXPECT_TRUE(RunUntil(15, [&] { return IsAt(Striker(), Cover(1)); }));
    // Moving on must also release the cover left behind.
    EXPECT_FALSE(Cover(0).IsOccupied);
}

/// Two defenders, whom a wall hides from the player, against three strikers. Returns how long that took.
float FightUnaided(Arena& arena) {
    arena.AddWall({0, 0, 2}, {5, 3, 0.4f});
    for (const float x : {-5.0f, 5.0f, 8.0f}) arena.AddCover({x, 0, 5});
    const BotDefenderTerrorist& left = arena.AddDefender({-4, 0, 18});
    const BotDefenderTerrorist& right = arena.AddDefender({4, 0, 18}, ClientTowerID::Pistol);
    arena.Begin({0, 1, 2});
    EXPECT_TRUE(arena.RunUntil(40, [&] { return left.IsDead() && right.IsDead(); }));
    EXPECT_EQ(arena.PlayersWounds(), 0);
    return arena.Scene.Time.Now;
}

TEST(StrikeTeam, KillsDefendersUnaidedAndOneSeedGivesOneFight) {
    // The outcome is the fight's length, the team's total wounds and where the first defender's
    // head lies two seconds later. Each fight gets an arena of its own, so nothing but the seed
    // can differ between them.
    const auto fight = [](std::uint64_t seed) {
        Arena arena(seed);
        std::vector<float> outcome{FightUnaided(arena)};
        float wounds = 0;
        for (int place = 0; place < 3; ++place)
            wounds += arena.Striker(place).MaxHitPoints - arena.Striker(place).HitPoints;
        EXPECT_GT(wounds, 0) << "the defenders fight back";
        arena.Game.Run(2);
        outcome.insert(outcome.end(), {wounds, GameManager::DefendTowers[0]->TerroristBot->Head->Position().x});
        return outcome;
    };
    const std::vector<float> first = fight(3);
    // The floats are compared exactly: any randomness that does not come from the seed would break
    // this.
    EXPECT_EQ(fight(3), first);
    EXPECT_NE(fight(4), first);
}

TEST_F(Strikers, ShootWithAClearLineFromEveryKindOfCover) {
    const struct {
        const char* Name;
        Vec3 Wall, Peek, Enemy;
    } cases[] = {
        {"over a low wall", {0, 1.1f, 0}, {0, 1.5f, 0}, {3, 0, 12}},
        {"round a right corner", {-1.1f, 3, 0}, {0.8f, 1.5f, 0}, {3, 0, 12}},
        {"round a left corner", {1.1f, 3, 0}, {-0.8f, 1.5f, 0}, {-3, 0, 12}},
        {"to the open side", {0, 1.1f, 0}, {0, 1.5f, 0}, {-12, 0, -4}},
    };
    // Wall, peek and enemy positions are offsets from this place, so a peek of {0, 1.5, 0} becomes
    // {6, 1.5, 6}.
    const Vec3 place{6, 0, 6};
    BotDefenderTerrorist& defender = AddDefender(Vec3(0));
    for (const auto& setting : cases) {
        SCOPED_TRACE(setting.Name);
        Object& wall = AddWall(place + Vec3(setting.Wall.x, 0, 0.85f), {3, setting.Wall.y, 0.4f});
        Level.Covers = {
            {.Position = place, .Forward = kForward, .Peek = place + setting.Peek, .Crouch = setting.Wall.y < 2}};
        defender.MyTower->Owner().SetPosition(place + setting.Enemy);
        Begin({0, -1, -1});
        ASSERT_TRUE(RunUntil(15, [&] { return Striker().Graph->ActiveStateName() == "Shooting"; }));
        Game.Run(0.25f);
        const Object& muzzle = Striker().Owner().Child("Muzzle");
        const Vec3 line = place + setting.Enemy + kUp * 1.4f - muzzle.Position();
        EXPECT_LT(AngleBetween(muzzle.Forward(), line), 8);
        // The ray starts 0.6 behind the muzzle, so a barrel that has been pushed through the wall
        // still counts as blocked.
        EXPECT_FALSE(Scene.Get<Physics>().Raycast(muzzle.Position() - muzzle.Forward() * 0.6f, line, 5,
                                                  MaskOf(Layers::WorldCollision)));
        // All cases share one world. The wall and the cover manager must go before the next Begin,
        // or the old wall would still stand in the next case's way.
        wall.Destroy();
        StrikeCoverManager::Me->Owner().Destroy();
        Game.Frame();
    }
}

TEST_F(Strikers, HitTheShieldOfADefenderWhoHasDucked) {
    AddCover({3, 0, 4});
    BotDefenderTerrorist& defender = AddDefender({0, 0, 14});
    GameManager::Opponent.towers_data[0].Level = 90;
    Begin({0, -1, -1});
    // Enough health to outlast the return fire, so that the striker keeps shooting until the
    // defender ducks.
    Striker().HitPoints = 1e6f;
    const DefendShield& shield = *defender.MyTower->Shield;
    const float whole = shield.Hitpoint;
    float health = defender.HitPoints;
    // While the shield is whole, the defender's health is recorded at each check. Wounds taken
    // before ducking are therefore allowed, and the comparison below covers only the step in which
    // the shield was first hit.
    ASSERT_TRUE(RunUntil(30, [&] {
        const bool struck = shield.Hitpoint < whole;
        if (!struck) health = defender.HitPoints;
        return struck;
    }));
    EXPECT_EQ(defender.Graph->ActiveStateName(), "Taking Cover");
    EXPECT_EQ(defender.HitPoints, health);
}

TEST_F(Strikers, ObeyATeamMoveAndStayWhereTheyWereSent) {
    // Covers 0 to 2 lie near the start and 3 to 5 at the far end, so Cover(4) below is the one at
    // {0, 0, 11}.
    for (const float x : {-4.0f, 0.0f, 4.0f}) AddCover({x, 0, -4});
    for (const float x : {-4.0f, 0.0f, 4.0f}) AddCover({x, 0, 11});
    AddWall({0, 0, 14}, {6, 4, 1});
    Begin({0, 1, -1});
    Game.Run(6);
    // Both bots must have settled at the near row first, or reaching the far one would prove
    // nothing about the order.
    ASSERT_LT(Striker(0).Owner().Position().z, 0);

    // The order goes where the camera looks: at the wall just behind the far covers. Setting the
    // flag stands in for the button press, and the game must clear it once it has acted on it.
    PlayerAssets::Me->CameraObj->LookAt({0, 1, 14});
    PlayerAssets::Me->InputComponent->teamMovePress = true;
    Game.Run(0.1f);
    EXPECT_FALSE(PlayerAssets::Me->InputComponent->teamMovePress);
    EXPECT_TRUE(StrikeCoverManager::Me->MoveEffect->IsActive());
    Game.Run(15);
    EXPECT_TRUE(IsAt(Striker(0), Cover(4)));
    EXPECT_GT(Striker(1).Owner().Position().z, 10);
    EXPECT_FALSE(StrikeCoverManager::Me->MoveEffect->IsActive());
}

TEST_F(Strikers, AReservedCoverIsFreedByAnotherOrderOrByDeath) {
    for (const float x : {-4.0f, 0.0f, 4.0f}) AddCover({x, 0, 5});
    Begin({0, -1, -1});
    ASSERT_TRUE(RunUntil(6, [&] { return IsAt(Striker(), Cover(1)); }));
    // Each call reserves a cover, and the second must give up the first one's reservation.
    Striker().OccupyLater(&Cover(0));
    Striker().OccupyLater(&Cover(2));
    EXPECT_FALSE(Cover(0).IsOccupied);
    EXPECT_TRUE(Cover(2).IsOccupied);

    Shoot(Striker(), 1e6f);
    // The order is aimed at Cover(0) itself, so a dead bot that still took orders would reserve
    // it.
    StrikeCoverManager::Me->OrderTeamMove({-4, 0, 5});
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Cover(i).IsOccupied) << i;
    EXPECT_TRUE(Striker().Owner().IsActive());
}

} // namespace
} // namespace redoubt
