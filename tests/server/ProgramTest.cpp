// Runs the real redoubt-server.

#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "bench/server/LoopbackClient.h"
#include "foundation/record/RecordMap.h"
#include "platform/core/Crypto.h"
#include "support/ChildProcess.h"

namespace redoubt {
namespace {

// One run of the program on a data folder. Several may share the folder, as when a subcommand runs
// beside a listening server.
class ServerProcess : public ChildProcess {
public:
    ServerProcess(const Path& dataDir, std::vector<std::string> arguments)
        : ChildProcess("redoubt-server", dataDir, std::move(arguments)) {}

    /// From the line that the server prints once it listens.
    int ReadPort() const {
        const std::string line = ReadLine().value();
        return ParseInt(line.substr(line.rfind(':') + 1));
    }
};

const std::vector<std::string> kAnyPort = {"--listen", "127.0.0.1:0"};

// A missing key gives an empty text, so the caller's comparison fails instead of the lookup.
std::string Member(const LoopbackClient::Reply& reply, std::string_view key) {
    const RecordMap object = RecordMap::FromJson(reply.Body);
    return object.Contains(key) ? ToText(*object.Find(key)) : "";
}

/// A game's account, and what the server has answered it with 200.
struct Game {
    std::string Id;
    std::string UserName;
    int Number = 0;
    // Counts answered updates only. The server may have stored one more whose reply was lost.
    int Updates = 0;
    bool Invited = false;                                                ///< Its invitation of the next player.
    std::vector<std::pair<std::string, std::string>> Registrations = {}; ///< Each key and its reply.

    std::string Headers(const std::string& key) const {
        return LoopbackClient::Credential(Id, UserName) + fmt::format("Idempotency-Key: {}\r\n", key);
    }
};

// Gives 32 hex digits. A fresh key marks a new request, a repeated one marks a request sent again.
std::string NewKey() {
    return crypto::ToHex(crypto::RandomBytes(16));
}

Game Registered(int port) {
    const LoopbackClient::Reply reply =
        LoopbackClient(port).Put("client", "{}", "Idempotency-Key: " + NewKey() + "\r\n");
    return {Member(reply, "client_id"), Member(reply, "client_un"), ParseInt(Member(reply, "client_no"))};
}

// Update 40 is sent in round 39. By then round 5 has sent the invitation, and rounds 0, 8, 16, 24
// and 32 have each made an account.
constexpr int kUpdatesBeforeKill = 40;

/// Each game sends its own updates, makes accounts now and then, and invites the next game once, until the server
/// is killed or it has sent its share.
void Play(int port, Game& game, const Game& next, std::latch& busy) {
    constexpr int kMostUpdates = 20'000;
    LoopbackClient client(port);
    const auto put = [&](const std::string& path, const std::string& body, const std::string& key) {
        return client.Put(path, body, game.Headers(key));
    };
    bool counted = false;
    for (int round = 0; round < kMostUpdates; ++round) {
        // The xp sent is the count that holds once the reply is in, so the stored xp can later be
        // compared with Updates.
        if (put("client_id/" + game.Id, fmt::format(R"({{"xp":{}}})", game.Updates + 1), NewKey()).Status != 200) break;
        ++game.Updates;
        if (round == 5) {
            if (put(fmt::format("client_inv/{}/25", next.Number), "{}", NewKey()).Status != 200) break;
            game.Invited = true;
        }
        if (round % 8 == 0) {
            const std::string key = NewKey();
            const LoopbackClient::Reply reply = client.Put("client", "{}", "Idempotency-Key: " + key + "\r\n");
            if (reply.Status != 200) break;
            game.Registrations.emplace_back(key, reply.Body);
        }
        if (game.Updates == kUpdatesBeforeKill) {
            counted = true;
            busy.count_down();
        }
    }
    // A game that broke off early must still count down, or the test would wait for ever.
    if (!counted) busy.count_down();
}

TEST(ServerProgram, KeepsEveryAnsweredChangeWhenKilledUnderLoad) {
    constexpr int kGames = 16;
    // At least 96 accounts are made from one address here, so the hourly limit must not apply.
    const std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--registrations-per-hour", "0"};
    const TemporaryFolder folder;
    std::vector<Game> games;
    {
        ServerProcess server(folder.Location(), arguments);
        const int port = server.ReadPort();
        // The list is complete before the threads start, since growing it later would move the
        // games they refer to.
        for (int i = 0; i < kGames; ++i) games.push_back(Registered(port));
        // Declared before the players, so the threads are joined before the latch is destroyed.
        std::latch busy(kGames);
        std::vector<std::jthread> players;
        for (int i = 0; i < kGames; ++i)
            players.emplace_back(Play, port, std::ref(games[i]), std::cref(games[(i + 1) % kGames]), std::ref(busy));
        busy.wait();
        // SIGKILL leaves the server no chance to save anything. The players are still sending;
        // their next request fails and ends their loop.
        server.Stop(SIGKILL);
    }

    ServerProcess server(folder.Location(), arguments);
    LoopbackClient client(server.ReadPort());
    for (const Game& game : games) {
        SCOPED_TRACE(game.Id);
        EXPECT_GE(game.Updates, kUpdatesBeforeKill);
        const LoopbackClient::Reply record = client.Get("client_id/" + game.Id + "?own=1", game.Headers(NewKey()));
        // The stored xp may exceed the count by an update that was saved but never answered.
        EXPECT_GE(ParseInt(Member(record, "xp")), game.Updates);
        const LoopbackClient::Reply later = client.Get("later/" + game.Id, game.Headers(NewKey()));
        // Forty updates each: every game has invited the next and made five accounts before the kill.
        EXPECT_TRUE(game.Invited);
        EXPECT_GE(game.Registrations.size(), 5u);
        // The games invite in a ring, so each is invited by one other. A count of 2 would mean
        // that an invitation was applied twice.
        EXPECT_THAT(Member(later, "later_add"), testing::HasSubstr(R"("inv_cnt":"int$1")"));
        for (const auto& [key, reply] : game.Registrations) {
            // The old key must bring back the very same reply, not a new account, and the next
            // check shows that the account itself was kept.
            EXPECT_EQ(client.Put("client", "{}", "Idempotency-Key: " + key + "\r\n").Body, reply);
            EXPECT_NE(client.Get("client_id/" + Member({200, reply}, "client_id")).Body, "none");
        }
    }
}

TEST(ServerProgram, ObeysItsSubcommandsAndStopsCleanly) {
    const TemporaryFolder folder;
    // Runs the program a second time on the folder that the listening server is using, and gives
    // its exit code.
    const auto run = [&](const std::vector<std::string>& arguments) {
        return ServerProcess(folder.Location(), arguments).Wait();
    };
    ServerProcess server(folder.Location(), kAnyPort);
    LoopbackClient client(server.ReadPort());
    const LoopbackClient::Reply account = client.Put("client", "{}");
    const std::string id = Member(account, "client_id");
    const std::string credential = LoopbackClient::Credential(id, Member(account, "client_un"));

    EXPECT_EQ(run({"lock", id}), 0);
    // The running server has to notice the lock without a restart.
    EXPECT_EQ(client.Get("later/" + id, credential).Body, "locked");
    EXPECT_EQ(run({"unlock", id}), 0);
    EXPECT_EQ(run({"answer", id, "Sorry about that."}), 0);
    EXPECT_EQ(Member(client.Get("later/" + id, credential), "later_support"), "Sorry about that.");
    EXPECT_EQ(run({"lock", "nobody"}), 1);
    // An address without a host is refused with exit code 1, like an unknown account.
    EXPECT_EQ(run({"--listen", "8080"}), 1);
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

} // namespace
} // namespace redoubt
