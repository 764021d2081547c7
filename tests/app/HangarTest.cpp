/*
 * Plays the hangar through scripts and checks the camera, the figures' layers, the badge and the
 * gold price of a wait. The fixture brings a game to HeadQuarter; its tests then change
 * GameManager::Client directly and read back widgets, labels and that same record. The ammunition
 * slider's arithmetic is checked alone, without a game.
 */
#include <gtest/gtest.h>

#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleCamera.h"
#include "battle/hangar/SouleManager.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Parse.h"
#include "platform/widgets/Label.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "screens/armoury/popups/WidgetBuyAmmo.h"
#include "screens/armoury/squad/WidgetHQ.h"

namespace redoubt {
namespace {

class Hangar : public testing::Test {
protected:
    Hangar() { RunScript(game, "until section Home\ntap btnHQ\nuntil section HeadQuarter\nwait 0.5"); }

    PlayedGame game;
};

TEST_F(Hangar, AFilmedStrikerReturnsToItsLayerHoweverThePopupCloses) {
    const Object& model = *SouleManager::FigureOf(0)->HumanModelRenderers.front();
    // Each way out runs on a popup opened afresh. The layer is checked while it is open too, so a
    // popup that never moved the figure could not pass.
    for (const std::string close : {"back", "tap StrikerBotInfo/btnClose", "tap btnOK"}) {
        RunScript(game, "open popup StrikerBotInfo 0#Flint\nuntil popup StrikerBotInfo");
        EXPECT_EQ(model.Layer(), Layers::ShowcaseObjects);
        RunScript(game, close + "\nwait 0.5");
        EXPECT_EQ(model.Layer(), Layers::StrikeTeamBuildTime) << close;
    }
}

TEST_F(Hangar, ADragTurnsTheCameraAndKeepsItWithinItsHeights) {
    const SouleCamera& camera = *SouleManager::Me->SouleCam;
    const Vec3 before = camera.Owner().Position();
    RunScript(game, "drag 0.2 0.5 0.5 0.5\nwait 1");
    EXPECT_GT(glm::distance(before, camera.Owner().Position()), 1);
    // Two drags of 0.65 of the screen's height must bring the camera exactly to its lower limit,
    // neither short of it nor beyond.
    RunScript(game, "drag 0.3 0.2 0.3 0.85\nwait 1\ndrag 0.3 0.2 0.3 0.85\nwait 1");
    EXPECT_EQ(camera.TableCamHeight, camera.TableCamMinHeight);
    EXPECT_TRUE(SouleManager::Me->Player->IsSelected());
}

TEST_F(Hangar, TheBadgeCountsAffordablePromotionsButTheLast) {
    GameClient& client = GameManager::Client;
    const Table<int>& costs = CommonDB::StrikerBots[0].UpCostR;
    // A promotion from rank r costs costs[r + 1]. With six entries, rank 3 at the price costs[4]
    // counts, while rank 4 at costs[5], the last, does not.
    const auto badge = [&](int rank, int money) {
        client.strikers_data[0].RankLvl = rank;
        client.money = money;
        return WidgetHQ::Notifications();
    };
    EXPECT_EQ(badge(0, costs[1]), 1);
    EXPECT_EQ(badge(0, costs[1] - 1), 0);
    EXPECT_EQ(badge(costs.Count() - 3, costs[costs.Count() - 2]), 1);
    EXPECT_EQ(badge(costs.Count() - 2, costs.Last()), 0);
}

TEST_F(Hangar, LoadingHomeAgainLeavesOneLabelForEachFigure) {
    // Runs the end of loading again on a game already loaded; the figures' labels must not double.
    GameManager::Me->MainClientLoadFinished();
    RunScript(game, "until section Home\ntap btnHQ\nuntil section HeadQuarter");
    EXPECT_EQ(game.FindWidgets("lblPlyrName").size(), 1u);
    EXPECT_EQ(game.FindWidgets("lblReady").size(), 1u);
}

// The shipped tables make a striker's and a weapon's upgrades instant, so these waits are put into the record.
TEST_F(Hangar, AWaitIsEndedForExactlyItsPriceInGold) {
    constexpr int kWait = 4000;
    GameClient& client = GameManager::Client;
    // With a price of 7, the first round has 6 gold: BuyGold opens, and gold and condition stay.
    // The second has 7, which falls to 0 and makes the item Ready. The references point into the
    // client's record, so each round can restore the wait.
    const auto hurry = [&](const std::string& button, ClientItemCondition& condition, int& finishTime,
                           ClientItemCondition waiting) {
        for (const int shortBy : {1, 0}) {
            condition = waiting;
            finishTime = GameManager::CurrentTimeRough() + kWait;
            RunScript(game, "wait 1.1\nexpect tidy\ntap " + button + "\nuntil popup SureToSpendGold");
            const int gold = client.gold =
                ParseInt(game.FindWidgets("lblSpendAmount").at(0)->Owner().Get<Label>()->Text) - shortBy;
            RunScript(game, shortBy ? "tap btnSpendGold\nuntil popup BuyGold\nback" : "tap btnSpendGold");
            EXPECT_EQ(client.gold, shortBy ? gold : 0) << button;
            EXPECT_EQ(condition, shortBy ? waiting : ClientItemCondition::Ready) << button;
        }
    };
    ClientStriker& bot = client.strikers_data[0];
    RunScript(game, "open subsection BotEquipments 0");
    hurry("btnHurray", bot.Condition, bot.LastTime, ClientItemCondition::Healing);
    hurry("btnWeapon", bot.Condition, bot.LastTime, ClientItemCondition::UpgradingWpn);

    // Slots hold weapon numbers from 1, so the value 1 means weapons_data[0].
    ClientWeapon& rifle = client.weapons_data[client.weapon_slot_1 - 1];
    RunScript(game, "open section Rifle");
    hurry("Weapons/btnUpgrade", rifle.Condition, rifle.LastTime, ClientItemCondition::Upgrading);
}

TEST(BuyAmmo, TheSliderGivesOnePackOrAnEvenNumber) {
    // 0.01 of 40 packs is 0.4 of a pack yet must give 2, so plain rounding would fail, while 0.005
    // still gives the single pack.
    const std::pair<float, int> cases[] = {{0, 1}, {0.005f, 1}, {0.01f, 2}, {0.5f, 20}, {1, 40}};
    for (const auto& [value, packs] : cases) EXPECT_EQ(WidgetBuyAmmo::PacksAt(value), packs) << value;
}

} // namespace
} // namespace redoubt
