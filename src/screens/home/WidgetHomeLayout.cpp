/*
 * Builds the home screen's two columns: state tiles and links on the left, round-the-game
 * shortcuts on the right. In each column a Stack hands out the rows from the top, so the order of
 * the calls is the order on the screen. The labels, bars and badges that change later are stored
 * in members for the refresh. Some buttons call a handler of the screen, while others carry a
 * GUISectionButton that names the section to open.
 */
#include "screens/home/WidgetHome.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/navigation/GUISectionButton.h"

namespace redoubt {
namespace {

using theme::kMargin;

constexpr Vec2 kTile{200, 68};
constexpr float kShortcut = 68;
/// Room for the badges, which stand out of their tiles.
constexpr float kOverhang = 16;

Button& Shortcut(Widget& parent, std::string name, Anchors edges, std::string_view icon, Tone tone = Tone::Text) {
    return kit::IconButton(parent, std::move(name), edges, ButtonKind::Tile, icon, tone);
}

} // namespace

void WidgetHome::BuildLayout() {
    RefreshesEachSecond = true;
    BuildTiles();
    BuildShortcuts();
}

void WidgetHome::BuildTiles() {
    // The container is wider than a tile by the margin and the overhang, and the column keeps the
    // overhang free at its right, so a badge at a tile's edge stays inside.
    Widget& left = kit::LeftContainer(*this, kMargin + kTile.x + kOverhang);
    Widget& column = kit::Group(left, "Tiles", Anchors::Fill(kMargin, 0, kOverhang, theme::kTopBar + 8));
    Stack rows(Stack::From::Top);
    GuiDailyRewardSmall = GUIDailyRewardSmall::Build(column, rows.Next(kTile.y));
    GuiDailyChallengeSmall = GUIDailyChallenge::Build(column, rows.Next(kTile.y));
    GuiATM = GUIHomeATM::Build(column, rows.Next(kTile.y));

    // The shield has no component of its own: the screen keeps its parts and updates them itself.
    // HomeTile only holds references, so the local may go while the widgets stay. The icon given
    // here is the one for no shield, until the first refresh picks the right one.
    const HomeTile shield = HomeTile::Build(column, "btnGuards", rows.Next(kTile.y), "Shield", "icon guard 0");
    shield.Face.Clicked.Connect(*this, &WidgetHome::btnGuards_Clicked);
    icnShield = shield.Icon;
    lblShieldTime = kit::Text(shield.Line, "lblShieldTime", {}, {Type::Tag, Align::Start, Tone::Quiet});
    prgShieldTime = kit::Bar(shield.Line, "prgShieldTime", Anchors::BottomBand(3, -4));

    Widget& links = kit::Group(column, "Links", rows.Next(52));
    Shortcut(links, "btnTelegramChannel", Anchors::LeftBand(52), "icon:forum", Tone::Quiet)
        .Clicked.Connect(*this, &WidgetHome::btnTelegramChannel_Clicked);
    // The second link starts at 64, which leaves a gap of 12 after the first one's 52.
    Shortcut(links, "btnOurGames", Anchors::LeftBand(52, 64), "icon:sports_esports", Tone::Quiet)
        .Clicked.Connect(*this, &WidgetHome::btnOurGames_Clicked);
}

void WidgetHome::BuildShortcuts() {
    Widget& right = kit::RightContainer(*this, kShortcut + kMargin);
    Widget& column = kit::Group(right, "Shortcuts", Anchors::Fill(0, 0, kMargin, theme::kTopBar - 8));
    Stack rows(Stack::From::Top);

    Shortcut(column, "btnSpinWheel", rows.Next(kShortcut), "icon:attractions", Tone::Gold).Clicked.Connect([] {
        GUIManager::ShowPopup(POPUP::SpinWheel);
    });
    Button& logs = Shortcut(column, "btnDefendLogs", rows.Next(kShortcut), "icon:mail");
    // The section button sits on the same object as the button, so no handler is connected here.
    logs.Owner().Add<GUISectionButton>(SECTION::DefendLogs);
    NotifMessage = GUINotification::Build(logs, "NotifMessage");
    Shortcut(column, "btnWeeklyCompetetion", rows.Next(kShortcut), "icon:emoji_events")
        .Clicked.Connect(*this, &WidgetHome::btnWeeklyCompetetion_Clicked);
    Shortcut(column, "btnRanking", rows.Next(kShortcut), "icon:leaderboard")
        .Owner()
        .Add<GUISectionButton>(SECTION::Ranking);
    Shortcut(column, "btnSetting", rows.Next(kShortcut), "icon:settings")
        .Owner()
        .Add<GUISectionButton>(SECTION::Setting);
}

} // namespace redoubt
