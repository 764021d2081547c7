#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextInput.h"
#include "ui/kit/Amount.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Theme.h"

namespace redoubt {

/// `Start` and `End` follow the language's reading direction; the others do not.
enum class Align { Start, Center, End, Left, Right };

struct TextLook {
    Type Size = Type::Body;
    Align Side = Align::Start;
    Tone Ink = Tone::Text;
};

enum class Surface {
    Panel,
    Raised,
    /// A dark well within a panel.
    Inset,
    /// See-through, for over the world.
    Glass,
    /// Only an accent outline, to lay over what is selected.
    Selection,
};

enum class ButtonKind {
    /// The one main action of a screen.
    Main,
    Plain,
    /// A tile or card that stands on its own.
    Tile,
    Danger,
    /// Round and see-through, for over the world.
    Round,
    /// No picture of its own.
    Bare,
};

/// Shows or hides a widget or any other component's object.
void SetShown(const Component& part, bool shown);

/// What every layout is made from. Each function adds a child called `name` at `edges` and returns it.
/// A text given here is English, and is translated as it is added: the language must have been chosen by then.
namespace kit {

template <class T>
T& Add(Widget& parent, std::string name, Anchors edges = {}) {
    T& widget = parent.Owner().AddChild(std::move(name)).template Add<T>();
    widget.Edges = edges;
    return widget;
}

Widget& Group(Widget& parent, std::string name, Anchors edges = {});
/// Any surface but Glass and Selection keeps touches from what is behind it, unless it lies on a button.
Sprite& Panel(Widget& parent, std::string name, Anchors edges, Surface surface = Surface::Panel);
/// A sprite or an "icon:" glyph, in its own proportions.
Sprite& Picture(Widget& parent, std::string name, Anchors edges, std::string_view sprite, Tone tone = Tone::Natural);
/// A plain rectangle.
Sprite& Block(Widget& parent, std::string name, Anchors edges, Tone tone, float opacity = 1);
/// The opaque ground of a full-screen page.
Sprite& Backdrop(Widget& parent);

/// One line that shrinks to fit.
Label& Text(Widget& parent, std::string name, Anchors edges, TextLook look, std::string_view english = "");
/// Lines that wrap.
Label& Paragraph(Widget& parent, std::string name, Anchors edges, TextLook look, std::string_view english = "");
/// Makes a label readable straight over the world.
Label& Outlined(Label& label);
/// A number after its icon.
Amount& AmountText(Widget& parent, std::string name, Anchors edges, TextLook look, std::string_view icon,
                   Tone iconTone = Tone::Natural);

/// A button with nothing on it yet.
Button& BlankButton(Widget& parent, std::string name, Anchors edges, ButtonKind kind);
/// Its label is the child "Caption". The icon may be left out.
Button& TextButton(Widget& parent, std::string name, Anchors edges, ButtonKind kind, std::string_view english,
                   std::string_view icon = "");
/// Its picture is the child "Icon".
Button& IconButton(Widget& parent, std::string name, Anchors edges, ButtonKind kind, std::string_view icon,
                   Tone tone = Tone::Text);
/// Puts a price on a blank button.
Amount& Price(Button& button, std::string name, Currency currency, Anchors edges = Anchors::Fill(10));
struct HurryFace {
    Widget& Group;
    Amount& Gold;
};
/// Puts "Finish now" and its price in gold on a button, for while a timer runs.
HurryFace Hurry(Button& button);
struct Choice {
    const char* Name;
    std::string_view English;
};
/// Divides a bare button into captioned parts. Each has a highlight called by its `Name`, switched off at first.
void Choices(Button& button, std::initializer_list<Choice> choices);
/// The ink that reads on this button.
Tone InkOn(const Button& button);

ProgressBar& Bar(Widget& parent, std::string name, Anchors edges, Tone tone = Tone::Ally);
/// Anchor its rows with a Stack from the top or the left.
ScrollView& List(Widget& parent, std::string name, Anchors edges, ScrollAxis axis = ScrollAxis::Vertical);
TextInput& Field(Widget& parent, std::string name, Anchors edges, std::string_view englishHint = "");

/// In a right-to-left language, moves the children that `row` has by now to the other side of it.
void InReadingOrder(Widget& row);
/// Flips a widget, such as an arrow, in a right-to-left language.
void MirrorWithLanguage(Widget& widget);

} // namespace kit
} // namespace redoubt
