/*
 * Builds the widgets of the tower shop: a stage with the figure, a panel with the values and the
 * buy button at the right, and a row of cards at the bottom. BuildLayout makes the fixed parts;
 * BuildItems and BuildFigure fill the list and the stage later, so both rely on it having run.
 */
#include "battle/bots/BotDefenderShowcase.h"
#include "battle/bots/BotTemplates.h"
#include "foundation/CommonDB.h"
#include "platform/render/model/ModelInstance.h"
#include "screens/base/GUIShowCaseDefenderScrollItem.h"
#include "screens/base/WidgetTowersShowcase.h"
#include "ui/GUIManager.h"
#include "ui/elements/ShowCaseRotatableItems.h"
#include "ui/kit/Frames.h"
#include "ui/kit/ModelStage.h"

namespace redoubt {
namespace {

using theme::kGap;
using theme::kMargin;
using theme::kPadding;
using theme::kTopBar;

constexpr float kPanelWidth = 340, kRowHeight = 150;
// The row stands on the margin and not on a bottom bar, which goes with HideBottom below.
constexpr float kFloor = kMargin + kRowHeight + kGap;
/// This many cards fill the row; more would scroll.
constexpr int kCardsInView = 5;

} // namespace

void WidgetTowersShowcase::BuildLayout() {
    HideBottom = RefreshesEachSecond = true;
    Widget& main = kit::MainContainer(*this);
    kit::Backdrop(main).Touchable = false; // Drags turn the figure.
    Widget& view = kit::Group(main, "View", Anchors::Fill(kMargin, kFloor, kPanelWidth + kMargin + kGap, kTopBar));
    kit::Picture(view, "Glow", Anchors::Around(spot::kCenter, Vec2(620)), "glow", Tone::Ally).Alpha = 0.22f;
    // Negative insets let the stage reach beyond its parent, by a gap below and by half the top
    // bar above.
    stage_ = ModelStage::Build(view, "Stage", Anchors::Fill(0, -kGap, 0, -kTopBar / 2));
    stage_->Turntable->Angle = 150;
    stage_->Turntable->SpeedMultiplyer = 12;
    // The manager gets the same turntable, so it has to be set again if the stage is ever rebuilt.
    GUIManager::Me->DefendersShowCaseRotatableItem = stage_->Turntable;
    lblName =
        kit::Text(view, "lblName", Anchors::At(spot::kTopLeft, {240, 52}, {kPadding, 0}), {Type::Title, Align::Left});

    icnLock = kit::Panel(view, "icnLock", Anchors::At(spot::kBottom, {420, 56}, {0, kPadding}), Surface::Glass);
    lblLock =
        kit::AmountText(*icnLock, "lblLock", Anchors::Fill(kGap), {Type::Value, Align::Center}, "icon:lock").Value;

    Widget& bottom = kit::BottomContainer(*this, kFloor);
    Scrolview =
        kit::List(bottom, "Scrolview", Anchors::BottomBand(kRowHeight, kMargin, kMargin), ScrollAxis::Horizontal);
    BuildPanel();
}

void WidgetTowersShowcase::BuildPanel() {
    Widget& right = kit::RightContainer(*this, kPanelWidth + kMargin);
    Sprite& panel = kit::Panel(right, "Panel", Anchors::Fill(0, kFloor, kMargin, kTopBar));
    Stack rows(Stack::From::Top, kPadding);
    // The bars take their rows from this stack first, and the two facts continue below them.
    stats_.Build(panel, rows);
    rows.Skip(kGap);
    lblOwned = kit::Fact(panel, "lblOwned", rows.Next(36), "In your base");
    lblTime = kit::Fact(panel, "lblTime", rows.Next(36), "Build time");

    btnBuy = kit::BlankButton(panel, "btnBuy", Anchors::BottomBand(72, kPadding, kPadding), ButtonKind::Main);
    btnBuy->Clicked.Connect(*this, &WidgetTowersShowcase::btnTowerBuy_Clicked);
    lblMoneyAmnt = kit::Price(*btnBuy, "lblMoneyAmnt", Currency::Money);
}

void WidgetTowersShowcase::BuildItems() {
    // Each card is as wide as a fifth of the row. With seven kinds, the cards of rows 5 and 6
    // start beyond the right edge and are reached by scrolling.
    for (int row = 0; row < CommonDB::Towers.Count(); ++row)
        ScrollItems.emplace_back(GUIShowCaseDefenderScrollItem::Build(*Scrolview, Column(row, kCardsInView), *this,
                                                                      static_cast<ClientTowerID>(row + 1)));
}

void WidgetTowersShowcase::BuildFigure() {
    // The figure hangs on the turntable's owner, and the plinth on the figure's, so both turn
    // together.
    DefenderSkins = BuildDefenderShowcase(stage_->Turntable->Owner());
    DefenderSkins->SetEnabled(false); // The turntable does the turning.
    SpawnModel(DefenderSkins->Owner(), "base/plinth");
}

} // namespace redoubt
