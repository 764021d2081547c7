#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/server/LoopbackClient.h"
#include "foundation/record/RecordMap.h"
#include "platform/core/Random.h"

namespace redoubt {

/// One kind of request, sent each time for a player drawn at random.
struct RequestKind {
    std::string Name;
    std::function<LoopbackClient::Reply(LoopbackClient&, Random&)> Send;
};

/// Made-up players with whole records, and the requests that their games would send.
class Population {
public:
    /// Writes the players straight into a new server database.
    Population(const std::filesystem::path& dataDir, int count);

    /// Sends the updates that the kind "update again" sends once more, as a queue does whose reply was lost.
    void SendOnce(LoopbackClient& client);

    /// The last is a mix of the others. They refer to this object. Each sends the credential of the player it acts
    /// for, as the game does once it has an account.
    std::vector<RequestKind> RequestKinds() const;

private:
    /// A request as one player's game sends it.
    struct Ask {
        std::string Path;
        std::string Body;
        std::string Headers;
    };

    std::string WholeRecord(Random& random) const;
    std::string BattleResult(int raider, int victim, Random& random) const;
    int AnyIndex(Random& random) const;
    /// `extra` are more header lines.
    Ask As(int index, std::string path, std::string body = {}, std::string_view extra = {}) const;

    static constexpr std::size_t kResentPackets = 1000;

    RecordMap record_;
    std::vector<std::string> ids_;
    std::vector<std::string> credentials_;
    /// Each player raids the players whom the search offered it, and redeems one invite code.
    mutable std::atomic<int> raids_ = 0;
    mutable std::atomic<int> invitations_ = 0;
    std::vector<Ask> resent_;
};

} // namespace redoubt
