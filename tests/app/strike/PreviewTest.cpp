/*
 * Drives the screens between home and a strike: the choice of a spawn point, the choice of the
 * team and the paid search for an opponent. The tests write the static records of GameManager
 * directly and then play scripts of taps, so a record has to be set before the step that reads it.
 * Results are read back from the same static records or from the widgets on screen.
 */
#include <gmock/gmock.h>

#include "app/strike/Campaign.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "battle/level/LayoutGrid.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "platform/widgets/Widget.h"

namespace redoubt {
namespace {

using Preview = Campaign;

void Recruit(int id, ClientItemCondition condition) {
    ClientStriker& bot = GameManager::Client.strikers_data.at(id);
    bot.RankLvl = 1;
    bot.Condition = condition;
    bot.LastTime = GameManager::CurrentTimeRough() + 3600;
}

TEST_F(Preview, TheTutorialsTapFindsTheSameSpawnPointOnEveryScreen) {
    std::optional<GridPosition> first;
    for (const std::string size : {"960x720", "1280x800", "1280x720", "2340x1080", "1680x720"}) {
        SCOPED_TRACE(size);
        // Each round starts from the tutorial's opponent again, because the strike of the round
        // before has used the shared record.
        GameManager::Opponent = GameManager::TutClient;
        Play("resize " + size + "\nopen section OppBase\nuntil section OppBase\ntap 0.75 0.15");
        GUIManager::Me->OpponentBase->btnTutorialAttack_Clicked();
        ASSERT_TRUE(GUIManager::IsIn(SECTION::LoadOpponentBase));
        // In the first round there is nothing to compare with, so the position is compared with
        // itself; from the second round on it must equal the one before.
        EXPECT_EQ(GameManager::AttackPointPos, first.value_or(GameManager::AttackPointPos));
        first = GameManager::AttackPointPos;
        Play("until section Strike");
        Hud().PrepareToFinishBattle();
        Play("until shown btnGoHome\ntap btnGoHome\nuntil section Home");
    }
}

TEST_F(Preview, NoStrikeBeginsInTheMiddleOfTheBaseOrBesideAStandingTower) {
    const auto isChosenAfter = [&](const std::string& tap) {
        Play(tap);
        return !game.FindWidgets("AttackHere").empty();
    };
    OpenPreview();
    EXPECT_TRUE(isChosenAfter("tap 0.75 0.15"));
    EXPECT_FALSE(isChosenAfter("wait 1\ntap SafeIcon"));

    ClientTower& tower = GameManager::Opponent.towers_data.at(0);
    tower.Position = kLayoutGrid.ToGrid({20, 0, -27});
    // The same tap is refused while the tower stands and accepted once it is stored. The preview
    // is left and opened again each time, so that it is built from the changed record.
    for (const bool stored : {false, true}) {
        tower.SetInsideInventory(stored);
        Play("back\nuntil section AttackInit\nopen section OppBase\nuntil section OppBase");
        EXPECT_EQ(isChosenAfter("tap 0.75 0.15"), stored);
    }
}

TEST_F(Preview, TheTeamIsAtMostThreeReadyBots) {
    Play("set xp 100000000");
    for (int id = 0; id < 4; ++id) Recruit(id, ClientItemCondition::Ready);
    Recruit(4, ClientItemCondition::Healing);
    OpenPreview();
    // 1 to 3 start out picked, so 0 is refused until 2 has made room.
    Play("tap 0.75 0.15\nwait 0.5\ntap btnStriker0\ntap btnStriker2\ntap btnStriker0\nexpect tidy");
    // Bot 4 is still healing, so picking him asks for gold; going back declines, and he stays out
    // of the team. From 1, 2, 3 the taps lead to 1, 3 and then 0, 1, 3.
    Play("tap btnStriker4\nuntil popup SureToSpendGold\nback\ntap OppBase/btnAttack");
    EXPECT_THAT(GameManager::StrikerTeamID, testing::ElementsAre(0, 1, 3));
}

TEST_F(Preview, ASearchNeedsItsCostFirstAndThenEnergy) {
    GameClient& client = GameManager::Client;
    const int cost = Funcs::AttackCost(client);
    // The starting value is kept because it stands for enough energy; a time far in the future, as
    // set below, stands for too little.
    const int fullEnergy = client.energy_time;
    Play("tap btnAttack\nuntil section AttackInit");
    client.money = cost - 1;
    client.energy_time = GameManager::CurrentTimeRough() + 1'000'000;
    Play("tap btnSearch\nuntil popup BuyGold\nback\nwait 1");
    client.money = cost;
    Play("tap btnSearch\nuntil popup FillEnergy\nback\nwait 1");
    // The refusal for lack of energy must come before any payment, so the money is still whole
    // here and is spent only by the search that succeeds.
    EXPECT_EQ(client.money, cost);
    client.energy_time = fullEnergy;
    Play("tap btnSearch\nuntil section OppBase");
    EXPECT_EQ(client.money, 0);
}

} // namespace

} // namespace redoubt
