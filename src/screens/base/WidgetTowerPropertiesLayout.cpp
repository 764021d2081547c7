/*
 * Builds the panel at the right edge for the selected tower. Name, picture, status and facts are
 * stacked from the top, while the buttons are stacked from the bottom, so the two groups are
 * placed independently. The status box and the main button each hold two faces, of which
 * WidgetTowerProperties::UpdateGUIInfo shows one.
 */
#include "screens/base/WidgetTowerProperties.h"
#include "ui/kit/Frames.h"
#include "ui/kit/StatRow.h"

namespace redoubt {
namespace {

constexpr float kPadding = 20;

} // namespace

void WidgetTowerProperties::BuildLayout() {
    // The countdown and the price for hurrying need a redraw as time passes.
    RefreshesEachSecond = true;
    Widget& right = kit::RightContainer(*this, kWidth + theme::kMargin);
    Sprite& panel = kit::Panel(right, "Panel", Anchors::Fill(0, theme::kMargin, theme::kMargin, theme::kTopBar));

    Stack rows(Stack::From::Top, kPadding, 8);
    lblName = kit::Text(panel, "lblName", rows.Next(36), {Type::Heading, Align::Center});
    sprMain =
        kit::Picture(kit::Panel(panel, "Frame", rows.Next(212), Surface::Raised), "sprMain", Anchors::Fill(4), "");
    BuildStatus(kit::Group(panel, "Status", rows.Next(64)));
    lblPower = kit::Fact(panel, "lblPower", rows.Next(32), "Attack per second");
    lblHealth = kit::Fact(panel, "lblHealth", rows.Next(32), "Health");
    BuildButtons(panel);
}

void WidgetTowerProperties::BuildStatus(Widget& box) {
    // The level and the countdown group fill the same box and are shown in turn. The rank given
    // here is only a start value, replaced at the first update.
    Amount& level = kit::AmountText(box, "lblLevel", {}, {Type::Heading, Align::Center}, "rank 0");
    objLevel = level;
    lblLevel = level.Value;
    icnRank = level.Icon;

    objTime = kit::Group(box, "objTime");
    lblTimeReason = kit::Text(*objTime, "lblTimeReason", Cell(0, 1, 2, 0), {Type::Caption, Align::Center, Tone::Quiet});
    lblTime = kit::Text(*objTime, "lblTime", Cell(1, 1, 2, 0), {Type::Value, Align::Center, Tone::Ally});
}

void WidgetTowerProperties::BuildButtons(Widget& panel) {
    Stack rows(Stack::From::Bottom, kPadding);
    // The first place from the bottom goes to the main button, so the pair of smaller ones comes
    // above it.
    Button& upgrade = kit::BlankButton(panel, "btnUpgradeTower", rows.Next(72), ButtonKind::Main);
    upgrade.Clicked.Connect(*this, &WidgetTowerProperties::btnUpgradeTower_Clicked);
    lblUpgrade = kit::Text(upgrade, "lblUpgrade", Anchors::Fill(8), {Type::Heading, Align::Center, kit::InkOn(upgrade)},
                           "UPGRADE");
    // This face shares the button with the UPGRADE label and with its click handler, which looks
    // at the tower's condition to tell the two uses apart.
    const kit::HurryFace hurry = kit::Hurry(upgrade);
    hurry_ = hurry.Group;
    lblHurryGoldAmnt = hurry.Gold;

    Widget& pair = kit::Group(panel, "Buttons", rows.Next(theme::kTouch));
    kit::TextButton(pair, "btnMoveToInventory", Column(0, 2), ButtonKind::Plain, "Store", "icon:archive")
        .Clicked.Connect(*this, &WidgetTowerProperties::btnMoveToInventory_Clicked);
    kit::TextButton(pair, "btnTowerInfo", Column(1, 2), ButtonKind::Plain, "Info", "icon:info")
        .Clicked.Connect(*this, &WidgetTowerProperties::btnTowerInfo_Clicked);
}

} // namespace redoubt
