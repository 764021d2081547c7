#pragma once

#include <array>

#include "foundation/database/ItemRows.h"
#include "foundation/language/Dic.h"
#include "foundation/record/ClientItems.h"

namespace redoubt {

/// One of the three ways in which a striker grows: where its numbers are, and what the screens call it.
struct StrikerTrack {
    BotUpgradeID Id;
    /// As data strings spell it.
    const char* Name;
    ClientItemCondition Upgrading;
    int ClientStriker::*Level;
    Table<int> StrikerBotData::*Costs, StrikerBotData::*Durations;
    Dic InProgress, HurryTitle, HurryContent;

    std::string Picture(const StrikerBotData& row, int level) const;
};

extern const std::array<StrikerTrack, 3> kStrikerTracks;

const StrikerTrack& TrackOf(BotUpgradeID id);
/// Null unless a striker in that condition is being upgraded.
const StrikerTrack* TrackInProgress(ClientItemCondition condition);

/// The player's striker, with its condition brought up to date. Throws std::out_of_range for an id the record lacks.
const ClientStriker& StrikerRecord(int botId);

} // namespace redoubt
