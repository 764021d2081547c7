#pragma once

#include <array>

#include "screens/social/Leaderboard.h"
#include "screens/social/WeekSummary.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The player's league, the overall leaderboard and the week's. The data "WeekComp" opens the last.
class WidgetRanking : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void btnLeagueInfo_Clicked();
    void btnLeaderBoard_Clicked();
    /// No tab leads here: the server keeps no list of a league's players.
    void btnMyLeague_Clicked();
    void btnWeeklyCompetetion_Clicked();

    /// Board 0 is the overall one, 1 the week's.
    void UpdateLeaderBoard(int lbNum, const std::optional<std::string>& body);

private:
    struct Tab {
        Ref<Widget> Page, Highlight;
    };

    Widget& AddTab(Widget& page, std::string name, std::string_view english, void (WidgetRanking::*handler)());
    void BuildLeagueInfo();
    void BuildLeaderBoard();
    void ShowTab(const Widget& shown);
    void Request(int lbNum);

    std::vector<Tab> tabs_;
    Ref<Widget> wdgLeagueInfo, wdgLeaderBoard, wdgMyLeague, wdgWeeklyCompetetion;
    Leaderboard TopPlayers, MyLeaguePlayers, WeekCompPlayers;
    WeekSummary week_;
    Ref<Label> lblTrophyName, lblTrophyName2, lblTrophyRange, lblTrophyRange2, lblLeaguePrize, lblMyRank;
    Ref<Sprite> icnLeague, icnLeague2, icnLeagueShield;
};

} // namespace redoubt
