#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/language/Dic.h"
#include "ui/kit/Theme.h"

/// The steps that every screen takes around a payment.
namespace redoubt::spending {

bool CanAfford(Currency currency, int price);
/// True when the player can pay. Otherwise says so in a toast and opens the shop at that currency.
bool CheckBalance(Currency currency, int price);

/// Opens the confirmation of a payment in gold. `reason` names the operation, and `index` its item.
void AskForGold(const std::string& title, const std::string& content, int gold, std::string_view reason,
                std::optional<int> index = {});
/// The gold that ends a timer now.
int HurryPrice(int finishTime);
/// Opens the confirmation for ending a timer.
void AskToHurry(Dic title, Dic content, int finishTime, std::string_view reason, std::optional<int> index = {});

/// True when an upgrade may be offered. Otherwise a toast says that the item is at its top level, or which level the
/// player needs.
bool CheckLevels(bool isAtTopLevel, int playerLevelNeeded = 0);

/// Refreshes the open screens and the top bar after a purchase.
void ShowOutcome();

} // namespace redoubt::spending
