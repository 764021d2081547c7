/*
 * Builds a card for the shop's popups as one button, with its space dealt out from the bottom up.
 * Build leaves the strip empty, and the caller fills it with AddPrice or AddAction. The card holds
 * plain references, so a caller that needs a widget later keeps its own Ref to it.
 */
#include "screens/shop/OfferCard.h"

#include "foundation/GameDic.h"

namespace redoubt {

OfferCard OfferCard::Build(Widget& parent, std::string name, Anchors edges, std::string_view picture) {
    Button& face = kit::BlankButton(parent, std::move(name), edges, ButtonKind::Plain);
    Stack rows(Stack::From::Bottom, 8, 2);
    Sprite& strip = kit::Panel(face, "Strip", rows.Next(52), Surface::Inset);
    Label& gives = kit::Text(face, "Gives", rows.Next(40), {Type::Heading, Align::Center});
    // Rest takes what the two calls above have left, after 52 for the strip and 40 for the text,
    // so it cannot move ahead of them.
    return {face, kit::Picture(face, "Picture", rows.Rest(6), picture), gives, strip};
}

Amount& OfferCard::AddPrice(std::string name) const {
    return kit::AmountText(Strip, std::move(name), Anchors::Fill(6), {Type::Heading, Align::Center}, "gold");
}

Label& OfferCard::AddAction(std::string name, std::string_view icon, std::string_view english) const {
    Label& label =
        *kit::AmountText(Strip, std::move(name), Anchors::Fill(6), {Type::Value, Align::Center}, icon, Tone::Accent)
             .Value;
    // Without a text the label is left for the caller to fill, as the shop does with the countdown
    // to the next spin.
    if (!english.empty()) label.Text = GameDic::st(english);
    return label;
}

} // namespace redoubt
