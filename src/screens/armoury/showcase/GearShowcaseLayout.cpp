/*
 * Builds the showcase's widgets: the model's stage, the heading on the left, the panel of details
 * and buttons on the right, and the row of cards along the bottom. It makes them before there is
 * any gear to show, so several that exclude each other lie in the same place, and ShowAmmo and
 * ShowState later decide which is visible. The row stays empty here, as RefreshItems adds the
 * cards.
 */
#include "screens/armoury/showcase/GUIAddAmmoEffect.h"
#include "screens/armoury/showcase/GearShowcase.h"
#include "ui/elements/Decorations.h"
#include "ui/elements/GUIStars.h"
#include "ui/elements/GUIWaiting.h"
#include "ui/elements/ShowCaseRotatableItems.h"
#include "ui/kit/Frames.h"
#include "ui/kit/ModelStage.h"

namespace redoubt {
namespace {

using theme::kGap;
using theme::kMargin;
using theme::kPadding;
using theme::kTopBar;

// The stage, the heading and the panel all end kRowHeight above the bottom, so a change to it
// moves them along with the row. The stage's right edge likewise follows kPanelWidth.
constexpr float kPanelWidth = 350, kRowHeight = 168, kHeadingWidth = 560;
/// Degrees a second.
constexpr float kTurnSpeed = -9;

} // namespace

void GearShowcase::BuildLayout() {
    // The time left of a running upgrade is worked out anew at each refresh, so it would stand
    // still without a regular one.
    HideBottom = RefreshesEachSecond = true;
    BuildStage();
    BuildHeading();
    BuildPanel();
    BuildRow();
}

void GearShowcase::BuildStage() {
    Widget& main = kit::MainContainer(*this);
    kit::Backdrop(main);
    // The right inset is the panel's width with a margin on both of its sides, which keeps the
    // stage clear of it.
    Widget& area = kit::Group(main, "Display", Anchors::Fill(kMargin, kRowHeight, kPanelWidth + 2 * kMargin, kTopBar));
    kit::Picture(area, "Glow", Anchors::Fill(-40), "glow", Tone::Outline).KeepAspect = false;
    stage_ = ModelStage::Build(area, "Stage", Anchors::Fill(0, 30, 0, 60));
    stage_->Turntable->SpeedMultiplyer = kTurnSpeed;
    icnWaiting = GUIWaiting::Build(area, "icnWaiting", Anchors::At(spot::kCenter, {56, 56}));
    SetShown(*icnWaiting, false);

    Button& video = kit::TextButton(area, "btnVidAmmo", Anchors::At(spot::kBottomRight, {190, 56}), ButtonKind::Tile,
                                    Kind == GearKind::Weapon ? "Free ammo" : "Free stock", "icon:ondemand_video");
    video.Clicked.Connect(*this, &GearShowcase::btnVidAmmo_Clicked);
    // Raised by 56, the height of the video button, so that the amount starts right above the
    // button and rises from there.
    effAddAmmo = GUIAddAmmoEffect::Build(area, "effAddAmmo", Anchors::At(spot::kBottomRight, {190, 56}, {0, 56}));
}

void GearShowcase::BuildHeading() {
    Widget& left = kit::LeftContainer(*this, kHeadingWidth);
    Widget& heading = kit::Group(left, "Heading", Anchors::Fill(2 * kMargin, kRowHeight, 0, kTopBar));
    lblName = kit::Text(heading, "lblName", Anchors::TopBand(54), {Type::Title, Align::Left});
    // 58 down clears the name's band of 54 and leaves a gap of 4.
    Stars = GUIStars::Build(heading, "Stars", Anchors::At(spot::kTopLeft, {160, 30}, {0, -58}), kStars);

    // The lock and the countdown can share this place, because a record has one condition at a
    // time: Locked or Upgrading.
    const Anchors note = Anchors::At(spot::kBottomLeft, {340, 56});
    icnLock = kit::AmountText(heading, "icnLock", note, {Type::Value, Align::Left}, "icon:lock", Tone::Enemy);
    lblHurryTime = kit::AmountText(heading, "lblHurryTime", note, {Type::Value, Align::Left, Tone::Ally}, "icon:timer",
                                   Tone::Ally);
}

void GearShowcase::BuildPanel() {
    Widget& right = kit::RightContainer(*this, kPanelWidth + kMargin);
    Sprite& panel = kit::Panel(right, "Panel", Anchors::Fill(0, kRowHeight, kMargin, kTopBar));
    // Rows are handed out from the bottom up, so the order of the calls below is the order on
    // screen: main button, actions, ammunition. A new row has to be taken before Rest.
    Stack rows(Stack::From::Bottom, kPadding);
    BuildMainButton(panel, rows.Next(72));
    Widget& actions = kit::Group(panel, "Actions", rows.Next(theme::kTouch));
    BuildActions(actions);

    ammoRow_ = kit::Group(panel, "Ammunition", rows.Next(44));
    kit::Text(*ammoRow_, "Name", {}, {Type::Caption, Align::Start, Tone::Quiet},
              Kind == GearKind::Weapon ? "Ammunition" : "In stock");
    // Lies over the "Unlimited" label; ShowAmmo shows one of the two.
    lblAmmo = kit::Text(*ammoRow_, "lblAmmo", {}, {Type::Value, Align::End});
    lblInfAmmo = kit::Text(*ammoRow_, "lblInfAmmo", {}, {Type::Value, Align::End}, "Unlimited");
    // Comes last, since Rest gives the statistics what the other rows leave, and the subclass can
    // count on the shared rows and buttons being there.
    BuildDetails(kit::Group(panel, "Stats", rows.Rest(-8)), actions);
}

void GearShowcase::BuildActions(Widget& actions) {
    btnBuyAmmo = kit::TextButton(actions, "btnBuyAmmo", Column(0, 2), ButtonKind::Plain,
                                 Kind == GearKind::Weapon ? "Buy ammo" : "Restock");
    btnBuyAmmo->Clicked.Connect(*this, &GearShowcase::btnBuyAmmo_Clicked);
    btnEquipt = kit::TextButton(actions, "btnEquipt", Column(1, 2), ButtonKind::Plain, "Equip");
    btnEquipt->Clicked.Connect(*this, &GearShowcase::btnEquipt_Clicked);
    // Takes the same column as the equip button. ShowState shows one of them for usable gear and
    // neither for the rest.
    lblEquipted = kit::Panel(actions, "Equipped", Column(1, 2), Surface::Inset);
    kit::Text(*lblEquipted, "lblEquipted", Anchors::Fill(10), {Type::Value, Align::Center, Tone::Money}, "Equipped");
}

void GearShowcase::BuildMainButton(Widget& panel, Anchors edges) {
    Button& button = kit::BlankButton(panel, "btnUpgrade", edges, ButtonKind::Main);
    button.Clicked.Connect(*this, &GearShowcase::AskForNextLevel);
    // BUY, UPGRADE and the hurry face are stacked on one button, and ShowState leaves exactly one
    // visible.
    const TextLook look{Type::Heading, Align::Center, kit::InkOn(button)};
    lblBuy = kit::Text(button, "lblBuy", Anchors::Fill(8), look, "BUY");
    lblUpgrade = kit::Text(button, "lblUpgrade", Anchors::Fill(8), look, "UPGRADE");
    const kit::HurryFace hurry = kit::Hurry(button);
    hurry_ = hurry.Group;
    lblHurryGoldAmnt = hurry.Gold;
}

void GearShowcase::BuildRow() {
    Widget& bottom = kit::BottomContainer(*this, kRowHeight);
    // Each card keeps half a gap free at its own sides, so this inset plus that half puts the
    // first card's edge exactly at kMargin.
    const float side = kMargin - kGap / 2;
    row_ = kit::List(bottom, "Row", Anchors::Fill(side, 0, side, 0), ScrollAxis::Horizontal);
    GUIScrollViewAdditional::Build(bottom, *row_);
}

} // namespace redoubt
