#include "ui/kit/Frames.h"

namespace redoubt::kit {
namespace {

using theme::kMargin;
using theme::kPadding;

Widget& Container(MenuWidget& screen, std::string name, Anchors edges, Vec2 exit) {
    Widget& container = Group(screen.Root(), std::move(name), edges);
    screen.Animate(container, exit);
    return container;
}

float FloorOf(const MenuWidget& screen) {
    return screen.HideBottom ? kMargin : theme::kBottomBar;
}

} // namespace

Widget& BackContainer(MenuWidget& screen) {
    return Container(screen, "Back Container", {}, {0, 0});
}

Widget& MainContainer(MenuWidget& screen) {
    return Container(screen, "Main Container", {}, {0, 0});
}

Widget& CenterContainer(MenuWidget& screen) {
    return Container(screen, "Center Container", {}, {0, 0});
}

Widget& LeftContainer(MenuWidget& screen, float width) {
    return Container(screen, "Left Container", Anchors::LeftBand(width), {-width, 0});
}

Widget& RightContainer(MenuWidget& screen, float width) {
    return Container(screen, "Right Container", Anchors::RightBand(width), {width, 0});
}

Widget& TopContainer(MenuWidget& screen, float height) {
    return Container(screen, "Top Container", Anchors::TopBand(height), {0, height});
}

Widget& BottomContainer(MenuWidget& screen, float height) {
    return Container(screen, "Bottom Container", Anchors::BottomBand(height), {0, -height});
}

Widget& Page(MenuWidget& screen) {
    Widget& main = MainContainer(screen);
    Backdrop(main);
    return Group(main, "Page", Anchors::Fill(kMargin, FloorOf(screen), kMargin, theme::kTopBar));
}

Sprite& SidePanel(MenuWidget& screen, float width) {
    Widget& right = RightContainer(screen, width + kMargin);
    return Panel(right, "Panel", Anchors::Fill(0, FloorOf(screen), kMargin, theme::kTopBar));
}

Dialog DialogBox(Widget& parent, Vec2 size, std::string_view englishTitle) {
    constexpr float kHeader = 72;
    Block(parent, "Dim", {}, Tone::Backdrop, 0.72f).Touchable = true;
    Sprite& panel = Panel(parent, "Dialog", Anchors::At(spot::kCenter, size));

    Widget& header = Group(panel, "Header", Anchors::TopBand(kHeader));
    Block(header, "Rule", Anchors::BottomBand(2, 0, kPadding), Tone::Accent);
    Label& title = Text(header, "lblTitle", Anchors::Fill(kPadding, 4, kHeader, 6), {Type::Heading}, englishTitle);
    Button& close =
        IconButton(header, "btnClose", Anchors::At(spot::kRight, {56, 56}, {-10, 0}), ButtonKind::Bare, "icon:close");

    return {title, Group(panel, "Body", Anchors::Fill(kPadding, kPadding, kPadding, kHeader + 20)), close};
}

Dialog Popup(MenuWidget& screen, Vec2 size, std::string_view englishTitle) {
    const Dialog dialog = DialogBox(CenterContainer(screen), size, englishTitle);
    dialog.Close.Clicked.Connect(screen, &MenuWidget::Hide);
    return dialog;
}

} // namespace redoubt::kit
