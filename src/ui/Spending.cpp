/*
 * Carries a purchase from the balance check, through the confirmation popup, to the refresh
 * afterwards. Nothing here deducts money or gold: these functions read the client's state and pass
 * requests to GUIManager as popups and toasts. A confirmation travels as one string with fields
 * split by '#'.
 */
#include "ui/Spending.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"

namespace redoubt::spending {

bool CanAfford(Currency currency, int price) {
    // A price equal to the balance is affordable. Any currency other than Money is measured
    // against gold.
    return price <= (currency == Currency::Money ? GameManager::Client.money : GameManager::Client.gold);
}

bool CheckBalance(Currency currency, int price) {
    if (CanAfford(currency, price)) return true;
    const bool money = currency == Currency::Money;
    GUIManager::ShowToast(GameDic::tr(money ? Dic::not_enogh_money : Dic::not_enough_gold));
    GUIManager::ShowPopup(POPUP::BuyGold, money ? "Money" : "Gold");
    return false;
}

void AskForGold(const std::string& title, const std::string& content, int gold, std::string_view reason,
                std::optional<int> index) {
    // The texts come from a downloaded dictionary, and a '#' in one would shift the price and the reason.
    std::string payload =
        Format("{0}#{1}#{2}#{3}", RemoveCharacters(title, "#"), RemoveCharacters(content, "#"), gold, reason);
    // An absent index leaves four fields, and index 3 appends "#3" as a fifth. The reason is not
    // stripped, so callers must pass one without '#'.
    if (index) payload += Format("#{0}", *index);
    GUIManager::ShowPopup(POPUP::SureToSpendGold, payload);
}

int HurryPrice(int finishTime) {
    // finishTime must be on the same clock as CurrentTimeRough, since only the difference is
    // priced.
    return CommonDB::TimeToGold(finishTime - GameManager::CurrentTimeRough());
}

void AskToHurry(Dic title, Dic content, int finishTime, std::string_view reason, std::optional<int> index) {
    // The price is worked out once, as the popup opens, and does not follow the timer while the
    // popup waits.
    AskForGold(GameDic::tr(title), GameDic::tr(content), HurryPrice(finishTime), reason, index);
}

bool CheckLevels(bool isAtTopLevel, int playerLevelNeeded) {
    // The top level is tested first, so a maxed item never reports a missing player level.
    if (isAtTopLevel)
        GUIManager::ShowToast(GameDic::tr(Dic::max_level));
    else if (CommonDB::PlayerLevel(GameManager::Client) < playerLevelNeeded)
        GUIManager::ShowToast(Format(GameDic::tr(Dic::level_needed), playerLevelNeeded));
    else
        return true;
    return false;
}

void ShowOutcome() {
    GUIManager::RefreshScreens();
    GUIManager::UpdateGUIMoney();
    GUIManager::UpdateGUIGold();
    GUIManager::UpdateGUIXP(true);
}

} // namespace redoubt::spending
