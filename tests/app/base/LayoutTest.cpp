/*
 * Checks where the objects of a base may stand, how their places are stored and how the edit
 * screen moves them. The Layout fixture writes grid positions into GameManager::Client and lets
 * LoadBaseObjects set up the scene from them. Tests then change the record and load again, or move
 * the scene's objects by finger or by code and look at what the record holds afterwards.
 * LoadBaseObjects returns true when it had to correct the record, so false stands for a layout
 * that was accepted as it was.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SavedLayouts.h"
#include "battle/base/SpecialTower.h"
#include "battle/base/overlays/GUITowerOverlayEffect.h"
#include "battle/bots/BotDefenderShowcase.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LayoutGrid.h"
#include "battle/level/LevelManager.h"
#include "battle/level/LineOfSight.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Preferences.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "screens/base/GUIInventoryItem.h"
#include "screens/base/WidgetRegions.h"
#include "support/Near.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

TEST(LayoutGrid, EveryStepSurvivesTheWayThroughTheWorld) {
    // The steps run 100 past both ends of the range 0 to 10000, so places just outside the area
    // are covered too. Z runs against x and y, so mixed-up axes would show: step -100 gives {-100,
    // -100, 10100}.
    for (int step = -100; step <= 10100; ++step) {
        const GridPosition grid{step, step, 10000 - step};
        ASSERT_EQ(kLayoutGrid.ToGrid(kLayoutGrid.ToWorld(grid)), grid);
    }
    // Grid 0 lies at -35 m and 10000 at 35 m, so one step is 7 mm, while height 940 is the ground.
    // Rounding to a step can therefore shift a place by a few millimetres.
    EXPECT_THAT(kLayoutGrid.ToWorld({0, 940, 10000}), IsNear(Vec3(-35, 0, 35), 1e-4f));
}

/// The home base with its scenery's colliders gone, and two towers, the bomb case and the safe in known places.
class Layout : public testing::Test {
protected:
    static constexpr Vec3 kFirst{0, 0, 10}, kSecond{10, 0, 10}, kBomb{-10, 0, 10}, kSafe{-10, 0, 18};

    Layout() {
        game.UntilSection("Home");
        // Only the ground keeps its collider, so no scenery can spoil the known places. Tests that
        // need an obstacle add their own with AddWall.
        for (Collider* collider : Level().Owner().Root().GetAllInChildren<Collider>())
            collider->SetEnabled(collider->Owner().Name() == "Ground");
        Record(0).Position = kLayoutGrid.ToGrid(kFirst);
        Record(1).Position = kLayoutGrid.ToGrid(kSecond);
        GameManager::Client.bomb_pos = kLayoutGrid.ToGrid(kBomb);
        GameManager::Client.safe_pos = kLayoutGrid.ToGrid(kSafe);
        // The records have effect only through this load, so it comes after all four places are
        // written.
        LoadBaseObjects(GameMODE::Build);
    }

    static LevelManager& Level() { return *LevelManager::Me; }
    static DefendTower& Tower(int slot) { return *GameManager::DefendTowers.at(slot); }
    static SpecialTower& Bomb() { return *GameManager::SpecialTowers[0]; }
    static ClientTower& Record(int slot) { return GameManager::Client.towers_data.at(slot); }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Level().BuildCamera->Me->WorldToViewport(point)); }

    // The object stays at the origin and the collider carries the centre. A wall stands on the
    // ground when its centre is at half its height: centre y 2 and height 4 reach from 0 to 4.
    void AddWall(Vec3 centre, Vec3 size) {
        Object& wall = game.GetWorld().Create("Wall");
        wall.SetLayer(Layers::WorldCollision);
        wall.Add<BoxCollider>(size, centre);
    }
    void Edit() { RunScript(game, "tap btnDefenders\nuntil section EditLayout\nwait 2"); }
    // The tap selects the object first, because a drag that starts on an unselected one pans the
    // camera instead.
    void Move(Vec3 from, Vec3 to) {
        game.Tap(OnScreen(from));
        game.Wait(0.5f);
        game.Drag(OnScreen(from), OnScreen(to));
    }

    PlayedGame game;
};

TEST_F(Layout, ThePlacementRule) {
    // The load rounded these two places to the grid. They are set again exactly, since the cases
    // differ by as little as 1 cm and one lies right on the limit of 5 m.
    Tower(1).Owner().SetPosition(kSecond);
    GameManager::SpecialTowers[1]->Owner().SetPosition(kSafe);
    AddWall({20, 2, -20}, {6, 4, 6});
    // Each place is tried for both kinds because their limits differ: 3.6 m from the safe is too
    // near for a tower but allowed for the bomb case, and 3.5 m is too near for both. The house
    // spans y 0 to 4, so its floor and its roof count as ground while 1.2 m up in the open does
    // not.
    const struct {
        const char* Where;
        Vec3 Place;
        bool ForTower, ForBomb;
    } cases[] = {
        {"exactly 5 m from a tower", kSecond + kRight * 5.0f, true, true},
        {"4.99 m from a tower", kSecond + kRight * 4.99f, false, false},
        {"3.6 m from the safe", kSafe + kForward * 3.6f, false, true},
        {"3.5 m from the safe", kSafe + kForward * 3.5f, false, false},
        {"in the air", {20, 1.2f, 0}, false, false},
        {"inside a house", {20, 0, -20}, true, true},
        {"on its roof", {20, 4, -20}, true, true},
        {"on ground beyond the layout area", {40, 0, 0}, true, true},
    };
    for (const auto& [where, place, forTower, forBomb] : cases) {
        Tower(0).Owner().SetPosition(place);
        EXPECT_EQ(Tower(0).IsPositionCorrect(), forTower) << where;
        // The tower goes home before the bomb case tries the same place, or the two would stand in
        // each other's way.
        Tower(0).Owner().SetPosition(kFirst);
        Bomb().Owner().SetPosition(place);
        EXPECT_EQ(Bomb().IsPositionCorrect(), forBomb) << where;
        Bomb().Owner().SetPosition(kBomb);
    }
}

TEST_F(Layout, ALoadStoresTheFirstOfTwoCrowdedTowersAndRescuesTheBomb) {
    // This puts tower 0 at x 11, one metre from tower 1. The load resolves the conflict by storing
    // the lower slot and leaving the other in place.
    Record(0).Position = kLayoutGrid.ToGrid(kSecond + kRight);
    GameManager::Client.bomb_pos = {20000, 940, 0};
    EXPECT_TRUE(LoadBaseObjects(GameMODE::Build));
    EXPECT_TRUE(Record(0).IsInsideInventory());
    EXPECT_FALSE(Record(1).IsInsideInventory());
    EXPECT_EQ(GameManager::Client.bomb_pos, Bomb().DefaultPosition(1));
    // The first load wrote its corrections into the record, so a second one finds nothing to
    // correct.
    EXPECT_FALSE(LoadBaseObjects(GameMODE::Build));
}

TEST_F(Layout, AStrikeKeepsEveryTowerThatTheRuleAllows) {
    AddWall({20, 1.5f, -20}, {6, 3, 6});
    // One tower stands on the roof at height 3, the other on the ground 0.3 m from the wall's face
    // at z -17. They are 4.3 m apart on the map but about 5.24 m with the height counted, so the
    // limit of 5 m is kept only in three dimensions.
    for (const auto& [slot, place] : {std::pair{2, Vec3(20, 3, -21)}, {3, Vec3(20, 0, -16.7f)}}) {
        Record(slot) = Record(0);
        Record(slot).Position = kLayoutGrid.ToGrid(place);
    }
    // The copy is taken after slots 2 and 3 are filled, so the opponent has all four towers.
    GameManager::Opponent = GameManager::Client;
    EXPECT_FALSE(LoadBaseObjects(GameMODE::Strike));
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(Tower(slot).Owner().IsActive()) << slot;
        EXPECT_GT(Tower(slot).TerroristBot->HitPoints, 0) << slot;
    }
}

TEST_F(Layout, ATowerLeftJustFarEnoughFromAnotherStaysInTheStoredLayout) {
    Edit();
    // The grid's rounding would bring this place a few millimetres nearer to the other tower.
    const Vec3 place = Tower(1).Owner().Position() - kRight * 5.001f;
    // The place is set by code while the tower is selected, because a drag is not exact enough to
    // hit 5.001 m.
    Tower(0).SetSelected(true);
    Tower(0).Owner().SetPosition(place);
    Tower(0).SetSelected(false);
    game.Back();
    EXPECT_FALSE(Record(0).IsInsideInventory());
    GameManager::Opponent = GameManager::Client;
    EXPECT_FALSE(LoadBaseObjects(GameMODE::Strike));
    EXPECT_TRUE(Tower(0).Owner().IsActive());
}

TEST_F(Layout, OnlyTheSelectedObjectIsCarriedAndTheBackActionStoresIt) {
    Edit();
    const Vec3 view = Level().BuildCamera->Owner().Position();
    // The drag starts on a tower that is not selected, so the view moves and the tower stays.
    game.Drag(OnScreen(kFirst), OnScreen(kFirst) + Vec2(0.05f, 0));
    game.Wait(2);
    EXPECT_THAT(Tower(0).Owner().Position(), IsNear(kFirst, 0.01f));
    EXPECT_LT(Level().BuildCamera->Owner().Position().x, view.x - 2);

    const Vec3 towerGoal{-2, 0, 18}, bombGoal{-12, 0, 12};
    Move(kFirst, towerGoal);
    Move(kBomb, bombGoal);
    game.Back();
    EXPECT_THAT(kLayoutGrid.ToWorld(Record(0).Position), IsNear(towerGoal, 0.05f));
    EXPECT_THAT(kLayoutGrid.ToWorld(GameManager::Client.bomb_pos), IsNear(bombGoal, 0.05f));
    EXPECT_FALSE(Bomb().IsSelected());
}

TEST_F(Layout, ABadMoveShowsRedAndIsUndone) {
    Edit();
    // This place is 3 m from the other tower, below the limit of 5 m. The move is shown while the
    // tower stays selected and is undone only when the tap on free ground deselects it.
    Move(kFirst, kSecond - kRight * 3.0f);
    game.Wait(0.2f);
    const Color ground = Level().LOSPlane->PaintAt(kSecond);
    EXPECT_GT(ground.R, ground.G);
    EXPECT_NE(Tower(0).GuiTowerOverlayEffect->CircleIn->Tint, kWhite);

    game.Tap(OnScreen({0, 0, 20}));
    EXPECT_THAT(Tower(0).Owner().Position(), IsNear(kFirst, 0.01f));
    EXPECT_EQ(GUIManager::CurrentSubSection, nullptr);
    EXPECT_FALSE(Level().LOSPlane->Renderer->IsEnabled());
}

TEST_F(Layout, ATowerIsDraggedOutOfTheInventoryAndGoesBackFromABadPlace) {
    Tower(0).MoveToInventory();
    Edit();
    const Vec2 item{0.06f, 0.15f};
    // This drag runs mostly along the second axis, 0.09 against 0.02, and must not pull the tower
    // out.
    game.Drag(item, item + Vec2(0.02f, 0.09f));
    EXPECT_TRUE(Record(0).IsInsideInventory());

    game.Drag(item, OnScreen(kSecond + kRight));
    game.Wait(0.2f);
    EXPECT_THAT(Tower(0).Owner().Position(), IsNear(kSecond + kRight, 0.05f));
    EXPECT_FALSE(Tower(0).IsMoving);
    // The tower stands 1 m from its neighbour and had no earlier place on the ground, so undoing
    // the move means going back into the inventory.
    game.Back();
    EXPECT_TRUE(Record(0).IsInsideInventory());
    EXPECT_FALSE(Tower(0).Owner().IsActive());
}

TEST_F(Layout, ALooseInventoryItemFollowsItsFinger) {
    Widget& screen = game.GetWorld().Create("Root").Add<WidgetRoot>();
    screen.Depth = 100;
    auto& item =
        GUIInventoryItem::Build<GUIInventoryItemEditLay>(screen, "Loose", Anchors::Around(spot::kCenter, Vec2(100)));
    // The drag begins at the screen's centre, where the item is anchored, so the item's centre has
    // to end under the finger.
    game.Drag({0.5f, 0.5f}, {0.7f, 0.8f});
    const Vec2 centre = item.Owner().Get<Widget>()->SpotToScreen(spot::kCenter);
    EXPECT_LT(glm::distance(screen.ScreenToSpot(centre), Vec2(0.7f, 0.8f)), 0.005f);
}

TEST_F(Layout, TheShopTakesOutTheSlotThatItFilled) {
    // The two towers move to slots 7 and 2, then slot 1 gets a copy that lies in the inventory.
    // Slot 0 is now the first free one, and the shop has to pick up the tower it put there, not
    // the older one waiting in slot 1.
    std::swap(Record(0), Record(7));
    std::swap(Record(1), Record(2));
    Record(1) = Record(2);
    Record(1).SetInsideInventory(true);
    LoadBaseObjects(GameMODE::Build);
    Edit();
    RunScript(game, "tap btnRecruit\ntap btnDefender2\ntap btnBuy\nuntil section EditLayout");
    EXPECT_EQ(Record(0).ID, ClientTowerID::Pistol);
    EXPECT_TRUE(Tower(0).IsSelected());
    EXPECT_FALSE(Tower(0).ShowcaseBot->Owner().IsActive()) << "nobody mans a tower that is being built";
}

TEST_F(Layout, TheLineOfSightGrowsAndStopsAtWalls) {
    // The wall stands at z 4, between the tower at z 10 and the hidden point at z 0. The open
    // point lies 10 m the other way and the far one 30 m to the side, so the far one is painted
    // only once the sweep has grown that wide.
    AddWall(kFirst + Vec3(0, 2, -6), {6, 4, 1});
    LineOfSight& sight = *Level().LOSPlane;
    const Vec3 open = kFirst + kForward * 10.0f, hidden = kFirst - kForward * 10.0f, far = kFirst - kRight * 30.0f;
    sight.SetSelectedTower(&Tower(0));
    EXPECT_GT(sight.PaintAt(open).A, 0);
    EXPECT_EQ(sight.PaintAt(far).A, 0);
    game.Until(
        "the sweep's end", [&] { return sight.LOSCalcFinished; }, 3);
    EXPECT_GT(sight.PaintAt(far).A, 0);
    EXPECT_EQ(sight.PaintAt(hidden).A, 0);
}

TEST_F(Layout, ThePanStopsAtTheMarkersAndTheOrbitAtItsHeights) {
    const BuildTimeCamera& camera = *Level().BuildCamera;
    game.Drag({0.5f, 0.3f}, {0.5f, 0.8f});
    game.Wait(2);
    EXPECT_EQ(camera.PromoHeight, camera.PromoMinHeight);

    Edit();
    const float height = camera.Owner().Position().y;
    // Eight drags the same way are meant to push the view well past its limit, so the point in its
    // middle shows where the pan was stopped.
    for (int drags = 0; drags < 8; ++drags) game.Drag({0.3f, 0.7f}, {0.6f, 0.3f});
    game.Wait(2);
    const Vec3 middle = camera.GroundInTheMiddle().value();
    EXPECT_TRUE(middle.x < -15 && middle.x > -50 && middle.z > 15 && middle.z < 50) << middle.x << ", " << middle.z;
    EXPECT_NEAR(camera.Owner().Position().y, height, 0.01f);
}

TEST_F(Layout, ADamagedSavedLayoutLeavesItsObjectAlone) {
    auto& preferences = game.GetWorld().Get<Preferences>();
    // The key holds the region and the slot. Grid 5000, 940, 5000 is the world's origin, 64
    // becomes a yaw of 64 * 1.412 = 90.368 degrees, and the last 1 puts the tower into the
    // inventory.
    preferences.SetString("t#2#0", "5000#940#5000#64#1");
    // One part that is no number is enough to reject the whole entry, and so is the missing part
    // in the bomb's entry below. Neither may move its object halfway.
    preferences.SetString("t#2#1", "5000#940#x#0#0");
    preferences.SetString("b#2", "1#2");
    RestoreRegionLayout(preferences, 2);
    EXPECT_THAT(Tower(0).Owner().Position(), IsNear(Vec3(0), 0.01f));
    EXPECT_NEAR(YawOf(Tower(0).Owner().Forward()), 90.368f, 0.01f);
    EXPECT_TRUE(Record(0).IsInsideInventory());
    EXPECT_THAT(Tower(1).Owner().Position(), IsNear(kSecond, 0.01f));
    EXPECT_THAT(Bomb().Owner().Position(), IsNear(kBomb, 0.01f));
}

TEST_F(Layout, TheTagsOfAFullBaseNeverCoverOneAnother) {
    for (int slot = 0; slot < GameClient::kTowerSlots; ++slot) {
        Record(slot) = Record(0);
        // Four towers to a row, 5.1 m apart, just keep the limit of 5 m. Slot 5, for example, is
        // column 1 and row -1, which is x 5.1 and z 4.9.
        Record(slot).Position = kLayoutGrid.ToGrid(kFirst + Vec3(slot % 4, 0, slot / 4 - 2) * 5.1f);
    }
    ASSERT_FALSE(LoadBaseObjects(GameMODE::Build));
    const auto countShownApart = [&] {
        std::vector<Rect> shown;
        for (const Widget* tag : game.FindWidgets("Overlay/Tag")) {
            const Rect box = tag->PixelRect();
            // Two boxes are apart when their centres differ by at least half their summed sizes on
            // one axis, with one pixel allowed. Boxes 40 wide pass at a distance of 40 (41 > 40)
            // and fail at 38 (39 < 40) unless the other axis parts them.
            for (const Rect& other : shown)
                EXPECT_TRUE(glm::any(glm::greaterThan(glm::abs(box.Centre() - other.Centre()) + 1.0f,
                                                      (box.Size() + other.Size()) / 2.0f)));
            shown.push_back(box);
        }
        return shown.size();
    };
    Level().BuildCamera->PromoHeight = Level().BuildCamera->PromoMinHeight;
    for (int side = 0; side < 4; ++side) {
        Level().BuildCamera->PromoAngle += kPi / 2;
        game.Wait(2);
        // The least number of shown tags matters as much as the overlap, since hiding them all
        // would also keep them apart.
        EXPECT_GE(countShownApart(), 8u);
    }
    Edit();
    EXPECT_GE(countShownApart(), 16u);
}

TEST_F(Layout, ReloadingTheHomeBaseDoublesNothing) {
    const std::size_t overlays = game.GetWorld().FindAll<BaseOverlay>().size();
    // This runs the end of loading a second time on a base that is already built. Overlays are
    // counted before it and again a second later.
    GameManager::Me->MainClientLoadFinished();
    game.Wait(1);
    EXPECT_EQ(game.GetWorld().FindAll<BaseOverlay>().size(), overlays);
    EXPECT_EQ(game.GetWorld().FindAll<LevelManager>().size(), 1);
    EXPECT_TRUE(Level().BuildCamera->IsRunning());
}

TEST(StartLayouts, EachIsAllowedAndLeavesRoomForTheFirstRecruit) {
    constexpr std::size_t kLayouts = 5;
    PlayedGame game;
    RunScript(game, "until section Home\ntap btnDefenders\nuntil section EditLayout\nwait 2");
    std::set<std::string> seen;
    // The layout is drawn at random, so the loop goes on until all five have turned up. The 200
    // draws are a bound that ends it if one never comes.
    for (int draw = 0; draw < 200 && seen.size() < kLayouts; ++draw) {
        GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, 0, game.GetWorld().Rng);
        GameClient& client = GameManager::Client = GameManager::NewRecord();
        // The places of the bomb case and the safe together identify a layout, and one that was
        // seen before is skipped.
        if (!seen.insert(client.bomb_pos.ToString() + client.safe_pos.ToString()).second) continue;
        client.towers_data[2] = client.towers_data[0];
        // The third tower goes to the ground in the middle of the edit view, so this spot has to
        // be free in each start layout.
        client.towers_data[2].Position = kLayoutGrid.ToGrid(LevelManager::Me->BuildCamera->GroundInTheMiddle().value());
        EXPECT_FALSE(LoadBaseObjects(GameMODE::Build)) << "with the bomb at " << client.bomb_pos.ToString();
    }
    EXPECT_EQ(seen.size(), kLayouts);
}

TEST(Regions, TheDefaultPlacesOfTheBombCaseAndTheSafeAreAllowed) {
    PlayedGame game;
    game.UntilSection("Home");
    for (int regionId = 2; regionId <= CommonDB::Regions.Count(); ++regionId) {
        // SetRegionActive counts from 0 while the ids count from 1, hence the minus one.
        GUIManager::FindSection<WidgetRegions>(SECTION::Regions)->SetRegionActive(regionId - 1);
        game.UntilSection("Home");
        for (const Ref<SpecialTower>& special : GameManager::SpecialTowers) {
            EXPECT_EQ(special->PositionToGrid(), special->DefaultPosition(regionId));
            EXPECT_TRUE(special->IsPositionCorrect()) << "in region " << regionId;
        }
    }
}

} // namespace
} // namespace redoubt
