/*
 * Shows three shields for sale and passes the chosen one on to a question about spending gold.
 * BuildLayout creates the cards and keeps their labels in offers_, and SetData then writes the
 * names and prices into them. The row number ties a card, its labels and its entry in
 * CommonDB::BuyShieldItems together.
 */
#include "screens/shop/WidgetGuards.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "platform/core/Format.h"
#include "screens/shop/OfferCard.h"
#include "ui/Spending.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetGuards::BuildLayout() {
    Widget& body = kit::Popup(*this, {740, 480}, "Shields").Body;
    kit::Paragraph(body, "Help", Anchors::TopBand(60), {Type::Body, Align::Center, Tone::Quiet},
                   "Nobody can raid a shielded base. Raiding another player ends your shield.");
    Widget& cards = kit::Group(body, "Offers", Anchors::Fill(0, 0, 0, 76));
    for (int row = 0; const std::string size : {"Small", "Medium", "Large"}) {
        const OfferCard card = OfferCard::Build(cards, "btnBuyShield" + size, Column(row, 3), "");
        // The shield grows with the offer: 96, 120 and 144 for the rows 0, 1 and 2.
        const Anchors shield = Anchors::At(spot::kCenter, Vec2(96 + 24 * row));
        auto& animation = GUIGuardAnimation::Build(card.Picture, {});
        animation.Guard = kit::Picture(card.Picture, "Guard", shield, "icon guard 1");
        // The row is captured by value, before the last line of the loop raises it, so each button
        // keeps its own number.
        card.Face.Clicked.Connect([this, row] { BuyShield(row); });
        offers_[row++] = {card.Gives, card.AddPrice("lbl" + size + "ShieldGold")};
    }
}

void WidgetGuards::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    for (int row = 0; const Offer& offer : offers_) {
        // Matched by position, so at least three items are needed, in the order small, medium,
        // large.
        const BuyShieldData& shield = CommonDB::BuyShieldItems[row++];
        offer.Time->Text = shield.ItemName;
        offer.Gold->SetPrice(Currency::Gold, shield.GoldAmount);
    }
}

void WidgetGuards::BuyShield(int row) {
    Hide();
    const BuyShieldData& shield = CommonDB::BuyShieldItems[row];
    // A player who cannot pay is not asked to confirm.
    if (!spending::CheckBalance(Currency::Gold, shield.GoldAmount)) return;
    // Nothing is bought yet. "BuyShield" must equal the name that
    // WidgetSureSpendGold::RunOperation looks for, and the row goes with it as the index.
    spending::AskForGold(GameDic::tr(Dic::buy_shield_title),
                         Format(GameDic::tr(Dic::buy_shield_content), shield.ItemName), shield.GoldAmount, "BuyShield",
                         row);
}

} // namespace redoubt
