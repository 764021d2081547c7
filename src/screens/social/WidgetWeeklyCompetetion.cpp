/*
 * Builds and feeds the weekly competition popup and a second popup that explains its rules.
 * BuildLayout creates the widgets and keeps references to them, so it has to run before SetData
 * fills the prize cards and before UpdateGUIInfo moves the bar. The cards and the bar read the
 * same threshold table in CommonDB and the same weekly_score of the client. Both buttons hide the
 * popup first and then open another screen.
 */
#include "screens/social/WidgetWeeklyCompetetion.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

GUIWeekCompAward& GUIWeekCompAward::Build(Widget& parent, Anchors edges) {
    Sprite& card = kit::Panel(parent, "Award", edges, Surface::Raised);
    auto& award = card.Owner().Add<GUIWeekCompAward>();
    // Each Next takes the row after the one before, so the order of these calls is the order on
    // the card: score, picture, prize.
    Stack rows(Stack::From::Top, 10, 4);
    award.lblScore = kit::AmountText(card, "lblScore", rows.Next(36), {Type::Value, Align::Center}, "star").Value;
    kit::Picture(card, "Prize", rows.Next(84), "gold");
    award.lblAward = kit::Text(card, "lblAward", rows.Next(40), {Type::Heading, Align::Center, Tone::Gold});
    award.icnTick =
        kit::Picture(card, "icnTick", Anchors::Around(spot::kTopRight, {36, 36}, {-8, -8}), "disc", Tone::Money);
    // The check mark is a child of the disc, so SetData shows or hides the two with one call on
    // icnTick.
    kit::Picture(*award.icnTick, "Tick", Anchors::Fill(4), "icon:check", Tone::Backdrop);
    return award;
}

void GUIWeekCompAward::SetData(int score, int award) {
    lblScore->Text = Format("{0:N0}", score);
    lblAward->Text = Format("{0:N0}", award);
    // A score equal to the threshold counts as reached. The tick is decided here, not in
    // UpdateGUIInfo.
    SetShown(*icnTick, GameManager::Client.weekly_score >= score);
}

float WidgetWeeklyCompetetion::Progress(int score) {
    const auto& thresholds = CommonDB::WeekCompLevels;
    const int level = CommonDB::WeekCompScore2Level(score);
    // Past the last threshold there is nothing to interpolate towards, so the level alone counts.
    // Level 0 has no threshold below it and starts from 0.
    const float within =
        thresholds.Has(level) ? InverseLerp(level > 0 ? thresholds[level - 1] : 0, thresholds[level], score) : 0;
    // With four thresholds, the first two 100 and 300, a score of 200 at level 1 is halfway: (1 +
    // 0.5) / 4 = 0.375.
    return Fraction(static_cast<float>(level) + within, thresholds.Count());
}

void WidgetWeeklyCompetetion::BuildLayout() {
    constexpr int kAwards = 4;
    RefreshesEachSecond = true;
    Widget& body = kit::Popup(*this, {920, 440}, "Weekly competition").Body;
    week_.Build(kit::Panel(body, "Week", Anchors::LeftBand(290), Surface::Inset));

    Widget& levels = kit::Group(body, "Levels", Anchors::Fill(310, 0, 0, 0));
    Widget& cards = kit::Group(levels, "Awards", Anchors::TopBand(190));
    for (int i = 0; i < kAwards; ++i) WeeklyAwards.emplace_back(GUIWeekCompAward::Build(cards, Column(i, kAwards)));
    prgScores = kit::Bar(levels, "prgScores", Anchors::TopBand(18, 206), Tone::Gold);

    Widget& buttons = kit::Footer(levels);
    kit::TextButton(buttons, "btnInfo", Column(0, 2), ButtonKind::Plain, "Rules", "icon:help_outline")
        .Clicked.Connect(*this, &WidgetWeeklyCompetetion::btnInfo_Clicked);
    kit::TextButton(buttons, "btnTopChart", Column(1, 2), ButtonKind::Main, "STANDINGS")
        .Clicked.Connect(*this, &WidgetWeeklyCompetetion::btnTopChart_Clicked);
}

void WidgetWeeklyCompetetion::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // The cards set the count, so both tables need an entry for each of the four.
    for (int i = 0; i < std::ssize(WeeklyAwards); ++i)
        WeeklyAwards[i]->SetData(CommonDB::WeekCompLevels[i], CommonDB::WeekCompAwards[i]);
}

void WidgetWeeklyCompetetion::UpdateGUIInfo() {
    week_.Refresh();
    // The bar is never given less than 0.001, even when the score is 0.
    prgScores->SetValue(std::max(Progress(GameManager::Client.weekly_score), 0.001f));
}

void WidgetWeeklyCompetetion::btnTopChart_Clicked() {
    Hide();
    GUIManager::GoToSection(SECTION::Ranking, "WeekComp");
}

void WidgetWeeklyCompetetion::btnInfo_Clicked() {
    Hide();
    GUIManager::ShowPopup(POPUP::WeekCompInfo);
}

void WidgetWeekCompInfo::BuildLayout() {
    Widget& body = kit::Popup(*this, {720, 420}, "How the week works").Body;
    // The text is fixed here and not drawn from CommonDB, so a change to the rules has to be made
    // here as well.
    kit::Message(body,
                 "Raids on other players earn weekly points, and higher leagues earn more. Each prize level that you "
                 "reach pays gold at once. When the week ends, the best three players win the big prizes and "
                 "everyone starts again from zero.");
    kit::MainAction(body, "btnOK", "OK").Clicked.Connect(*this, &MenuWidget::Hide);
}

} // namespace redoubt
