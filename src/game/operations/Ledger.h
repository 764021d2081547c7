#pragma once

#include <cstdint>

#include "foundation/Saturate.h"
#include "foundation/language/Dic.h"
#include "game/GameManager.h"

/// The small steps that the player operations are made of. All work on the player's record.
namespace redoubt::ledger {

inline GameClient& Player() {
    return GameManager::Client;
}

inline int Now() {
    return GameManager::CurrentTimeRough();
}

/// Stops at the ends of the range, because either number may have come from outside.
inline int Sum(std::int64_t a, std::int64_t b) {
    return Saturate(a + b);
}

inline void Add(int& amount, std::int64_t change) {
    amount = Sum(amount, change);
}

inline int FromNow(std::int64_t seconds) {
    return Sum(Now(), seconds);
}

enum class Currency { Money, Gold };

void Pay(Currency currency, std::int64_t price);
/// Pays, and gives the experience that the price is worth.
void PayForUpgrade(Currency currency, int price);

/// Ends a timed state at once, for the gold that its remaining time costs.
void Hurry(ClientItemCondition& condition, int& finishTime);

void Toast(const std::string& text);
void Toast(Dic key);

} // namespace redoubt::ledger
