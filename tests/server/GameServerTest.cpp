/*
 * Runs a GameServer and talks to it over real loopback connections, checking the replies that
 * reach the client. The fixture starts a server on its own data folder and connects one client
 * before each test. Tests that need other limits change options_ and build a server again, while
 * the tests of bad or stalled requests write raw HTTP text. ReadReply then gives the status and
 * body, or status 0 when the connection ends without a reply.
 */
#include "server/GameServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <list>
#include <optional>
#include <thread>

#include "bench/server/LoopbackClient.h"
#include "foundation/Settings.h"
#include "foundation/record/RecordMap.h"
#include "platform/core/Files.h"
#include "server/http/ApiMessage.h"

namespace redoubt {
namespace {

class GameServerTest : public testing::Test {
protected:
    /// Sends a registration in chunks, padded with blanks to `size` bytes.
    int RegisterChunked(std::size_t size) {
        // The blanks are JSON whitespace, so the body stays a valid registration at any size. The
        // size must be at least 2, or the unsigned subtraction wraps round.
        const std::string body = "{}" + std::string(size - 2, ' ');
        client_.Write("PUT /api/redoubt/client HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n");
        // A size of 12000 goes out as chunks of 5000, 5000 and 2000 bytes, announced in
        // hexadecimal as 1388, 1388 and 7d0.
        for (std::size_t at = 0; at < size; at += 5000) {
            const std::string chunk = body.substr(at, 5000);
            client_.Write(fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk));
        }
        // The empty chunk ends the body. No length was declared, so the server can find the size
        // only by counting what arrives.
        client_.Write("0\r\n\r\n");
        return client_.ReadReply().Status;
    }

    // The order of these members matters: each one uses the one before it, and they are destroyed
    // in reverse, so the server is gone before its folder is.
    TemporaryFolder folder_;
    ServerOptions options_{.DataDir = folder_ / "new", .ContentDir = ContentPath(), .CipherPassword = "north gate"};
    std::optional<GameServer> server_{std::in_place, options_};
    LoopbackClient client_{server_->Port()};
};

TEST_F(GameServerTest, ServesTheDatabaseAndDictionariesAndNoOtherFile) {
    EXPECT_EQ(client_.Get("files/CommonDB.info?p=1").Body, ReadFile(ContentPath("CommonDB.info")));
    const std::vector<GameLang> languages = LoadSettings(ContentPath()).Langs;
    EXPECT_EQ(client_.Get("files/Dicen.txt?p=1").Body, languages.at(0).DicFile);
    EXPECT_EQ(client_.Get("files/Dicfa.txt?p=1").Body, languages.at(1).DicFile);
    EXPECT_EQ(client_.Get("files/Dicar.txt?p=1").Body, languages.at(2).DicFile);
    // The second name hides its slash as %2F, and the third points at a file that is served under
    // its plain name.
    for (const char* name : {"settings.json", "..%2FCMakeLists.txt", "../content/CommonDB.info", ""}) {
        EXPECT_EQ(client_.Get(std::string("files/") + name).Status, 404) << name;
    }
}

TEST_F(GameServerTest, PassesTheQueryOn) {
    const RecordMap account = RecordMap::FromJson(client_.Put("client?p=1", R"({"defence_logs":"CIa;"})").Body);
    const std::string id = ToText(*account.Find("client_id"));
    const std::string credential = LoopbackClient::Credential(id, ToText(*account.Find("client_un")));
    // The parameter without a value stands before _id, which must still be found.
    EXPECT_EQ(client_.Get("static/defenceLogs?p=1&flag&_id=" + id, credential).Body, "CIa;");
}

TEST_F(GameServerTest, LimitsBodiesHoweverTheyAreSent) {
    EXPECT_EQ(RegisterChunked(ApiRequest::kMaxBodySize), 200);
    EXPECT_EQ(RegisterChunked(ApiRequest::kMaxBodySize + 1), 413);
    EXPECT_EQ(client_.Put("client", "{}" + std::string(1'000'000, ' ')).Status, 413);
    // No body follows, so the refusal has to come from the declared length, which is also more
    // than 32 bits can hold.
    client_.Write("PUT /api/redoubt/client HTTP/1.1\r\nHost: localhost\r\nContent-Length: 9999999999\r\n\r\n");
    EXPECT_EQ(client_.ReadReply().Status, 413);
}

TEST_F(GameServerTest, StalledConnectionsHoldUpNeitherOthersNorTheEnd) {
    std::list<LoopbackClient> stalled;
    for (int i = 0; i < 50; ++i) {
        // One request stalls within its first line, the other within its body, with 2 of 9 bytes
        // sent.
        stalled.emplace_back(server_->Port()).Write("GET /api/redoubt/pi");
        stalled.emplace_back(server_->Port()).Write("PUT /api/redoubt/client HTTP/1.1\r\nContent-Length: 9\r\n\r\n{}");
    }
    EXPECT_THAT(LoopbackClient(server_->Port()).Put("client", "{}").Body, testing::HasSubstr(R"("client_no":1})"));
    // The destructor must return although a hundred connections are still open.
    server_.reset();
    EXPECT_EQ(stalled.back().ReadReply().Status, 0);
}

TEST_F(GameServerTest, LetsNoAddressTakeTheConnectionsOfOthersOrHoldThemSilently) {
    // client_ was connected to this first server, so the test opens connections of its own from
    // here on.
    server_.reset();
    options_.ConnectionsPerAddress = 2;
    options_.IdleSeconds = 1;
    options_.RegistrationsPerHour = 1;
    server_.emplace(options_);
    const int port = server_->Port();
    constexpr std::uint32_t kNeighbour = INADDR_LOOPBACK + 1; // 127.0.0.2

    std::list<LoopbackClient> stalled;
    for (int i = 0; i < 2; ++i) stalled.emplace_back(port).Write("GET /api/redoubt/pi");
    EXPECT_EQ(LoopbackClient(port).Get("ping").Status, 0) << "a third connection";
    EXPECT_EQ(LoopbackClient(port, kNeighbour).Get("ping").Status, 200);

    // The stalled ones are closed after a second; this waits at most ten. The connection that gets in stays, since the
    // server may not yet have seen a closed one go.
    std::optional<LoopbackClient> client;
    int status = 0;
    // Each emplace closes the connection of the attempt before, so the attempts don't fill the
    // limit of two themselves.
    for (int attempt = 0; attempt < 100 && status != 200; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        status = client.emplace(port).Get("ping").Status;
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(stalled.front().ReadReply().Status, 0);

    EXPECT_EQ(client->Put("client", "{}").Status, 200);
    const LoopbackClient::Reply refused = client->Put("client", "{}");
    EXPECT_EQ(refused.Status, 429);
    EXPECT_EQ(refused.Body, "too many new accounts from this address; try again later\n");
    EXPECT_EQ(LoopbackClient(port, kNeighbour).Put("client", "{}").Status, 200);
}

TEST_F(GameServerTest, SaysWhyItCannotStartAndSparesADamagedDatabase) {
    const auto failsWith = [](const std::string& text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    // The fixture's server still listens on this port, so a second one can't.
    options_.Port = server_->Port();
    EXPECT_THAT([&] { GameServer second(options_); }, failsWith("cannot listen on " + server_->Address()));

    // Port 0 lets the system choose a free port, which leaves the database as the reason for the
    // second failure.
    options_.Port = 0;
    options_.DataDir = folder_.Location();
    const std::string rubbish(5000, 'x');
    WriteFile(folder_ / "server.db", rubbish);
    EXPECT_THAT([&] { GameServer second(options_); }, failsWith("server.db"));
    EXPECT_EQ(ReadFile(folder_ / "server.db"), rubbish);
}

} // namespace
} // namespace redoubt
