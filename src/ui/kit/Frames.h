#pragma once

#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

/// The containers of a screen, which MenuWidget slides or fades as the screen comes and goes.
namespace redoubt::kit {

/// These fill the screen and fade.
Widget& BackContainer(MenuWidget& screen);
Widget& MainContainer(MenuWidget& screen);
Widget& CenterContainer(MenuWidget& screen);
/// These lie along one edge of the screen and slide out over it.
Widget& LeftContainer(MenuWidget& screen, float width);
Widget& RightContainer(MenuWidget& screen, float width);
Widget& TopContainer(MenuWidget& screen, float height);
Widget& BottomContainer(MenuWidget& screen, float height);

/// A full-screen page: the backdrop, and the returned area between the bars.
Widget& Page(MenuWidget& screen);
/// A panel down the right of the screen between the bars, in a right container.
Sprite& SidePanel(MenuWidget& screen, float width);

struct Dialog {
    Label& Title;
    /// Inside the padding and below the title.
    Widget& Body;
    Button& Close;
};

/// Dims and blocks all of `parent`, and puts a titled panel with a close button ("btnClose") in its middle.
/// To fit a 4:3 screen `size` is at most 928 by 688.
Dialog DialogBox(Widget& parent, Vec2 size, std::string_view englishTitle = "");
/// The same in a screen's centre container, with the close button hiding the screen.
Dialog Popup(MenuWidget& screen, Vec2 size, std::string_view englishTitle = "");

// Parts of a dialog's body.
/// The strip for its buttons; divide it with Column.
Widget& Footer(Widget& body);
/// One main button in the middle of the footer.
Button& MainAction(Widget& body, std::string name, std::string_view english);
/// A paragraph that takes all the room above the footer.
Label& Message(Widget& body, std::string_view english = "");
/// The same beside a picture with rays behind it.
Label& IllustratedMessage(Widget& body, std::string_view picture, Tone rays, std::string_view english);

struct Entry {
    TextInput& Input;
    Button& Confirm;
};
/// A footer of a text field and its button, which the enter key presses too.
Entry EntryRow(Widget& body, std::string inputName, std::string_view englishHint, std::string buttonName,
               std::string_view englishCaption);

} // namespace redoubt::kit
