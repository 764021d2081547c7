/*
 * Reads a player's record back from the server and compares it, key by key, with the running
 * game's own, leaving out defence_logs.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/Account.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "playtest/PlayedGame.h"

namespace redoubt {

/// What the server holds under `id`, through the running game's queue.
inline std::string ServersText(PlayedGame& game, const std::string& id) {
    std::string text;
    // The callback writes to the local `text`, so the queue must be emptied before the return.
    PacketManager::AddPacket(
        {.Url = "client_id/" + id, .Callback = [&text](const auto& reply) { text = reply.value_or("no reply"); }});
    game.UntilSynced();
    return text;
}

inline void ExpectTheServerToAgree(PlayedGame& game) {
    const RecordMap copy = RecordMap::FromJson(ServersText(game, Account::MainId()));
    for (const auto& [key, value] : GameManager::Client.MongoClient) {
        if (key == "defence_logs") continue;
        EXPECT_EQ(copy.Text(key), ToText(value)) << key;
    }
}

} // namespace redoubt
