/*
 * Asks the player to confirm a payment in gold, then starts the operation that was named in the
 * popup's data. SetData takes the data apart into title, message, amount, name and an optional
 * index, and the click uses the last three. RunOperation turns the name into a packet, so a new
 * kind of payment needs a line there as well.
 */
#include "screens/shop/WidgetSureSpendGold.h"

#include "game/PacketManager.h"
#include "platform/core/Parse.h"
#include "services/TarnelAnalytics.h"
#include "ui/Spending.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetSureSpendGold::BuildLayout() {
    const kit::Dialog dialog = kit::Popup(*this, {620, 340});
    lblTitle = dialog.Title;
    lblContent = kit::Message(dialog.Body);

    Button& pay =
        kit::BlankButton(dialog.Body, "btnSpendGold", Anchors::At(spot::kBottom, {280, 72}), ButtonKind::Main);
    pay.Clicked.Connect(*this, &WidgetSureSpendGold::btnSpendGold_Clicked);
    lblSpendAmount = kit::Price(pay, "lblSpendAmount", Currency::Gold);
}

void WidgetSureSpendGold::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblTitle->Text = DataText(0);
    lblContent->Text = DataText(1);
    SpendGoldAmount = DataNumber(2);
    lblSpendAmount->SetPrice(Currency::Gold, SpendGoldAmount);
    Reason = DataText(3);
    // The index is the fifth field and may be missing, as "ATMHurry" has no use for one.
    if (widgetData.size() > 4) Index = ParseByte(widgetData[4]);
}

void WidgetSureSpendGold::btnSpendGold_Clicked() {
    Hide();
    // The balance is checked at the moment of the click, and without enough gold neither the
    // operation nor the tag is sent.
    if (spending::CheckBalance(Currency::Gold, SpendGoldAmount)) {
        RunOperation();
        TarnelAnalytics::AddTag(Reason, SpendGoldAmount);
    }
    // Runs after a failed check as well as after a payment.
    spending::ShowOutcome();
}

// Reason does not change here, so at most one line applies, and an unknown name sends nothing. The
// index goes out unchanged except for regions, where 3 becomes 2.
void WidgetSureSpendGold::RunOperation() const {
    if (Reason == "ATMHurry") PacketManager::ATMHurry();
    // The payload counts regions from 1, the operation from 0.
    if (Reason == "RegionHurry") PacketManager::RegionHurry(Index - 1);
    if (Reason == "TowerHurry") PacketManager::TowerHurry(Index);
    if (Reason == "BuyShield") PacketManager::ShopBuyShield(Index);
    if (Reason == "WeaponHurry") PacketManager::WeaponHurry(Index);
    if (Reason == "EquiptHurry") PacketManager::EquiptHurry(Index);
    if (Reason == "StrikerBotHurry") PacketManager::StrikerHurry(Index);
    if (Reason == "ExGold2Money") PacketManager::ShopExGold2Money(Index);
}

} // namespace redoubt
