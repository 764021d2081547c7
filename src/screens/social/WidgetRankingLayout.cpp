/*
 * Builds the ranking page: a strip of three tabs with their pages below, and one page without a
 * tab. AddTab creates a button and its page and records the pair in tabs_, which ShowTab later
 * walks. The builders leave league names, ranges and icons empty for UpdateGUIInfo to write. The
 * pages have to be created before the builders run, since these place their widgets inside them.
 */
#include "screens/social/WidgetRanking.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

constexpr float kTabHeight = 56, kSideWidth = 300;
// Leaves the tabs' height and one gap free at the top, so a page starts below the strip.
const Anchors kBelowTabs = Anchors::Fill(0, 0, 0, kTabHeight + theme::kGap);
const Anchors kSide = Anchors::LeftBand(kSideWidth);
// Starts one gap to the right of kSide, so the two can stand next to each other on a page.
const Anchors kBesideSide = Anchors::Fill(kSideWidth + theme::kGap, 0, 0, 0);
const TextLook kCaption{Type::Caption, Align::Center, Tone::Quiet};

} // namespace

void WidgetRanking::BuildLayout() {
    RefreshesEachSecond = true;
    Widget& page = kit::Page(*this);
    // The order of these calls is the order of the tabs from left to right.
    wdgLeagueInfo = AddTab(page, "LeagueInfo", "League", &WidgetRanking::btnLeagueInfo_Clicked);
    wdgLeaderBoard = AddTab(page, "LeaderBoard", "Top players", &WidgetRanking::btnLeaderBoard_Clicked);
    wdgWeeklyCompetetion = AddTab(page, "WeeklyCompetetion", "This week", &WidgetRanking::btnWeeklyCompetetion_Clicked);
    wdgMyLeague = kit::Panel(page, "wdgMyLeague", kBelowTabs);

    BuildLeagueInfo();
    BuildLeaderBoard();
    // Built although no tab leads to it, because btnMyLeague_Clicked scrolls this list and needs
    // it to exist.
    MyLeaguePlayers.Build(*wdgMyLeague, "trophy");
    week_.Build(kit::Panel(*wdgWeeklyCompetetion, "Week", kSide));
    WeekCompPlayers.Build(kit::Panel(*wdgWeeklyCompetetion, "Board", kBesideSide), "star");
}

Widget& WidgetRanking::AddTab(Widget& page, std::string name, std::string_view english,
                              void (WidgetRanking::*handler)()) {
    // The number of tabs so far is the new one's column: the third finds two and takes column 2 of
    // 3. A fourth tab would need a higher column count here.
    Anchors edges = Column(static_cast<int>(tabs_.size()), 3);
    // Ties the lower edge to the parent's top, 56 below it, which cuts the full-height column down
    // to the tab strip.
    edges.Bottom = {1, -kTabHeight};
    Button& button = kit::TextButton(page, "btn" + name, edges, ButtonKind::Tile, english);
    button.Clicked.Connect(*this, handler);
    Widget& content = kit::Group(page, "wdg" + name, kBelowTabs);
    // The highlight is a child of the button but is stored with the page, so ShowTab can switch
    // both with one comparison.
    tabs_.push_back({content, kit::Panel(button, "Highlight", {}, Surface::Selection)});
    return content;
}

void WidgetRanking::BuildLeagueInfo() {
    Sprite& panel = kit::Panel(*wdgLeagueInfo, "League", {});
    Widget& crest = kit::Group(panel, "Crest", Anchors::Around({0.27f, 0.5f}, {400, 400}));
    GUIUpgradeIcon::Build(crest, {}, Tone::Gold).AlphaMultiplayer = 0.35f;
    icnLeagueShield = kit::Picture(crest, "icnLeagueShield", Anchors::Fill(30), "");
    icnLeague = kit::Picture(crest, "icnLeague", Anchors::Around({0.5f, 0.55f}, {190, 190}), "");

    // The crest is centred at 27 percent of the panel's width and the facts at 72, so they stand
    // side by side.
    Widget& facts = kit::Group(panel, "Facts", Anchors::Around({0.72f, 0.5f}, {420, 360}));
    Stack rows(Stack::From::Top, 0, 4);
    lblTrophyName = kit::Text(facts, "lblTrophyName", rows.Next(56), {Type::Title, Align::Center, Tone::Gold});
    lblTrophyRange =
        kit::AmountText(facts, "lblTrophyRange", rows.Next(44), {Type::Heading, Align::Center}, "trophy").Value;
    rows.Skip(20);
    kit::Text(facts, "Prize", rows.Next(24), kCaption, "Bonus for a three-star raid");
    lblLeaguePrize =
        kit::AmountText(facts, "lblLeaguePrize", rows.Next(44), {Type::Heading, Align::Center}, "money").Value;
    kit::Paragraph(facts, "Help", rows.Rest(), {Type::Body, Align::Center, Tone::Quiet},
                   "Win raids on other players to earn trophies and rise to leagues that pay more.");
}

void WidgetRanking::BuildLeaderBoard() {
    Sprite& side = kit::Panel(*wdgLeaderBoard, "Mine", kSide);
    Stack rows(Stack::From::Top, theme::kPadding, 4);
    // This icon and the name and range below repeat those of the league tab. UpdateGUIInfo writes
    // each pair together, so the two tabs agree.
    icnLeague2 = kit::Picture(side, "icnLeague2", rows.Next(150), "");
    lblTrophyName2 = kit::Text(side, "lblTrophyName2", rows.Next(40), {Type::Heading, Align::Center});
    lblTrophyRange2 =
        kit::AmountText(side, "lblTrophyRange2", rows.Next(32), {Type::Body, Align::Center}, "trophy").Value;
    rows.Skip(28);
    kit::Text(side, "Rank", rows.Next(24), kCaption, "Your rank");
    lblMyRank = kit::Text(side, "lblMyRank", rows.Next(52), {Type::Title, Align::Center, Tone::Gold});
    // Stands until a reply for the overall board brings a rank above 0.
    lblMyRank->Text = "-";
    TopPlayers.Build(kit::Panel(*wdgLeaderBoard, "Board", kBesideSide), "trophy");
}

} // namespace redoubt
