/*
 * Shows what the vault's next level adds and sends the upgrade request when the player confirms.
 * `SetData` looks up the price and stores it, and the click checks the balance against that stored
 * price, so the player is tested on the amount the dialog showed.
 */
#include "screens/base/WidgetATMUpgrade.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {

void WidgetATMUpgrade::BuildLayout() {
    // The 2 matches the two `AddStat` calls below; a further row needs both changed.
    dialog_.Build(*this, 2, "Upgrade the vault");
    dialog_.icnMain->SpriteName = "vault";
    rate_ = dialog_.AddStat("Rate", "Income per hour");
    capacity_ = dialog_.AddStat("Capacity", "Capacity");
    dialog_.btnUpgradeFinal->Clicked.Connect(*this, &WidgetATMUpgrade::btnATMUpgradeFinal_clicked);
}

void WidgetATMUpgrade::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    GameClient& client = GameManager::Client;
    // Lets a due upgrade finish first, as that may change the level that picks the rows below.
    Funcs::ATMUpdateCondition(client, GameManager::CurrentTimeRough());
    const ATMData& current = CommonDB::ATM[client.atm_level];
    const ATMData& next = CommonDB::ATM[client.atm_level + 1];
    const ATMData& top = CommonDB::ATM.Last();

    UpgradeCost = next.UpgradeCost;
    dialog_.lblUpgrade->SetPrice(Currency::Money, UpgradeCost);
    dialog_.lblDuration->Text = GUIManager::TimeToString(next.UpgradeDuration);
    rate_->ShowGain("{0}", current.Rate, next.Rate, top.Rate);
    capacity_->ShowGain("{0:F0}", current.Capacity, next.Capacity, top.Capacity);
}

void WidgetATMUpgrade::btnATMUpgradeFinal_clicked() {
    Hide();
    if (spending::CheckBalance(Currency::Money, UpgradeCost)) PacketManager::ATMUpgrade();
    spending::ShowOutcome();
}

} // namespace redoubt
