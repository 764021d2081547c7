/*
 * Builds the basic widgets of the interface, with their looks from the theme and their words,
 * fonts and sprites from GameDic. The larger pieces rest on the smaller ones: the buttons start
 * from BlankButton, which sets the sprite that InkOn later reads to choose the colour of the text,
 * and an amount joins a Picture and a Text. Language and reading direction are looked up while a
 * widget is being built, and nothing here changes it when they change later.
 */
#include "ui/kit/Kit.h"

#include "foundation/GameDic.h"

namespace redoubt {

// Switches the whole object, and with it everything below, not just this one component.
void SetShown(const Component& part, bool shown) {
    part.Owner().SetActive(shown);
}

namespace kit {
namespace {

// Shared by SpriteOf and InkOn, since InkOn knows a main button by its sprite name.
constexpr const char* kMainButtonSprite = "button main";

std::string LocalSprite(std::string_view name) {
    return GameDic::Lang ? GameDic::Lang->LocaliseSprite(name) : std::string(name);
}

/// Gives a label the language's font and its text, which may be in the form "%key%$Right".
void Localise(Label& label, std::string_view english) {
    // Until a language is loaded the text goes in as it is, so a key in it would show.
    if (!GameDic::Lang) {
        label.Text = english;
        return;
    }
    label.FontName = GameDic::Lang->LocaliseFont(label.FontName);
    const LocalisedLabel keyed = GameDic::Lang->LocaliseLabel(english);
    // Empty text and text with a leading '%' come from LocaliseLabel. Plain English such as
    // "Finish now" is looked up with GameDic::st instead.
    label.Text = english.empty() || english.starts_with('%') ? keyed.Text : GameDic::st(english);
    // A side given in the text overrides the caller's alignment; without one, the alignment that
    // Text has set stays.
    if (keyed.Align == LocalisedLabel::Side::Left) label.Align = TextAlign::Left;
    if (keyed.Align == LocalisedLabel::Side::Right) label.Align = TextAlign::Right;
}

const char* SpriteOf(Surface surface) {
    switch (surface) {
    case Surface::Panel: break;
    case Surface::Raised: return "panel raised";
    case Surface::Inset: return "panel inset";
    case Surface::Glass: return "panel glass";
    case Surface::Selection: return "panel selection";
    }
    return "panel";
}

const char* SpriteOf(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Main: return kMainButtonSprite;
    case ButtonKind::Plain: return "button plain";
    case ButtonKind::Tile: return "panel";
    case ButtonKind::Danger: return "button danger";
    case ButtonKind::Round: return "button round";
    case ButtonKind::Bare: break;
    }
    return "";
}

// Start and End follow the reading direction, Left and Right do not. In a right-to-left language
// Start has both `left` and `flips` true and so gives Right, while Left has only `left` true and
// stays Left.
TextAlign AlignOf(Align side) {
    if (side == Align::Center) return TextAlign::Center;
    const bool flips = GameDic::IsRightToLeft() && (side == Align::Start || side == Align::End);
    const bool left = side == Align::Start || side == Align::Left;
    return left != flips ? TextAlign::Left : TextAlign::Right;
}

Sprite& AddSprite(Widget& parent, std::string name, Anchors edges, std::string_view sprite, Tone tone) {
    auto& added = Add<Sprite>(parent, std::move(name), edges);
    added.SpriteName = LocalSprite(sprite);
    added.Tint = theme::ColorOf(tone);
    return added;
}

} // namespace

Widget& Group(Widget& parent, std::string name, Anchors edges) {
    return Add<Widget>(parent, std::move(name), edges);
}

Sprite& Panel(Widget& parent, std::string name, Anchors edges, Surface surface) {
    Sprite& panel = AddSprite(parent, std::move(name), edges, SpriteOf(surface), Tone::Natural);
    // Panels take touches, except glass, selection edges and those with a button above them, so
    // that a panel used to decorate a button leaves the press to it.
    panel.Touchable =
        surface != Surface::Glass && surface != Surface::Selection && !parent.Owner().GetInParents<Button>();
    return panel;
}

Sprite& Picture(Widget& parent, std::string name, Anchors edges, std::string_view sprite, Tone tone) {
    Sprite& picture = AddSprite(parent, std::move(name), edges, sprite, tone);
    picture.KeepAspect = true;
    return picture;
}

Sprite& Block(Widget& parent, std::string name, Anchors edges, Tone tone, float opacity) {
    Sprite& block = AddSprite(parent, std::move(name), edges, kSolidSprite, tone);
    // The opacity replaces the alpha that came with the tone and is not multiplied with it.
    block.Tint.A = opacity;
    return block;
}

Sprite& Backdrop(Widget& parent) {
    return AddSprite(parent, "Backdrop", {}, "backdrop", Tone::Natural);
}

Label& Text(Widget& parent, std::string name, Anchors edges, TextLook look, std::string_view english) {
    auto& label = Add<Label>(parent, std::move(name), edges);
    // Font and alignment must be set before Localise, which swaps the font for the language's own
    // and may override the alignment.
    label.FontName = theme::FontOf(look.Size);
    label.FontSize = theme::SizeOf(look.Size);
    label.Align = AlignOf(look.Side);
    label.Tint = theme::ColorOf(look.Ink);
    Localise(label, english);
    return label;
}

Label& Paragraph(Widget& parent, std::string name, Anchors edges, TextLook look, std::string_view english) {
    Label& label = Text(parent, std::move(name), edges, look, english);
    label.Fit = TextFit::Wrap;
    return label;
}

Label& Outlined(Label& label) {
    label.Effect = TextEffect::Outline;
    label.EffectColor = theme::ColorOf(Tone::Backdrop).WithAlpha(0.8f);
    return label;
}

Amount& AmountText(Widget& parent, std::string name, Anchors edges, TextLook look, std::string_view icon,
                   Tone iconTone) {
    // The label gets the plain name and the row around it the name with " Row", so a search for
    // the name finds the text. The row is made first because the name is moved into the label
    // afterwards.
    auto& amount = Add<Amount>(parent, name + " Row", edges);
    amount.Icon = Picture(amount, "Icon", {}, icon, iconTone);
    amount.Value = Text(amount, std::move(name), {}, look);
    // An affordable price then keeps the ink asked for in `look`, as SetPrice tints the label with
    // this colour.
    amount.EnoughColor = amount.Value->Tint;
    return amount;
}

// Makes the button without any caption. Callers that need InkOn must come after this, because it
// goes by the sprite set here.
Button& BlankButton(Widget& parent, std::string name, Anchors edges, ButtonKind kind) {
    auto& button = Add<Button>(parent, std::move(name), edges);
    button.SpriteName = LocalSprite(SpriteOf(kind));
    button.MinTouchSize = theme::kTouch;
    if (kind == ButtonKind::Plain || kind == ButtonKind::Tile) button.HoverSprite = "button hover";
    if (kind == ButtonKind::Main || kind == ButtonKind::Danger) button.DisabledSprite = "button disabled";
    return button;
}

Button& TextButton(Widget& parent, std::string name, Anchors edges, ButtonKind kind, std::string_view english,
                   std::string_view icon) {
    Button& button = BlankButton(parent, std::move(name), edges, kind);
    const TextLook look{kind == ButtonKind::Main ? Type::Heading : Type::Value, Align::Center, InkOn(button)};
    const Anchors inside = Anchors::Fill(12, 4, 12, 4);
    if (icon.empty()) {
        Text(button, "Caption", inside, look, english);
    } else {
        // An "icon:" sprite takes the colour of the caption beside it, while a picture such as
        // "gold" keeps its own colours.
        const Tone iconTone = icon.starts_with("icon:") ? look.Ink : Tone::Natural;
        // AmountText has already given the label its font. The text goes straight to GameDic::st,
        // even with a leading '%', so it can't change the alignment as it can in Localise.
        AmountText(button, "Caption", inside, look, icon, iconTone).Value->Text = GameDic::st(english);
    }
    return button;
}

Button& IconButton(Widget& parent, std::string name, Anchors edges, ButtonKind kind, std::string_view icon, Tone tone) {
    Button& button = BlankButton(parent, std::move(name), edges, kind);
    // The icon's box runs from 0.22 to 0.78 of the button on both axes, 56 percent of it: about 31
    // on a button 56 wide.
    Picture(button, "Icon", {{0.22f, 0}, {0.22f, 0}, {0.78f, 0}, {0.78f, 0}}, icon, tone);
    return button;
}

Amount& Price(Button& button, std::string name, Currency currency, Anchors edges) {
    const Tone ink = InkOn(button);
    Amount& price =
        AmountText(button, std::move(name), edges, {Type::Heading, Align::Center, ink}, theme::IconOf(currency));
    // On a main button the ink is Backdrop, and there a price out of reach takes this colour in
    // place of the Enemy tone that Amount starts with.
    if (ink == Tone::Backdrop) price.NotEnoughColor = theme::kShortOnAccent;
    return price;
}

HurryFace Hurry(Button& button) {
    Widget& group = Group(button, "Hurry", Anchors::Fill(10, 4, 10, 4));
    const Tone ink = InkOn(button);
    Text(group, "lblHurry", Cell(0, 1, 2, 0), {Type::Tag, Align::Center, ink}, "Finish now");
    return {group, AmountText(group, "lblHurryGoldAmnt", Cell(1, 1, 2, 0), {Type::Value, Align::Center, ink}, "gold")};
}

// Divides the button into equal parts, one for each choice. Every part has a quiet caption and,
// over it, a raised panel with the same caption in the accent colour. The raised panels carry the
// choices' names and start hidden, so the caller has to show the one that is chosen and hide the
// rest.
void Choices(Button& button, std::initializer_list<Choice> choices) {
    button.PressedScale = 1;
    Widget& track = Group(Panel(button, "Track", {}, Surface::Inset), "Parts", Anchors::Fill(4));
    int index = 0;
    for (const Choice& choice : choices) {
        Widget& part = Group(track, "Part", Column(index++, static_cast<int>(choices.size()), 2));
        Text(part, "Caption", Anchors::Fill(4), {Type::Tag, Align::Center, Tone::Quiet}, choice.English);
        Sprite& chosen = Panel(part, choice.Name, {}, Surface::Raised);
        Panel(chosen, "Edge", {}, Surface::Selection);
        Text(chosen, "Caption", Anchors::Fill(4), {Type::Tag, Align::Center, Tone::Accent}, choice.English);
        SetShown(chosen, false);
    }
}

Tone InkOn(const Button& button) {
    // The button holds a localised sprite name, so the constant must go through LocalSprite as
    // well before the two are compared.
    return button.SpriteName == LocalSprite(kMainButtonSprite) ? Tone::Backdrop : Tone::Text;
}

ProgressBar& Bar(Widget& parent, std::string name, Anchors edges, Tone tone) {
    auto& bar = Add<ProgressBar>(parent, std::move(name), edges);
    // The bar's own sprite is the dark track, and the Fill block inside it is the part that shows
    // the progress.
    bar.SpriteName = kSolidSprite;
    bar.Tint = theme::ColorOf(Tone::Backdrop);
    bar.Foreground = Block(bar, "Fill", {}, tone);
    return bar;
}

ScrollView& List(Widget& parent, std::string name, Anchors edges, ScrollAxis axis) {
    auto& list = Add<ScrollView>(parent, std::move(name), edges);
    list.Axis = axis;
    return list;
}

TextInput& Field(Widget& parent, std::string name, Anchors edges, std::string_view englishHint) {
    auto& field = Add<TextInput>(parent, std::move(name), edges);
    field.SpriteName = SpriteOf(Surface::Inset);
    field.MinTouchSize = theme::kTouch;
    const Anchors inside = Anchors::Fill(18, 4, 18, 4);
    // The typed value and the hint share one rectangle, so the hint stands where the text will
    // appear.
    field.Display = Text(field, "Value", inside, {Type::Heading, Align::Center});
    field.Placeholder = Text(field, "Hint", inside, {Type::Body, Align::Center, Tone::Quiet}, englishHint);
    return field;
}

// Mirrors the direct children of a row in a right-to-left language and does nothing in others.
// Call it once, after the last child is added: a second call would turn the row back, and later
// children would keep their places.
void InReadingOrder(Widget& row) {
    if (!GameDic::IsRightToLeft()) return;
    const auto mirrored = [](Anchor edge) { return Anchor{1 - edge.Relative, -edge.Offset}; };
    for (Object* child : row.Owner().Children()) {
        Widget* part = child->Get<Widget>();
        if (!part) continue;
        Anchors& edges = part->Edges;
        // Each side is mirrored and the two change places, so left stays left of right. A part
        // from 66 to 10 before the right edge, {1, -66} to {1, -10}, ends up from {0, 10} to {0,
        // 66}.
        edges = {mirrored(edges.Right), edges.Bottom, mirrored(edges.Left), edges.Top};
    }
}

void MirrorWithLanguage(Widget& widget) {
    // This flips everything under the widget too, so text inside would read backwards, and it
    // replaces any scale set before.
    if (GameDic::IsRightToLeft()) widget.Owner().SetLocalScale({-1, 1, 1});
}

} // namespace kit
} // namespace redoubt
