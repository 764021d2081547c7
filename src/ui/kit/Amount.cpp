/*
 * Writes a number or a price into a label and keeps an icon in front of the text, wherever the
 * alignment puts it.
 */
#include "ui/kit/Amount.h"

#include "platform/core/Format.h"
#include "ui/Spending.h"

namespace redoubt {

void Amount::Set(int amount) {
    Value->Text = Format("{0:N0}", amount);
}

void Amount::SetPrice(Currency currency, int price) {
    Set(price);
    Icon->SpriteName = theme::IconOf(currency);
    Value->Tint = spending::CanAfford(currency, price) ? EnoughColor : NotEnoughColor;
}

void Amount::Refresh() {
    constexpr float kIconPerFontSize = 1.25f, kGap = 8;
    const float icon = Value->FontSize * kIconPerFontSize;
    // Keeps room for the icon at the left: at font size 24 the icon is 30 wide and the label
    // starts 38 in.
    Value->Edges = Anchors::Fill(icon + kGap, 0, 0, 0);

    const float slack = Value->Size().x - Value->TextSize().x;
    // Where the text starts inside the label. Text 80 wide in a label of 200 leaves a slack of
    // 120, so it starts at 0, 60 or 120, and the icon moves by as much.
    const float left = Value->Align == TextAlign::Left ? 0 : Value->Align == TextAlign::Center ? slack / 2 : slack;
    Icon->Edges = Anchors::At(spot::kLeft, {icon, icon}, {left, 0});
}

} // namespace redoubt
