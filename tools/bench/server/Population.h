#pragma once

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

    /// The last is a mix of the others. They refer to this object.
    std::vector<RequestKind> RequestKinds() const;

private:
    std::string WholeRecord(Random& random) const;
    std::string BattleResult(Random& random) const;
    int AnyNumber(Random& random) const;

    struct Packet {
        std::string Id;
        std::string Key; ///< The header line.
    };
    static constexpr std::size_t kResentPackets = 1000;

    RecordMap record_;
    std::vector<std::string> ids_;
    std::vector<Packet> resent_;
};

} // namespace redoubt
