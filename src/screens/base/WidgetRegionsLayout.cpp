/*
 * Builds the widgets of the regions screen: a large picture at the left, a panel with advantages
 * and buttons at the right, and a row for the region items along the bottom. BuildLayout makes all
 * but the items, which BuildItems adds to row_ later. Several widgets share one place here, and
 * WidgetRegions::UpdateGUIInfo decides which of them is seen.
 */
#include "foundation/GameDic.h"
#include "screens/base/GUIRegionsScrollItem.h"
#include "screens/base/RegionPicture.h"
#include "screens/base/WidgetRegions.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

using theme::kGap;
using theme::kMargin;
using theme::kPadding;
using theme::kTopBar;

constexpr float kPanelWidth = 340, kRowHeight = 116;
// The picture and the panel both end at this height, which leaves the row its own strip above the
// bottom bar.
constexpr float kFloor = theme::kBottomBar + kRowHeight + kGap;

} // namespace

void WidgetRegions::BuildLayout() {
    // The time left and the price for hurrying change with the clock, so the screen has to be
    // redrawn while it is open.
    RefreshesEachSecond = true;
    BuildView();
    BuildPanel();
    Widget& bottom = kit::BottomContainer(*this, kFloor);
    row_ = kit::Group(bottom, "Row", Anchors::BottomBand(kRowHeight, theme::kBottomBar, kMargin));
}

void WidgetRegions::BuildView() {
    Widget& main = kit::MainContainer(*this);
    kit::Backdrop(main);
    // The inset at the right is the panel's width, its margin and a gap, so the picture stops
    // short of the panel.
    Sprite& frame = kit::Panel(main, "View", Anchors::Fill(kMargin, kFloor, kPanelWidth + kMargin + kGap, kTopBar));
    Widget& inside = kit::Group(frame, "Inside", Anchors::Fill(8));
    RegionTexture = RegionPicture::Build(inside, "RegionTexture", {});

    Sprite& caption = kit::Block(inside, "Caption", Anchors::BottomBand(64), Tone::Backdrop, 0.7f);
    lblRegionName = kit::Text(caption, "lblRegionName", Anchors::Fill(kPadding, 4, kPadding, 4), {Type::Title});
    icnCurrentlyActive =
        kit::Panel(inside, "icnCurrentlyActive", Anchors::At(spot::kTopLeft, {176, 44}, {kGap, -kGap}));
    kit::AmountText(*icnCurrentlyActive, "Caption", Anchors::Fill(10, 4, 10, 4), {Type::Value, Align::Center},
                    "icon:home", Tone::Accent)
        .Value->Text = GameDic::st("Your base");
}

void WidgetRegions::BuildPanel() {
    Widget& right = kit::RightContainer(*this, kPanelWidth + kMargin);
    Sprite& panel = kit::Panel(right, "Panel", Anchors::Fill(0, kFloor, kMargin, kTopBar));
    Stack rows(Stack::From::Top, kPadding, 6);
    kit::Text(panel, "Title", rows.Next(30), {Type::Value, Align::Start, Tone::Quiet}, "Advantages");
    for (Ref<Label>& advantage : lblAdvantages) {
        Widget& line = kit::Group(panel, "Advantage", rows.Next(56));
        kit::Picture(line, "Tick", Anchors::At(spot::kLeft, Vec2(26)), "icon:check_circle", Tone::Money);
        advantage = kit::Paragraph(line, "lblAdvantage", Anchors::Fill(38, 0, 0, 0), {Type::Body});
        kit::InReadingOrder(line);
    }

    Stack foot(Stack::From::Bottom, kPadding, 4);
    // Taken from the stack once and given to both buttons, which therefore lie on top of each
    // other. Only one is shown at a time: the hurry button during a discovery, the other one
    // otherwise.
    const Anchors action = foot.Next(72);
    lblDiscoveringTime =
        kit::Text(panel, "lblDiscoveringTime", foot.Next(32), {Type::Value, Align::Center, Tone::Ally});
    btnHurry = kit::BlankButton(panel, "btnHurry", action, ButtonKind::Main);
    btnHurry->Clicked.Connect(*this, &WidgetRegions::btnHurry_Clicked);
    lblHurryGoldAmount = kit::Hurry(*btnHurry).Gold;

    btnActiveButton = kit::BlankButton(panel, "btnActiveButton", action, ButtonKind::Main);
    btnActiveButton->Clicked.Connect(*this, &WidgetRegions::btnActive_Clicked);
    const Tone ink = kit::InkOn(*btnActiveButton);
    lblActiveButton = kit::Text(*btnActiveButton, "lblActiveButton", Anchors::Fill(8),
                                {Type::Heading, Align::Center, ink}, "MOVE HERE");
    // The 28 units left free at the top hold the caption, which is 22 high. It is a child of the
    // price, so it appears and disappears with it, while lblActiveButton takes the same button
    // when there is nothing to sell.
    lblDiscoveryMoneyAmount =
        kit::Price(*btnActiveButton, "lblDiscoveryMoneyAmount", Currency::Money, Anchors::Fill(10, 6, 10, 28));
    kit::Text(*lblDiscoveryMoneyAmount, "Caption", Anchors::TopBand(22, -22), {Type::Tag, Align::Center, ink},
              "Discover");
}

void WidgetRegions::BuildItems() {
    // Each item gets this widget and its own index, counted from 0 like the rest of the screen.
    for (int id = 0; id < kRegionCount; ++id)
        ScrollItems[id] = GUIRegionsScrollItem::Build(*row_, Column(id, kRegionCount), *this, id);
}

} // namespace redoubt
