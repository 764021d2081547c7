/*
 * Switches between the ranking page's tabs, requests the boards and refreshes the league's facts.
 * A tab's handler shows its page first; for the two server boards it then calls AwaitReply and
 * Request, and the reply reaches the matching Leaderboard through UpdateLeaderBoard. League and
 * week values come from CommonDB in UpdateGUIInfo.
 */
#include "screens/social/WidgetRanking.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {

void WidgetRanking::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Data other than "WeekComp", including none, opens the league tab. Going through the click
    // handler also sends the week's request.
    serializedData == "WeekComp" ? btnWeeklyCompetetion_Clicked() : btnLeagueInfo_Clicked();
    if (CommonDB::WeekCompFinishTime == 0) PacketManager::LoadWeekComp();
}

void WidgetRanking::UpdateGUIInfo() {
    const LeagueData& league = CommonDB::PlayerLeague(GameManager::Client);
    lblTrophyName->Text = lblTrophyName2->Text = league.Name;
    icnLeague->SpriteName = icnLeague2->SpriteName = Format("rank {0}", league.Category);
    icnLeagueShield->SpriteName = Format("icon shield {0}", league.Category);
    // The upper end is the next league's minimum: with minimums of 400 and 800 it reads "400 -
    // 800". The top league has no successor and reads like "3000+".
    lblTrophyRange->Text = lblTrophyRange2->Text =
        CommonDB::Leagues.Has(league.UID + 1)
            ? Format("{0} - {1}", league.MinTrophy, CommonDB::Leagues[league.UID + 1].MinTrophy)
            : Format("{0}+", league.MinTrophy);
    lblLeaguePrize->Text = Format("{0:N0}", league.PrizeMoney);
    week_.Refresh();
}

void WidgetRanking::btnLeagueInfo_Clicked() {
    ShowTab(*wdgLeagueInfo);
}

void WidgetRanking::btnLeaderBoard_Clicked() {
    ShowTab(*wdgLeaderBoard);
    TopPlayers.AwaitReply();
    Request(0);
}

void WidgetRanking::btnMyLeague_Clicked() {
    ShowTab(*wdgMyLeague);
    MyLeaguePlayers.ScrollToTop();
}

void WidgetRanking::btnWeeklyCompetetion_Clicked() {
    ShowTab(*wdgWeeklyCompetetion);
    WeekCompPlayers.AwaitReply();
    Request(1);
}

void WidgetRanking::UpdateLeaderBoard(int lbNum, const std::optional<std::string>& body) {
    const auto rank = (lbNum == 1 ? WeekCompPlayers : TopPlayers).Fill(body);
    // Only the overall board has a label for the rank. A failed reply leaves the last known rank
    // in place.
    if (rank && lbNum == 0) lblMyRank->Text = *rank > 0 ? std::to_string(*rank) : "-";
}

void WidgetRanking::ShowTab(const Widget& shown) {
    // This page has no entry in tabs_, so it is switched separately; while it shows, no tab is
    // highlighted.
    SetShown(*wdgMyLeague, wdgMyLeague == &shown);
    for (const Tab& tab : tabs_) {
        SetShown(*tab.Page, tab.Page == &shown);
        SetShown(*tab.Highlight, tab.Page == &shown);
    }
}

void WidgetRanking::Request(int lbNum) {
    // The board number travels with the callback, so a late reply fills its own board even if
    // another tab is open by then. The widget must still exist when the reply comes.
    PacketManager::LeaderBoard(lbNum, [this, lbNum](const PacketManager::Reply& body) {
        UpdateLeaderBoard(lbNum, body);
        if (body) TarnelDebug::Log(*body);
    });
}

} // namespace redoubt
