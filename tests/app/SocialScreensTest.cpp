/*
 * Feeds the social and shop screens odd data, double taps and restarts, and checks what they show
 * and what is paid. The ranking and defence log tests read labels and sprites through Shown(),
 * which collects one field from the widgets of one name. The shop tests follow gold through the
 * player's record, and the last one compares that record with the server's before and after a
 * restart.
 */
#include <gmock/gmock.h>

#include "app/ServersCopy.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "playtest/Script.h"
#include "screens/social/WidgetRanking.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// T is deduced from the member pointer; a found widget that is not a T makes the cast throw
// std::bad_cast.
template <class T>
std::vector<std::string> Shown(PlayedGame& game, std::string_view name, std::string T::*field) {
    std::vector<std::string> values;
    for (Widget* widget : game.FindWidgets(name)) values.push_back(dynamic_cast<T&>(*widget).*field);
    return values;
}

TEST(RankingScreen, OddPlayersFillTheBoardAndABrokenReplyChangesNothing) {
    PlayedGame game;
    RunScript(game,
              "until section Home\nopen section Ranking\nuntil section Ranking\ntap btnLeaderBoard\nuntil synced");
    // Hands the reply straight to the widget, without asking the server, and gives the board half
    // a second to change.
    const auto namesAfter = [&](const std::string& reply) {
        dynamic_cast<WidgetRanking&>(*GUIManager::CurrentSection->SectionWidget).UpdateLeaderBoard(0, reply);
        game.Wait(0.5f);
        return Shown(game, "Board/lblPlayerName", &Label::Text);
    };

    EXPECT_THAT(namesAfter(R"([{"myRank": 0}])"), IsEmpty());
    EXPECT_THAT(namesAfter(R"([{"myRank": 3}, {"name": "Ada, the Bold", "score": 9000, "xp": 5, "league": 9999},
                               {"name": "Bo", "score": 20, "xp": -1, "league": -1},
                               {"name": "Cy", "score": 10, "xp": 0, "league": 0}])"),
                ElementsAre("Ada, the Bold", "Bo", "Cy"));
    EXPECT_THAT(Shown(game, "Board/lblPlayerTrophy", &Label::Text), ElementsAre("9,000", "20", "10"));
    EXPECT_THAT(Shown(game, "lblEmpty", &Label::Text), testing::Each(""));
    const std::string lowest = Format("rank {0}", CommonDB::Leagues[0].Category);
    // League 9999 is shown as the last league and -1 as the first.
    EXPECT_THAT(Shown(game, "Board/icnLeague", &Sprite::SpriteName),
                ElementsAre(Format("rank {0}", CommonDB::Leagues.Last().Category), lowest, lowest));

    // A reply that is empty, of the wrong shape or lacking fields must leave the three rows. The
    // last one also says myRank 1, yet the label below keeps 3, so a reply may not be shown in
    // part.
    for (const char* broken : {"", "{}", "[]", R"([{"myRank": 1}, {"name": "Di"}])"})
        EXPECT_EQ(namesAfter(broken).size(), 3u) << broken;
    EXPECT_THAT(Shown(game, "lblMyRank", &Label::Text), ElementsAre("3"));

    // A shorter board drops the surplus rows, and rank 0 shows as a dash.
    EXPECT_THAT(namesAfter(R"([{"myRank": 0}, {"name": "Di", "score": 1, "xp": 0, "league": 0}])"), ElementsAre("Di"));
    EXPECT_THAT(Shown(game, "lblMyRank", &Label::Text), ElementsAre("-"));
}

TEST(DefenceLogScreen, ARowShowsTheBotsThatCameAndWhoWon) {
    PlayedGame game;
    RunScript(game, "until section Home\nuntil synced");
    auto& logs = GameManager::Client.defence_logs;
    logs[0].AttackerClientID = logs[1].AttackerClientID = "raider";
    // Bot IDs count from 1 and the icons from 0: ID 1 gives "striker 0". ID 0 and the unknown 9999
    // give no icon, so two icons remain for both rows.
    logs[0].FstBot = {.ID = 1, .Level = 2};
    logs[0].SecBot = {.ID = 0, .Level = 0};
    logs[0].ThrBot = {.ID = CommonDB::StrikerBots.Count(), .Level = 1};
    // 60 percent still counts as defended, 61 as lost. The sign of TrophyChange is turned for
    // display: -4 shows as 4 and 25 as -25.
    logs[0].Percent = 60;
    logs[0].TrophyChange = -4;
    logs[1].FstBot = {.ID = 9999, .Level = 9999};
    logs[1].Percent = 61;
    logs[1].TrophyChange = 25;
    RunScript(game, "tap btnDefendLogs\nuntil section DefendLogs");

    EXPECT_THAT(Shown(game, "Log/icnBot", &Sprite::SpriteName),
                ElementsAre("striker 0", Format("striker {0}", CommonDB::StrikerBots.Count() - 1)));
    EXPECT_THAT(Shown(game, "Log/lblLogMessage", &Label::Text),
                ElementsAre(GameDic::tr(Dic::defend_success), GameDic::tr(Dic::defend_failed)));
    EXPECT_THAT(Shown(game, "Log/lblTrophy", &Label::Text), ElementsAre("4", "-25"));
    EXPECT_THAT(game.FindWidgets("btnRevenge"), IsEmpty());
}

// The first restart must bring the popup for the rival's raid; the second, after it was seen, must
// not. The two seconds at the end give it time to turn up.
TEST(DefenceLogScreen, ARaidIsAnnouncedOnce) {
    PlayedGame game;
    RunScript(game, R"(until section Home
        until synced
        rival
        until synced
        restart
        until popup DefendLogPopup
        expect text lblAttackerName Rival
        expect tidy
        tap btnOK
        tap btnDefendLogs
        until section DefendLogs
        expect text lblOppName Rival
        expect tidy
        restart
        until section Home
        until synced
        wait 2)");
    EXPECT_THAT(game.FindWidgets("lblAttackerName"), IsEmpty());
}

TEST(ShopScreens, ADoubleTapPaysOnce) {
    PlayedGame game;
    const auto tapTwice = [&](std::string_view name) {
        const Vec2 pixels = game.GetWorld().Get<Screen>().Size();
        // Found once, because the first tap may close the popup and take the button with it.
        const Vec2 point = game.FindWidgets(name).at(0)->PixelRect().Centre() / pixels;
        game.Tap(point);
        game.Tap(point);
        game.Wait(1);
    };
    RunScript(game,
              "until section Home\nset gold 100\ntap btnGuards\ntap btnBuyShieldSmall\nuntil popup SureToSpendGold");
    // One payment takes 20 here and 15 below, so 100 becomes 80 and then 65. Paying twice would
    // leave 60 and 50.
    tapTwice("btnSpendGold");
    RunScript(game, "expect record gold 80\nset energy_time 2000000000\ntap btnEnergy\nuntil popup FillEnergy");
    tapTwice("btnChargeAll");
    RunScript(game, "expect record gold 65\nset reward_day 0\ntap btnDailyReward\nuntil popup DailyRewardPopup");
    tapTwice("btnCloseBox");
    RunScript(game, "expect record reward_day 1");
}

// The wheel's prize is the player's from its draw, even when the popup closes before the wheel stops.
TEST(ShopScreens, TheServerHoldsWhatWasBoughtAndWonAfterARestart) {
    PlayedGame game;
    // The shield's 20, the money's 20 and the energy's 15 leave 45 of 100. Later, `back` follows
    // the tap on btnMain at once, and the 25 gold must arrive all the same.
    RunScript(game, R"(until section Home
        set gold 100
        set energy_time 2000000000
        tap btnGuards
        tap btnBuyShieldSmall
        tap btnSpendGold
        tap btnMoney
        tap btnExGold2MoneySmall
        tap btnSpendGold
        tap btnEnergy
        tap btnChargeAll
        expect record gold 45
        tap btnDailyReward
        tap btnCloseBox
        tap btnOK
        remember gold
        tap btnSpinWheel
        tap btnDecline
        tap btnMain
        until shown objSpin
        until hidden btnCloseAd
        tap btnMain
        back
        until hidden btnMain
        expect change gold 25
        until synced)");
    ExpectTheServerToAgree(game);
    RunScript(game, R"(remember gold money shield_finish_time energy_time reward_finish
        restart
        until section Home
        until synced
        expect change gold none
        expect change money none
        expect change shield_finish_time none
        expect change energy_time none
        expect change reward_finish none)");
    ExpectTheServerToAgree(game);
}

} // namespace
} // namespace redoubt
