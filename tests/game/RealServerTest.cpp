/*
 * Plays the game client against a real GameServer on loopback, to show that accounts, invitations
 * and raids survive restarts, restores and lost replies without being counted twice. Each request
 * goes from the current TestGame to Network, which forwards it to the server and then passes the
 * reply on or loses it. Devices are data folders under one temporary folder, and launching a
 * device replaces the running game. Player data is read from global state that belongs to the
 * latest launch, so a test must take what it needs from one player before it launches another.
 */
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <set>

#include "foundation/CommonDB.h"
#include "game/Account.h"
#include "game/TestGame.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "server/Admin.h"
#include "server/GameServer.h"
#include "support/CapturedLog.h"
#include "support/ScriptedServer.h"

namespace redoubt {
namespace {

using namespace testing;

/// Carries one request to the server at "127.0.0.1:PORT" and returns the whole reply, as it came.
std::string Forward(int port, const ScriptedServer::Exchange& exchange) {
    // Splitting at the line feed leaves a carriage return in place, so putting the line feed back
    // restores the line as it was.
    std::string request = Split(exchange.Head, '\n').at(0) + "\n";
    // The headers that describe length and connection are replaced below, because the body is sent
    // whole and the connection is used once. Lines without a colon, such as the blank one that
    // ends the head, are dropped as well.
    for (const std::string& line : Split(exchange.Head, '\n'))
        if (const std::string name = ToLower(line.substr(0, line.find(':')));
            line.find(':') != line.npos && name != "transfer-encoding" && name != "connection" &&
            name != "content-length")
            request += line + "\n";
    // Asking the server to close the connection is what ends the receive loop below; on a
    // connection kept open it would go on waiting after the reply.
    request += Format("Content-Length: {0}\r\nConnection: close\r\n\r\n{1}", exchange.Body.size(), exchange.Body);

    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string reply;
    // A request that is only partly sent counts as a failure: nothing is read, and the empty reply
    // throws below. MSG_NOSIGNAL turns a closed peer into an error instead of a signal that would
    // end the test process.
    if (connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(link, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // Stops at 0, when the server has closed the connection, and at -1, when receiving fails.
        for (ssize_t count; (count = recv(link, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, count);
    }
    // Comes before the check, so that the exception does not leak the socket.
    close(link);
    if (reply.empty()) throw std::runtime_error("the server did not answer " + exchange.Target);
    return reply;
}

/// The network between the games and the server: it passes every request on, and loses the replies that a test names
/// after the server has handled their requests.
class Network {
public:
    enum class Loss {
        Cut,  ///< The connection breaks in the middle of the reply.
        Hold, ///< The reply never comes, so the game sends the request again.
    };

    // The handler keeps a pointer to this object, so a Network has to stay where it was built.
    explicit Network(int serverPort) {
        front_.OnRequest = [this, serverPort](ScriptedServer::Exchange& exchange) {
            const std::string reply = Forward(serverPort, exchange);
            // The status is the three characters after the first space: "HTTP/1.1 401
            // Unauthorized" gives "401".
            if (const std::string status = reply.substr(reply.find(' ') + 1, 3); status == "401" || status == "403")
                refused_.push_back(status + " " + exchange.Target);
            // The server has already acted on the request here, so only the reply can be lost. The
            // first matching entry is used once and then erased, so a repeat of the request gets
            // through unless another entry names it.
            const auto lost = std::ranges::find_if(losses_, [&](const auto& loss) { return exchange.Has(loss.first); });
            if (lost == losses_.end()) return exchange.Pass(reply);
            if (lost->second == Loss::Cut) exchange.CutShort("{");
            // A held exchange is left without any answer; the flag tells Settle that game time
            // must pass before the queue can move on.
            isHolding_ = lost->second == Loss::Hold;
            losses_.erase(lost);
        };
    }

    /// The next reply to a request whose target holds `part`.
    void Lose(const std::string& part, Loss loss) { losses_.emplace_back(part, loss); }
    // Also true when no loss was ever asked for; after Lose it proves that the request in question
    // was really made.
    bool AllLost() const { return losses_.empty(); }
    /// True from a held reply until `LetGo`.
    bool IsHolding() const { return isHolding_; }
    void LetGo() { isHolding_ = false; }
    /// The requests that the server refused for their credentials.
    const std::vector<std::string>& Refused() const { return refused_; }
    std::vector<ScriptedServer::Exchange*> Seen(std::string_view part) { return front_.Seen(part); }

    const std::string& Address() const { return front_.Address(); }
    void Poll() { front_.Poll(); }

private:
    ScriptedServer front_;
    std::vector<std::pair<std::string, Loss>> losses_;
    bool isHolding_ = false;
    std::vector<std::string> refused_;
};

/// Players on devices of their own, one launch at a time, against the real server on loopback.
class RealServerTest : public Test {
protected:
    // Holds for every test of this fixture, including those that restore with wrong codes, so
    // those refusals must not come as 401 or 403.
    void TearDown() override { EXPECT_THAT(network_.Refused(), IsEmpty()); }

    /// A launch up to the home base, with the pulls that the first home load makes.
    TestGame& Launch(const std::string& device) {
        // Gives each launch a later server time than the one before; the first runs at
        // 1'900'000'060.
        now_ += 60;
        // Destroys the previous game before building the next, so a reference from an earlier
        // Launch is dead after this. A device name used before finds its old data again, and a new
        // name starts an empty device.
        game_.emplace(TestGame::Options{.DataFolder = folder_.Location() / device,
                                        .Server = network_.Address(),
                                        .PollServer = [this] { network_.Poll(); }});
        game_->LoadDatabase();
        PacketManager::ClientStart([this] {
            game_->ClientReady = true;
            GameManager::Me->LoadEmbedClients();
        });
        Settle();
        // A launch that is stopped, as for a locked account, never calls back, and the pulls below
        // would have no loaded player to work for.
        if (!game_->ClientReady) return *game_;
        PacketManager::LoadDefenceLog();
        PacketManager::ClientLaterUpdate();
        Settle();
        return *game_;
    }

    /// Runs until every request is answered. A request whose reply is held goes out again once game time has passed.
    void Settle() {
        for (;;) {
            game_->RunUntil([this] { return PacketManager::IsIdle() || network_.IsHolding(); });
            if (!network_.IsHolding()) return;
            // The flag is cleared before time runs on, so that another reply held during that run
            // is noticed on the next pass and not wiped out.
            network_.LetGo();
            game_->Run(PacketManager::Me->TimeOut + 0.5f);
        }
    }

    /// Registers a player who is worth raiding, and returns the account.
    Account::Identity AddVictim() {
        Launch("victim");
        Player().name = "Victim";
        Player().money = 10'000;
        Player().trophy = 100;
        Player().shield_finish_time = 0; // A new player's shield has run out.
        // Only the named fields are sent, so a value set above must be listed here to reach the
        // server.
        PacketManager::ClientUpdate({"name", "money", "trophy", "shield_finish_time"});
        Settle();
        return {Account::MainId(), Account::MainUsername(), Account::MainNo()};
    }

    // Returns the shared Opponent, which the next search or load overwrites.
    const GameClient& LoadOpponent(const std::string& id) {
        PacketManager::MissionAttackSpecificOpp(id, GameManager::Opponent, {});
        Settle();
        return GameManager::Opponent;
    }

    // Leaves the raider's game running, so a caller must launch another device before it looks at
    // Player() as the victim. The result tells what the raid took, for comparison with the
    // victim's record.
    StrikeSettlement Raid(const std::string& id) {
        Launch("raider");
        PacketManager::ClientChangeName("Raider");
        // As a player finds another: by searching, until the game takes the server's offer over a built-in base.
        for (int search = 0; GameManager::Opponent.client_id != id; ++search) {
            // Reached after 20 searches without success, so a server that never offers the victim
            // fails the test instead of looping for ever.
            if (search == 20) throw std::runtime_error("the search never chose " + id);
            PacketManager::MissionSearch4Opp(ATTACK_MODE::Opponent);
            Settle();
        }
        const GameClient& base = GameManager::Opponent;
        PacketManager::MissionOnlineStart(0, 0, 0);
        const StrikeSettlement paid = PacketManager::MissionOnlineFinish(
            {.TotalOppMoney = base.money, .TotalOppTrophy = base.trophy, .BombDiffused = true, .SafeBroken = true});
        Settle();
        return paid;
    }

    void Restore(const Account::Identity& account) {
        // The code is the part of the user name after the dash: "abc-42" gives 42. A name without
        // a dash throws.
        PacketManager::ClientRestore(account.No, ParseInt(Split(account.Username, '-').at(1)));
        Settle();
    }

    // Counts from the 10'000 money and 100 trophies that AddVictim sets. If a raid took 300 and 5,
    // one count leaves 9'700 and 95, while a second would leave 9'400 and 90.
    static void ExpectRaidedOnce(const GameClient& victim, const StrikeSettlement& raid) {
        EXPECT_EQ(victim.money, 10'000 - raid.LootMoney);
        EXPECT_EQ(victim.trophy, 100 - raid.TrophyChange);
    }
    /// As the victim sees it on two launches, and then the raider, who is not shown the victim's defence logs.
    void ExpectRaidedOnceOnEveryLaunch(const std::string& victimId, const StrikeSettlement& raid) {
        // The first launch may apply the raid and the second must not apply it again. An owned
        // first log and an unowned second one show that it was also logged once.
        for (int launch = 0; launch < 2; ++launch) {
            Launch("victim");
            ExpectRaidedOnce(Player(), raid);
            EXPECT_EQ(Player().defence_logs[0].OppName, "Raider");
            EXPECT_FALSE(Player().defence_logs[1].IsOwned());
        }
        Launch("raider");
        const GameClient& seen = LoadOpponent(victimId);
        ExpectRaidedOnce(seen, raid);
        EXPECT_FALSE(seen.defence_logs[0].IsOwned());
    }
    static GameClient& Player() { return GameManager::Client; }

    // Atomic because the server reads it through Clock while it runs beside the test.
    std::atomic<int> now_ = 1'900'000'000;
    TemporaryFolder folder_;
    // The order of these members matters: the server needs the folder and the clock, the network
    // needs the server's port, and the game is destroyed first. The server's data lies next to the
    // device folders, so no device may be named "server".
    GameServer server_{{.DataDir = folder_.Location() / "server",
                        .ContentDir = ContentPath(),
                        .CipherPassword = ShippedSettings().CipherPassword,
                        .Clock = [this] { return now_.load(); }}};
    Network network_{server_.Port()};
    std::optional<TestGame> game_;
};

TEST_F(RealServerTest, AnAccountIsRegisteredUpdatedAndRestoredOnAnotherDevice) {
    const Account::Identity account = AddVictim();
    EXPECT_EQ(GameManager::CurrentTimeRough(), now_);
    PacketManager::TowerUpgrade(0);
    Settle();
    const std::string record = Player().MongoClient.ToJson();

    Launch("new phone");
    // A wrong code goes first and must neither change the account nor spoil the correct restore
    // queued after it.
    PacketManager::ClientRestore(account.No, 1);
    Restore(account);
    EXPECT_THAT(game_->Shown, ElementsAre(GameDic::tr(Dic::restore_incorrect_id), "MainClientLoadFinished", "GoBack",
                                          GameDic::tr(Dic::restart_to_take_effect)));
    // The restored account is checked only after a restart, as the message shown on restoring
    // says.
    Launch("new phone");
    EXPECT_EQ(Account::MainId(), account.Id);
    EXPECT_EQ(Account::MainUsername(), account.Username);
    EXPECT_EQ(Player().MongoClient.ToJson(), record);

    // A change made on the new device must be accepted by the server, which the raider's view of
    // the name then confirms.
    PacketManager::ClientChangeName("Restored");
    Settle();
    Launch("raider");
    EXPECT_EQ(LoadOpponent(account.Id).name, "Restored");
}

TEST_F(RealServerTest, ARestoreRefusedAfterTooManyWrongCodesSaysSo) {
    const Account::Identity account = AddVictim();
    Launch("new phone");
    // Five wrong codes are answered as wrong and the sixth is refused, after which even the right
    // code is refused. This relies on the real code not being one of 1 to 6.
    for (int password = 1; password <= 6; ++password) PacketManager::ClientRestore(account.No, password);
    Restore(account);
    const std::string wrong = GameDic::tr(Dic::restore_incorrect_id), refused = GameDic::tr(Dic::restore_refused);
    EXPECT_THAT(game_->Shown, ElementsAre(wrong, wrong, wrong, wrong, wrong, refused, refused));
    EXPECT_NE(Account::MainId(), account.Id);
}

TEST_F(RealServerTest, AnInvitationPaysBothPlayersOnce) {
    const Account::Identity inviter = AddVictim();
    // Serves as the starting gold of both players, so the friend must begin with as much as the
    // victim has here.
    const int gold = Player().gold;

    Launch("friend");
    PacketManager::ShopInvRedeem(inviter.No);
    Settle();
    EXPECT_EQ(Player().gold, gold + CommonDB::InviteRedeemGold);

    // The second launch would show a reward that is paid again each time the inviter starts.
    for (int launch = 0; launch < 2; ++launch) {
        Launch("victim");
        EXPECT_EQ(Player().gold, gold + CommonDB::InviteRedeemGold);
        EXPECT_EQ(Player().inv_cnt, 1);
    }
}

TEST_F(RealServerTest, ARaidReachesTheVictimExactlyOnce) {
    const Account::Identity victim = AddVictim();
    const StrikeSettlement raid = Raid(victim.Id);
    // With a loot or trophy change of 0, a raid counted twice would look the same as one counted
    // once.
    ASSERT_GT(raid.LootMoney, 0);
    ASSERT_GT(raid.TrophyChange, 0);
    ExpectRaidedOnce(LoadOpponent(victim.Id), raid);

    ExpectRaidedOnceOnEveryLaunch(victim.Id, raid);
}

TEST_F(RealServerTest, ARaidCountsOnceAcrossARestore) {
    const Account::Identity victim = AddVictim();
    const StrikeSettlement raid = Raid(victim.Id);
    // The victim's own device has not started since the raid, so the raid must reach the account
    // through the restored one.
    Launch("new phone");
    Restore(victim);
    Launch("new phone");
    ExpectRaidedOnce(Player(), raid);
}

TEST_F(RealServerTest, ARaidCountsOnceAcrossTheRecoveryOfADamagedRecord) {
    const CapturedLog log;
    const Account::Identity victim = AddVictim();
    // Has to happen while the victim's game is still running, because Raid replaces it and Prefs
    // would then be the raider's.
    game_->Prefs().SetString("ClientData", "damaged");
    const StrikeSettlement raid = Raid(victim.Id);
    Launch("victim");
    ExpectRaidedOnce(Player(), raid);
}

TEST_F(RealServerTest, ALaterFetchWhoseReplyIsLostIsHandedOutAgainAndAppliedOnce) {
    const Account::Identity victim = AddVictim();
    const StrikeSettlement raid = Raid(victim.Id);
    // Set before the launch, since the launch itself makes this pull. The cut reply must leave
    // money and trophies untouched, and the server must offer the raid again on the next launch.
    network_.Lose("/later/", Network::Loss::Cut);
    Launch("victim");
    ASSERT_TRUE(network_.AllLost());
    EXPECT_EQ(Player().money, 10'000);
    EXPECT_EQ(Player().trophy, 100);

    ExpectRaidedOnceOnEveryLaunch(victim.Id, raid);
}

TEST_F(RealServerTest, ARequestThatTheGameSendsAgainCountsOnce) {
    network_.Lose("/client?", Network::Loss::Hold);
    const Account::Identity victim = AddVictim();
    // The numbers 1, 2 and 3 in this test show that a repeated registration makes no second
    // player; otherwise the friend would not get 2.
    EXPECT_EQ(victim.No, 1);
    const int gold = Player().gold;

    network_.Lose("/client_inv/", Network::Loss::Hold);
    Launch("friend");
    EXPECT_EQ(Account::MainNo(), 2);
    PacketManager::ShopInvRedeem(victim.No);
    Settle();
    network_.Lose("/game_over", Network::Loss::Hold);
    const StrikeSettlement raid = Raid(victim.Id);
    EXPECT_EQ(Account::MainNo(), 3);

    network_.Lose("/later/", Network::Loss::Hold);
    for (int launch = 0; launch < 2; ++launch) {
        Launch("victim");
        ExpectRaidedOnce(Player(), raid);
        EXPECT_EQ(Player().gold, gold + CommonDB::InviteRedeemGold);
        EXPECT_EQ(Player().inv_cnt, 1);
    }
    EXPECT_TRUE(network_.AllLost());
    for (const char* part : {"/client?", "/client_inv/", "/game_over", "/later/"}) {
        SCOPED_TRACE(part);
        std::set<std::string> keys;
        // A repeat with the same key adds a send but no key: three sends of two requests give two
        // keys.
        for (const ScriptedServer::Exchange* send : network_.Seen(part))
            keys.insert(send->Header("idempotency-key").value_or(""));
        EXPECT_LT(keys.size(), network_.Seen(part).size()); // The held request went out again as it was.
    }
}

TEST_F(RealServerTest, ALockedAccountEndsAtTheExitDialog) {
    const Account::Identity account = AddVictim();
    // Changes the server's data directly while the server is running, and the next launch must
    // already feel it.
    SetPlayerLocked(folder_.Location() / "server", account.Id, true);
    EXPECT_THAT(Launch("victim").Dialogs, ElementsAre(StartsWith("showExitMessage|" + account.Id)));
}

} // namespace
} // namespace redoubt
