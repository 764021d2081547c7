// Runs the real redoubt-server.

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "bench/server/LoopbackClient.h"
#include "foundation/record/RecordMap.h"
#include "support/ChildProcess.h"

namespace redoubt {
namespace {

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

std::string Member(const LoopbackClient::Reply& reply, std::string_view key) {
    const RecordMap object = RecordMap::FromJson(reply.Body);
    return object.Contains(key) ? ToText(*object.Find(key)) : "";
}

TEST(ServerProgram, KeepsEveryAnsweredChangeWhenKilledUnderLoad) {
    constexpr int kPlayers = 16;
    constexpr int kUpdatesBeforeKill = 40;
    struct Progress {
        std::string Id;
        std::string Credential;
        int Answered = 0;
    };
    std::array<Progress, kPlayers> players;
    const TemporaryFolder folder;
    {
        ServerProcess server(folder.Location(), kAnyPort);
        const int port = server.ReadPort();
        std::latch busy(kPlayers);
        std::vector<std::jthread> games;
        for (Progress& player : players) {
            const LoopbackClient::Reply account = LoopbackClient(port).Put("client", "{}");
            player.Id = Member(account, "client_id");
            player.Credential = LoopbackClient::Credential(player.Id, Member(account, "client_un"));
            games.emplace_back([&] {
                LoopbackClient client(port);
                while (client
                           .Put("client_id/" + player.Id, fmt::format(R"({{"xp":{}}})", player.Answered + 1),
                                player.Credential)
                           .Status == 200) {
                    if (++player.Answered == kUpdatesBeforeKill) busy.count_down();
                }
                if (player.Answered < kUpdatesBeforeKill) busy.count_down();
            });
        }
        busy.wait();
        server.Stop(SIGKILL);
    }

    ServerProcess server(folder.Location(), kAnyPort);
    LoopbackClient client(server.ReadPort());
    for (const Progress& player : players) {
        EXPECT_GE(player.Answered, kUpdatesBeforeKill);
        EXPECT_GE(ParseInt(Member(client.Get("client_id/" + player.Id), "xp")), player.Answered);
    }
}

TEST(ServerProgram, ObeysItsSubcommandsAndStopsCleanly) {
    const TemporaryFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) {
        return ServerProcess(folder.Location(), arguments).Wait();
    };
    ServerProcess server(folder.Location(), kAnyPort);
    LoopbackClient client(server.ReadPort());
    const LoopbackClient::Reply account = client.Put("client", "{}");
    const std::string id = Member(account, "client_id");
    const std::string credential = LoopbackClient::Credential(id, Member(account, "client_un"));

    EXPECT_EQ(run({"lock", id}), 0);
    EXPECT_EQ(client.Get("later/" + id, credential).Body, "locked");
    EXPECT_EQ(run({"unlock", id}), 0);
    EXPECT_EQ(run({"answer", id, "Sorry about that."}), 0);
    EXPECT_EQ(Member(client.Get("later/" + id, credential), "later_support"), "Sorry about that.");
    EXPECT_EQ(run({"lock", "nobody"}), 1);
    EXPECT_EQ(run({"--listen", "8080"}), 1);
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

} // namespace
} // namespace redoubt
