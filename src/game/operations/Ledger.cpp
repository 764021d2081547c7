/*
 * Carries out the payments and toasts that the player operations share. A price is booked as a
 * negative change to the record in memory, and saving it is left to the caller.
 */
#include "game/operations/Ledger.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/Saturate.h"
#include "game/PacketManager.h"

namespace redoubt::ledger {

void Pay(Currency currency, std::int64_t price) {
    Add(currency == Currency::Gold ? Player().gold : Player().money, -price);
}

void PayForUpgrade(Currency currency, int price) {
    Add(Player().xp, CommonDB::MoneyToXP(currency == Currency::Gold ? CommonDB::GoldToMoney(price) : price));
    Pay(currency, price);
}

void Hurry(ClientItemCondition& condition, int& finishTime) {
    // The price has to be worked out before `finishTime` is overwritten below.
    Pay(Currency::Gold, CommonDB::TimeToGold(Sum(finishTime, -Now())));
    condition = ClientItemCondition::Ready;
    finishTime = Now();
}

void Toast(const std::string& text) {
    constexpr float kSeconds = 1;
    PacketManager::Me->Screens.ShowToast(text, kSeconds);
}

void Toast(Dic key) {
    Toast(GameDic::tr(key));
}

} // namespace redoubt::ledger
