/*
 * Offers to refill energy for gold or for a video. SetData keeps the first data field in Reason,
 * and a payment that goes through uses it to choose the section to open next. The video path
 * closes the popup and takes no notice of Reason.
 */
#include "screens/shop/WidgetFillEnergy.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetFillEnergy::BuildLayout() {
    Widget& body = kit::Popup(*this, {680, 370}, "Refill energy").Body;
    kit::IllustratedMessage(body, "energy", Tone::Ally,
                            "Each raid on another player takes energy. It comes back with time, or all at once here.");
    Widget& buttons = kit::Footer(body);
    kit::TextButton(buttons, "btnTapsell", Column(0, 2), ButtonKind::Plain, "Watch a video", "icon:smart_display")
        .Clicked.Connect(*this, &WidgetFillEnergy::btnTapsell_Clicked);
    Button& pay = kit::BlankButton(buttons, "btnChargeAll", Column(1, 2), ButtonKind::Main);
    pay.Clicked.Connect(*this, &WidgetFillEnergy::btnChargeAll_Clicked);
    lblSpendAmount = kit::Price(pay, "lblSpendAmount", Currency::Gold);
}

void WidgetFillEnergy::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    Reason = DataText(0);
    // The price is read again from CommonDB on the click, so the button's text is for display
    // only.
    lblSpendAmount->SetPrice(Currency::Gold, CommonDB::FillEnergyCost);
}

void WidgetFillEnergy::btnChargeAll_Clicked() {
    // Comes before the balance check, so the popup closes even when the player cannot pay.
    Hide();
    if (!spending::CheckBalance(Currency::Gold, CommonDB::FillEnergyCost)) return;
    // The cost leaves the local record before the refreshes below, so that the redrawn screens
    // show the new sum. With 50 gold and a cost of 20 they would show 30.
    GameManager::Client.gold -= CommonDB::FillEnergyCost;
    PacketManager::ShopFillenergy();
    TarnelAnalytics::AddTag("FillEnergy", CommonDB::FillEnergyCost);
    GUIManager::UpdateGUIGold();
    GUIManager::RefreshScreens();

    // A payment with any other Reason keeps the player in the present section. "AttackSearch" goes
    // through LoadMainBase and hands the name on as its data.
    if (Reason == "Search") GUIManager::GoToSection(SECTION::AttackSearch);
    if (Reason == "AttackSearch") GUIManager::GoToSection(SECTION::LoadMainBase, "AttackSearch");
}

void WidgetFillEnergy::btnTapsell_Clicked() {
    Hide();
    VideoADManager::ShowRewardVideo(ADReason::Energy, 0);
}

} // namespace redoubt
