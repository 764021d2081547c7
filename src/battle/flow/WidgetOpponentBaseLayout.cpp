/*
 * Builds the widgets of the opponent's page and moves its map and attack bar. The striker cards
 * are not part of BuildLayout: BuildStrikerItems makes them when the page first gets its data, and
 * needs the list from BuildAttackBar. CentreMap sets the starting state, with the bar sunk and the
 * map unlifted, and SlideAttackBar then eases both towards targets that depend on attackPoint_.
 * The two share BottomPartialAdd and mapLift_, so a change to one has to respect the other.
 */
#include "battle/flow/GUIOppBaseStrikerItem.h"
#include "battle/flow/Panning.h"
#include "battle/flow/WidgetAttack.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "battle/hud/MapMarks.h"
#include "foundation/CommonDB.h"
#include "platform/widgets/TextureView.h"
#include "ui/GUIManager.h"
#include "ui/elements/Decorations.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

using theme::kMargin;

constexpr float kPanelWidth = 236;
constexpr float kMapSize = 944;
constexpr Overhang kMapOverhang{20, 20, 20, -95};
constexpr float kBarHeight = 168, ItemDistant = 104;
/// The share of the remaining way that the bar slides, per second.
constexpr float kSlideRate = 12;
/// The room that the chosen point keeps above the bar.
constexpr float kMarkerRoom = 44;

/// The tutorial taps this fraction of the screen. The map is placed by it, so that the tap meets the same spot of the
/// landing zone on every screen.
constexpr Vec2 kTutorialTap{0.75f, 0.15f};
constexpr Vec2 kCentreFromTap{-170, 234};

// Adds one row with a caption of 92 units and the value in the rest. Returns the label of the
// value, which is still without a number; LoadDataFromServer writes it.
Label& AddFact(Widget& panel, Anchors edges, std::string name, std::string_view english, std::string_view icon,
               Tone ink = Tone::Text, Tone iconTone = Tone::Natural) {
    Widget& row = kit::Group(panel, "Fact", edges);
    kit::Text(row, "Caption", Anchors::LeftBand(92), {Type::Caption, Align::Start, Tone::Quiet}, english);
    Amount& fact = kit::AmountText(row, std::move(name), Anchors::Fill(92, 0, 0, 0), {Type::Value, Align::End, ink},
                                   icon, iconTone);
    kit::InReadingOrder(row);
    return *fact.Value;
}

/// Faint lines over the picture and the dark around it, as far as the widest screen reaches.
void AddGrid(Widget& map) {
    constexpr int kLinesEachSide = 16;
    // A line is as long as the outermost two lie apart, 2 * 16 * 84 = 2688 units, so the grid is
    // square. It reaches 1344 from the centre, 872 beyond the edge of the picture.
    constexpr float kCell = 84, kLength = 2 * kLinesEachSide * kCell, kOpacity = 0.12f;
    for (int line = -kLinesEachSide; line <= kLinesEachSide; ++line) {
        const float offset = static_cast<float>(line) * kCell;
        kit::Block(map, "Grid", Anchors::Around(spot::kCenter, {1, kLength}, {offset, 0}), Tone::Ally, kOpacity);
        kit::Block(map, "Grid", Anchors::Around(spot::kCenter, {kLength, 1}, {0, offset}), Tone::Ally, kOpacity);
    }
}

} // namespace

void WidgetOpponentBase::BuildLayout() {
    HideBottom = true;
    RefreshesEachSecond = true;
    BuildMap();
    BuildOpponentPanel();
    BuildAttackBar();
}

void WidgetOpponentBase::BuildMap() {
    CenterContainer = kit::CenterContainer(*this);
    kit::Block(*CenterContainer, "Back", {}, Tone::Backdrop);
    BaseTexture =
        kit::Add<TextureView>(*CenterContainer, "BaseTexture", Anchors::Around(spot::kCenter, Vec2(kMapSize)));
    // A child of the picture, so the grid moves along with it.
    AddGrid(*BaseTexture);
    // Holds nothing but the dots, as ShowLandingZone destroys all its children before it draws new
    // ones.
    landingZone_ = kit::Group(*BaseTexture, "LandingZone");
    // One animation on the group makes all the dots swing together, including those added later.
    landingZone_->Owner().Add<GUIScaleAlpha>().curvScale = {Swing(1, 1)};
    bombIcon_ = GUIOppBaseTower::Build(*BaseTexture, "BombIcon", 32, "icon strike Bomb", Tone::Accent);
    safeIcon_ = GUIOppBaseTower::Build(*BaseTexture, "SafeIcon", 32, "icon strike Safe", Tone::Money);
    for (auto& icon : OppSpriteTowers) icon = GUIOppBaseTower::Build(*BaseTexture, "TowerIcon", 38, "", Tone::Enemy);
    SampleAttackHere = GUIOppBaseAttackHere::Build(*BaseTexture);
}

void WidgetOpponentBase::BuildOpponentPanel() {
    Widget& left = kit::LeftContainer(*this, kPanelWidth + kMargin);
    Sprite& panel =
        kit::Panel(left, "Opponent", Anchors::At(spot::kTopRight, {kPanelWidth, 232}, {0, -theme::kTopBar}));
    Stack rows(Stack::From::Top, 16, 4);
    icnOppRank = kit::Picture(panel, "icnOppRank", rows.Next(64), "rank 0");
    lblOppName = kit::Text(panel, "lblOppName", rows.Next(30), {Type::Value, Align::Center});
    lblRegion = kit::Text(panel, "lblRegion", rows.Next(22), {Type::Caption, Align::Center, Tone::Quiet});
    rows.Skip(8);
    lblOppMoney = AddFact(panel, rows.Next(30), "lblOppMoney", "Loot", "money");
    lblDefenders = AddFact(panel, rows.Next(30), "lblDefenders", "Defenders", "icon:person", Tone::Text, Tone::Enemy);
    lblDebugUser =
        kit::Text(panel, "lblDebugUser", Anchors::TopBand(22, 8, 14), {Type::Tag, Align::Right, Tone::Enemy});
    BuildStakes(left);
}

void WidgetOpponentBase::BuildStakes(Widget& left) {
    Sprite& stakes = kit::Panel(left, "Stakes", Anchors::At(spot::kTopRight, {kPanelWidth, 96}, {0, -336}));
    Stack rows(Stack::From::Top, 16, 4);
    lblOppTrophyWin = AddFact(stakes, rows.Next(30), "lblOppTrophyWin", "Victory", "trophy", Tone::Money);
    lblOppTrophyDefeat = AddFact(stakes, rows.Next(30), "lblOppTrophyDefeat", "Defeat", "trophy", Tone::Enemy);

    // The stakes begin at 336 and are 96 high, so they end at 432, and the button at 444 leaves a
    // gap of 12.
    Button& next = kit::BlankButton(left, "btnNext", Anchors::At(spot::kTopRight, {kPanelWidth, 68}, {0, -444}),
                                    ButtonKind::Plain);
    kit::Text(next, "Caption", Anchors::Fill(16, 8, 100, 8), {Type::Value, Align::Start}, "Next target");
    lblAttackCost =
        kit::AmountText(next, "lblAttackCost", Anchors::Fill(136, 18, 16, 18), {Type::Value, Align::End}, "money");
    kit::InReadingOrder(next);
    next.Clicked.Connect([] {
        // The same check as on the attack map, so another target needs the money and the energy of
        // a fresh search.
        if (WidgetAttack::CheckSearch("Search")) GUIManager::GoToSection(SECTION::AttackSearch);
    });
    // SetData hides what is listed here when the opponent is a mission.
    SinglePlayerRemoval = {stakes, next};
}

void WidgetOpponentBase::BuildAttackBar() {
    Widget& bottom = kit::BottomContainer(*this, kBarHeight);
    Sprite& help =
        kit::Panel(bottom, "Help", Anchors::At(spot::kBottomLeft, {kPanelWidth, 112}, Vec2(kMargin)), Surface::Raised);
    kit::Picture(help, "Icon", Anchors::At(spot::kLeft, {44, 44}, {12, 0}), "icon:touch_app", Tone::Ally);
    kit::Paragraph(help, "lblAttackHelp", Anchors::Fill(64, 8, 12, 8), {Type::Tag},
                   "Tap a blue dot to choose where you go in.");
    kit::InReadingOrder(help);
    // Keeps the whole panel and not the text alone, so that Choose hides the icon and the
    // background with it.
    lblAttackHelp = help;

    attackBar_ = kit::Panel(bottom, "AttackBar", Anchors::Fill(kMargin, kMargin, kMargin, 0));
    // The 280 kept free on the right hold the attack button, 244 wide and 20 from the edge, and a
    // gap of 16.
    scrlView = kit::List(*attackBar_, "scrlView", Anchors::Fill(14, 12, 280, 12), ScrollAxis::Horizontal);
    btnAttack = kit::TextButton(*attackBar_, "btnAttack", Anchors::At(spot::kRight, {244, 96}, {-20, 0}),
                                ButtonKind::Main, "ATTACK", "icon:gps_fixed");
    btnAttack->Clicked.Connect(*this, &WidgetOpponentBase::btnAttack_Clicked);
    GUIButtonShine::Build(*btnAttack);
}

void WidgetOpponentBase::BuildStrikerItems() {
    // ItemDistant is the step from one card to the next, 104 units: a card of 96 and the gap of 8
    // given here.
    Stack cards(Stack::From::Left, 0, 8);
    // The ids run from 0 without gaps, which makes a card's index in StrikerItems its striker id.
    for (int id = 0; id < CommonDB::StrikerBots.Count(); ++id)
        StrikerItems.emplace_back(GUIOppBaseStrikerItem::Build(*scrlView, cards.Next(ItemDistant - 8), id));
}

void WidgetOpponentBase::CentreMap() {
    // Remembered for Update, which centres the map again when the container's size no longer
    // matches and no point is chosen.
    centredIn_ = CenterContainer->Size();
    // Dividing by the container's size turns the offset into a fraction of it. In a container of
    // 1280 by 720 the centre comes to 0.75 - 170 / 1280 = 0.617 across and 0.15 + 234 / 720 =
    // 0.475 up.
    BaseTexture->Edges.SetRelative(kTutorialTap + kCentreFromTap / centredIn_);
    SetShift(*BaseTexture, {0, 0});
    mapLift_ = 0;
    // Starts the bar fully sunk, so it slides in once a point is chosen.
    BottomPartialAdd = -kBarHeight;
}

void WidgetOpponentBase::MoveBaseTexture(Vec2 delta) {
    Pan(*BaseTexture, *CenterContainer, delta, kMapOverhang);
}

void WidgetOpponentBase::SlideAttackBar() {
    const float share = kSlideRate * Time().RealDelta;
    // At 60 frames a second the share is 12 / 60 = 0.2, so a rising bar goes from -168 to -134.4
    // and then to -107.5.
    BottomPartialAdd = Lerp(BottomPartialAdd, attackPoint_ ? 0 : -kBarHeight, share);
    // Rounded for display alone. The field keeps its fraction, or the last small steps would be
    // rounded away and the bar would stop short.
    SetShift(*attackBar_, {0, std::round(BottomPartialAdd)});

    // The map only ever rises while the bar is up, so that it holds still as the player tries other points.
    const float height =
        BaseTexture->Edges.Bottom.Relative * kUiHeight + (SampleAttackHere->Position().y - 0.5f) * kMapSize;
    // The point must stand 168 + 44 = 212 above the bottom. One at 100 asks for a lift of 112;
    // another at 300 then asks for -88, and the lower limit keeps the 112. One at 20 asks for 192
    // and gets 168, the most allowed. Since mapLift_ never exceeds that, the limits cannot cross.
    mapLift_ = attackPoint_ ? Clamp(kBarHeight + kMarkerRoom - height, mapLift_, kBarHeight) : 0;
    SetShift(*BaseTexture, {0, Lerp(BaseTexture->Owner().LocalPosition().y, mapLift_, share)});
}

} // namespace redoubt
