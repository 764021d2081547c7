#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/ClientItems.h"
#include "foundation/record/RecordMap.h"

// Readers of the bodies that games send. Each throws a `Refusal` for anything but a JSON object, and for a known
// member of the wrong type or form. Unknown members are dropped.
namespace redoubt {

/// The report of one raid, from the raider's game.
struct BattleResult {
    std::string RaiderId;
    RecordMap RaiderValues;              ///< Name, trophies, weekly score and experience after the raid.
    std::optional<std::string> VictimId; ///< Nothing for a built-in base.
    ClientLog Log;                       ///< The new entry of the victim's defence logs.
    std::string Digest;                  ///< The same whenever the same result is sent.
};

/// Some or all keys of a player record. Whatever passes here, every game can read.
RecordMap ReadRecordBody(std::string_view body);

BattleResult ReadBattleResult(std::string_view body);

void RequireJsonObject(std::string_view body);

} // namespace redoubt
