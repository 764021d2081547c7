/*
 * Lays out the vault screen as two panels, with the stored money and its collect button on the
 * left and the level, rates and upgrade button on the right. The references stored here are what
 * `UpdateGUIInfo` writes to, so the layout must be built before the first refresh.
 */
#include "screens/base/WidgetATM.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

using theme::kMargin;
using theme::kPadding;

constexpr float kPanelWidth = 320;

} // namespace

void WidgetATM::BuildLayout() {
    // The amount and the time left depend on the clock, so the screen has to refresh without
    // waiting for a click.
    RefreshesEachSecond = true;
    BuildVault();
    BuildStats();
}

void WidgetATM::BuildVault() {
    Widget& left = kit::LeftContainer(*this, kPanelWidth + kMargin);
    // Rows and button take 26 + 56 + 16 + 72 = 170 of the 260 units of height, which leaves 90 for
    // padding and gaps.
    Sprite& panel =
        kit::Panel(left, "Vault", Anchors::At(spot::kBottomLeft, {kPanelWidth, 260}, {kMargin, theme::kBottomBar}));

    Stack rows(Stack::From::Top, kPadding, 8);
    kit::Text(panel, "Caption", rows.Next(26), {Type::Body, Align::Center, Tone::Quiet}, "In the vault");
    lblCurrentAmount =
        kit::AmountText(panel, "lblCurrentAmount", rows.Next(56), {Type::Title, Align::Center}, "money").Value;
    prgCurrentAmount = kit::Bar(panel, "prgCurrentAmount", rows.Next(16), Tone::Money);

    btnCollect =
        kit::TextButton(panel, "btnCollect", Anchors::BottomBand(72, kPadding, kPadding), ButtonKind::Main, "COLLECT");
    btnCollect->Clicked.Connect(*this, &WidgetATM::btnATMCollect_clicked);
    NotifGather = GUINotification::Build(*btnCollect, "NotifGather");
}

void WidgetATM::BuildStats() {
    Widget& right = kit::RightContainer(*this, kPanelWidth + kMargin);
    // No side offset here, unlike the left panel: the container is wider by `kMargin`, and that
    // space falls on the outer side.
    Sprite& panel =
        kit::Panel(right, "Stats", Anchors::At(spot::kBottomLeft, {kPanelWidth, 340}, {0, theme::kBottomBar}));

    Stack rows(Stack::From::Top, kPadding, 8);
    lblLevel = kit::Text(panel, "lblLevel", rows.Next(36), {Type::Heading});
    rate_ = StatRow::Build(panel, "Rate", rows.Next(StatRow::kHeight), "Income per hour");
    capacity_ = StatRow::Build(panel, "Capacity", rows.Next(StatRow::kHeight), "Capacity");
    lblHurryTime = kit::Text(panel, "lblHurryTime", rows.Next(44), {Type::Value, Align::Center, Tone::Ally});

    Button& upgrade =
        kit::BlankButton(panel, "btnUpgrade", Anchors::BottomBand(72, kPadding, kPadding), ButtonKind::Plain);
    upgrade.Clicked.Connect(*this, &WidgetATM::btnATMUpgrade_clicked);
    lblUpgrade = kit::Text(upgrade, "lblUpgrade", Anchors::Fill(8), {Type::Heading, Align::Center}, "UPGRADE");
    // Lies in the same button as `lblUpgrade`; `UpdateGUIInfo` shows just one of the two, by
    // whether the building is ready.
    const kit::HurryFace hurry = kit::Hurry(upgrade);
    hurry_ = hurry.Group;
    lblHurryGoldAmnt = hurry.Gold;
    NotifUpgrade = GUINotification::Build(upgrade, "NotifUpgrade");
}

} // namespace redoubt
