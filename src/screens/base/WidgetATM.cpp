/*
 * Shows the vault's amount, level and rates, and handles collecting, upgrading and hurrying. The
 * refresh, the badge checks and the upgrade button rely on `IsReady`, which first lets a due
 * upgrade finish and then reads the condition, so what they read afterwards is current. The badge
 * checks are static and read `GameManager::Client`, so they need no instance of the screen.
 */
#include "screens/base/WidgetATM.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {
namespace {

constexpr float kNearlyFull = 0.8f;

/// Also ends an upgrade whose time has come.
bool IsReady() {
    Funcs::ATMUpdateCondition(GameManager::Client, GameManager::CurrentTimeRough());
    return GameManager::Client.atm_condition == ClientItemCondition::Ready;
}

int StoredMoney() {
    return Funcs::ATMCurrentAmount(GameManager::Client, GameManager::CurrentTimeRough());
}

const ATMData& ThisLevel() {
    return CommonDB::ATM[GameManager::Client.atm_level];
}

/// The top level is its own next.
const ATMData& NextLevel() {
    return CommonDB::ATM[GameManager::Client.atm_level + 1];
}

} // namespace

int WidgetATM::NotiFicationsGather() {
    // 850 of 1000 is 0.85, above the limit, and counts as 1; 700 of 1000 gives 0. While the
    // building is not ready the result is 0 whatever it holds.
    return IsReady() && Fraction(StoredMoney(), ThisLevel().Capacity) > kNearlyFull;
}

int WidgetATM::NotiFicationsUpgrade() {
    return IsReady() && spending::CanAfford(Currency::Money, NextLevel().UpgradeCost);
}

void WidgetATM::UpdateGUIInfo() {
    const GameClient& client = GameManager::Client;
    // Must come before the level and amounts are read below, as it may change them in the same
    // record that `client` refers to.
    const bool ready = IsReady();
    btnCollect->Interactable = ready;
    SetShown(*lblUpgrade, ready);
    SetShown(*prgCurrentAmount, ready);
    SetShown(*hurry_, !ready);
    SetShown(*lblHurryTime, !ready);

    lblLevel->Text = Format(GameDic::tr(ready ? Dic::level : Dic::upgrade_to_level), client.atm_level);
    lblCurrentAmount->Text = std::to_string(StoredMoney());
    prgCurrentAmount->SetRatio(StoredMoney(), ThisLevel().Capacity);
    // `atm_time` is the moment the upgrade ends, so the difference is the time left: an end at
    // 5000 seen at 4940 leaves 60.
    lblHurryTime->Text = GUIManager::TimeToString(client.atm_time - GameManager::CurrentTimeRough());
    lblHurryGoldAmnt->Value->Text = std::to_string(spending::HurryPrice(client.atm_time));

    const ATMData& top = CommonDB::ATM.Last();
    rate_->Show("{0}", ThisLevel().Rate, NextLevel().Rate, top.Rate);
    capacity_->Show("{0:F0}", ThisLevel().Capacity, NextLevel().Capacity, top.Capacity);
    SetShown(*NotifGather, NotiFicationsGather() > 0);
    SetShown(*NotifUpgrade, NotiFicationsUpgrade() > 0);
}

void WidgetATM::btnATMCollect_clicked() {
    PacketManager::ATMCollect();
    GUIManager::UpdateGUIMoney();
    UpdateGUIInfo();
}

void WidgetATM::btnATMUpgrade_clicked() {
    const GameClient& client = GameManager::Client;
    // During an upgrade the button offers to hurry it; otherwise the popup opens only if the level
    // check passes.
    if (!IsReady())
        spending::AskToHurry(Dic::hurry_atm_title, Dic::hurry_atm_content, client.atm_time, "ATMHurry");
    else if (spending::CheckLevels(!CommonDB::ATM.Has(client.atm_level + 1), NextLevel().UnlockLevel))
        GUIManager::ShowPopup(POPUP::ATMUpgrade);
    UpdateGUIInfo();
}

} // namespace redoubt
