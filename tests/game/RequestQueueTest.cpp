/*
 * Tests the queue that carries the game's requests, with a scripted server that can stay silent,
 * fail or answer late. Ask adds a packet whose callback records the reply or "(failed)" in
 * replies_, so the order and number of entries show how the queue called back. Tests then advance
 * game time to force repeats, or let the game settle, and compare replies_ with the requests that
 * the server saw.
 */
#include "game/ScriptedGameTest.h"
#include "support/CapturedLog.h"

#include <set>

namespace redoubt {
namespace {

using namespace testing;
using PacketType = PacketManager::PacketType;

class RequestQueueTest : public ScriptedGameTest {
protected:
    void SetUp() override { Launch().Start(); }

    void Ask(const std::string& path, PacketType type = PacketType::Offline) {
        PacketManager::AddPacket({.PType = type, .Url = path, .Callback = [this](const PacketManager::Reply& reply) {
                                      replies_.push_back(reply.value_or("(failed)"));
                                  }});
    }
    // The count is the total of sends since the test began, not of new ones, and must be met
    // exactly.
    void AwaitSends(const std::string& path, std::size_t count) {
        game_->RunUntil([&] { return server_.Seen(path).size() == count; });
    }

    std::vector<std::string> replies_;
};

TEST_F(RequestQueueTest, AnUnansweredHeadHoldsTheRestAndIsSentAgainButCallsBackOnce) {
    On("/slow-one", Silence);
    On("/next-one", Silence);
    Ask("slow-one");
    Ask("next-one");
    AwaitSends("slow-one", 1);
    // The repeat is due between 9.5 and 10.5 of game time after the first send, so nothing may go
    // out yet.
    game_->Run(9.5f);
    EXPECT_EQ(server_.Seen("slow-one").size(), 1u);
    game_->Run(1);
    AwaitSends("slow-one", 2);
    EXPECT_THAT(server_.Seen("next-one"), IsEmpty());

    // Answering the second send completes the packet. The late answer to the first send must then
    // be ignored, or replies_ would hold a third entry.
    server_.Seen("slow-one")[1]->Answer("first to arrive");
    AwaitSends("next-one", 1);
    server_.Seen("slow-one")[0]->Answer("too late");
    game_->Run(1);
    server_.Seen("next-one")[0]->Answer("next");
    game_->Settle();
    EXPECT_THAT(replies_, ElementsAre("first to arrive", "next"));
}

TEST_F(RequestQueueTest, EachPacketKeepsOneKeyForAllItsSendsAndEveryRequestOfAnAccountCarriesItsCredentials) {
    On("/slow-one", Silence);
    Ask("slow-one");
    Ask("next-one");
    AwaitSends("slow-one", 1);
    game_->Run(10.5f);
    AwaitSends("slow-one", 2);
    server_.Seen("slow-one")[1]->Answer("ok");
    game_->Settle();

    // The id and the user name that the scripted registration hands out.
    const std::string credentials = "Basic YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhOnFjYmIwcTAtMTIzNDU2Nzg5";
    const std::vector<Exchange*> sends = server_.Seen("/api/");
    std::multiset<std::string> keys;
    bool registered = false;
    for (const Exchange* exchange : sends) {
        SCOPED_TRACE(exchange->Target);
        if (exchange->Has("/files/Dic")) continue; // The dictionary comes beside the queue.
        // A request without the header becomes an empty string, which fails the pattern below.
        const std::string key = exchange->Header("idempotency-key").value_or("");
        EXPECT_THAT(key, MatchesRegex("[0-9a-f]{32}"));
        keys.insert(key);
        EXPECT_EQ(exchange->Header("Authorization"), registered ? std::optional(credentials) : std::nullopt);
        // Set after the check, so the registration request itself is still expected to carry no
        // credentials, and each queued request after it must carry them.
        registered = registered || exchange->Has("/client?");
    }
    ASSERT_TRUE(registered);
    // Only the two sends of the slow one share a key.
    const std::string slowKey = server_.Seen("slow-one")[0]->Header("idempotency-key").value_or("");
    EXPECT_EQ(keys.count(slowKey), 2u);
    // The set drops just one entry: seven sends with one shared key leave six different keys.
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size() - 1);
}

TEST_F(RequestQueueTest, OnlyAWhole200IsAReplyAndOnlyOnlineFailuresShowTheBanner) {
    const std::pair<Script, const char*> cases[] = {
        {Reply(""), ""},
        {Reply("", 204), "(failed)"},
        {Reply("moved", 302), "(failed)"},
        {Reply("sorry", 500), "(failed)"},
        {[](Exchange& exchange) { exchange.CutShort("half"); }, "(failed)"},
    };
    // Both kinds of packet must get the same reply. An empty expected text stands for success and
    // no banner; "(failed)" allows one, from the online packet alone.
    for (const auto& [script, expected] : cases) {
        On("/question", script);
        replies_.clear();
        game_->Shown.clear();
        Ask("question", PacketType::Offline);
        Ask("question", PacketType::Online);
        game_->Settle();
        EXPECT_THAT(replies_, ElementsAre(expected, expected));
        EXPECT_EQ(game_->Shown.size(), *expected ? 1u : 0u);
    }
}

TEST_F(RequestQueueTest, ACallbackThatThrowsDoesNotStallTheQueue) {
    const CapturedLog log;
    PacketManager::AddPacket({.Url = "a", .Callback = [](const auto&) { throw std::runtime_error("bad reply"); }});
    // Queues another packet before it throws. The "ok" below shows that the queue outlived both
    // exceptions and kept what the callback had added.
    PacketManager::AddPacket({.Url = "b", .Callback = [this](const auto&) {
                                  Ask("queued-by-callback");
                                  throw std::logic_error("our fault");
                              }});
    game_->Settle();
    EXPECT_THAT(replies_, ElementsAre("ok"));
    EXPECT_EQ(log.Count("our fault"), 1);
}

TEST_F(RequestQueueTest, QueriesGoToTheirPaths) {
    const std::string root = "/api/redoubt/", tag = "?p=" + ServerManager::PortNo;
    PacketManager::LoadDefenceLog();
    PacketManager::LeaderBoard(1, {});
    game_->Settle();
    // The player's id follows the port tag as a second parameter here, while the leader board
    // takes it as part of the path.
    EXPECT_EQ(server_.Seen("defenceLogs").at(0)->Target, root + "static/defenceLogs" + tag + "&_id=" + kOwnId);
    EXPECT_EQ(server_.Seen("leader").at(0)->Target, root + "leader_board/1/100/" + kOwnId + tag);
}

} // namespace
} // namespace redoubt
