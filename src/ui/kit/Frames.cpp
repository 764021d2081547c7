/*
 * Lays out the containers of a screen, its pages and panels, and dialogs with the parts of their
 * bodies. Every container goes through Container, which makes the group and hands it to the
 * screen's Animate with an exit offset. Page, SidePanel and Popup are built on those containers.
 * The parts of a dialog's body share one footer height, so that a message ends above the buttons.
 */
#include "ui/kit/Frames.h"

#include "ui/elements/Decorations.h"

namespace redoubt::kit {
namespace {

using theme::kMargin;
using theme::kPadding;

constexpr float kFooter = 72;

// The exit offset is zero for a container that fills the screen. The others pass their own width
// or height, pointing outwards: a left container 300 wide gets {-300, 0}.
Widget& Container(MenuWidget& screen, std::string name, Anchors edges, Vec2 exit) {
    Widget& container = Group(screen.Root(), std::move(name), edges);
    screen.Animate(container, exit);
    return container;
}

// HideBottom is read as the screen is built, so it must be set before Page or SidePanel is called.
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
    // The backdrop goes into the container and not the page, so it covers the whole screen while
    // the page keeps clear of the bars.
    Backdrop(main);
    return Group(main, "Page", Anchors::Fill(kMargin, FloorOf(screen), kMargin, theme::kTopBar));
}

Sprite& SidePanel(MenuWidget& screen, float width) {
    // The extra margin makes up for the panel's inset on the right, so the panel itself is exactly
    // `width` wide.
    Widget& right = RightContainer(screen, width + kMargin);
    return Panel(right, "Panel", Anchors::Fill(0, FloorOf(screen), kMargin, theme::kTopBar));
}

Dialog DialogBox(Widget& parent, Vec2 size, std::string_view englishTitle) {
    constexpr float kHeader = 72;
    Block(parent, "Dim", {}, Tone::Backdrop, 0.72f).Touchable = true;
    Sprite& panel = Panel(parent, "Dialog", Anchors::At(spot::kCenter, size));

    Widget& header = Group(panel, "Header", Anchors::TopBand(kHeader));
    Block(header, "Rule", Anchors::BottomBand(2, 0, kPadding), Tone::Accent);
    // Ends 72 short of the right edge, which clears the close button, 56 wide and 10 from the
    // edge.
    Label& title = Text(header, "lblTitle", Anchors::Fill(kPadding, 4, kHeader, 6), {Type::Heading}, englishTitle);
    Button& close =
        IconButton(header, "btnClose", Anchors::At(spot::kRight, {56, 56}, {-10, 0}), ButtonKind::Bare, "icon:close");
    // Mirrors the parts that the header has by now, so it must come after the title and the close
    // button.
    InReadingOrder(header);

    // The body starts 92 below the panel's top, 20 under the header.
    return {title, Group(panel, "Body", Anchors::Fill(kPadding, kPadding, kPadding, kHeader + 20)), close};
}

Dialog Popup(MenuWidget& screen, Vec2 size, std::string_view englishTitle) {
    const Dialog dialog = DialogBox(CenterContainer(screen), size, englishTitle);
    dialog.Close.Clicked.Connect(screen, &MenuWidget::Hide);
    return dialog;
}

Widget& Footer(Widget& body) {
    return Group(body, "Footer", Anchors::BottomBand(kFooter));
}

// It lies directly on the body, in the same strip that Footer takes, so a body should have one or
// the other.
Button& MainAction(Widget& body, std::string name, std::string_view english) {
    return TextButton(body, std::move(name), Anchors::At(spot::kBottom, {280, kFooter}), ButtonKind::Main, english);
}

Label& Message(Widget& body, std::string_view english) {
    return Paragraph(body, "lblContent", Anchors::Fill(0, kFooter + kMargin, 0, 0), {Type::Body, Align::Center},
                     english);
}

Label& IllustratedMessage(Widget& body, std::string_view picture, Tone rays, std::string_view english) {
    constexpr float kPicture = 170;
    Widget& frame = Group(body, "Picture", Anchors::At(spot::kTopLeft, Vec2(kPicture)));
    GUIUpgradeIcon::Build(frame, {}, rays);
    Picture(frame, "Icon", Anchors::Fill(32), picture);
    Label& message = Message(body, english);
    // Message starts at the body's left edge; this moves it past the picture and a margin, and
    // leaves its other edges alone.
    message.Edges.Left.Offset = kPicture + kMargin;
    return message;
}

Entry EntryRow(Widget& body, std::string inputName, std::string_view englishHint, std::string buttonName,
               std::string_view englishCaption) {
    Widget& footer = Footer(body);
    Stack columns(Stack::From::Right);
    // The stack deals out room from the right, so the button must take its 200 before the field
    // asks for the rest.
    Button& confirm = TextButton(footer, std::move(buttonName), columns.Next(200), ButtonKind::Main, englishCaption);
    TextInput& input = Field(footer, std::move(inputName), columns.Rest(), englishHint);
    InReadingOrder(footer);
    // Enter raises the button's own Clicked, so both ways run the same handlers. The check is
    // needed because raising the signal directly would also work on a button that is not
    // interactable.
    input.Submitted.Connect(confirm, [&confirm] {
        if (confirm.IsInteractable()) confirm.Clicked();
    });
    return {input, confirm};
}

} // namespace redoubt::kit
