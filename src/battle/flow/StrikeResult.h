#pragma once

#include "game/operations/StrikeOutcome.h"

namespace redoubt {

class WidgetStrike;

/// A strike that has been paid for.
struct StrikeResult {
    StrikeOutcome Outcome;
    StrikeSettlement Paid;
    int Stars = 0;
    /// The part of the total that the league added.
    int LeaguePrize = 0;
    /// Against a searched opponent, and neither a mission nor the tutorial.
    bool IsMultiplayer = false;

    bool IsVictory() const { return Stars == 3; }
};

/// Pays for the battle that has just ended, in the record and on the server, and moves the difficulty and the day's
/// challenge along. Each call pays again.
StrikeResult SettleStrike(const WidgetStrike& battle);

} // namespace redoubt
