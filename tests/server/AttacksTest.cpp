// What a stranger tries with a plain HTTP client against the real server: every attempt is refused or bounded.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bench/server/LoopbackClient.h"
#include "foundation/Funcs.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Files.h"
#include "server/GameServer.h"
#include "server/api/ServerContent.h"

namespace redoubt {
namespace {

using nlohmann::json;

// Starts a real server on a folder of its own and talks to it over loopback HTTP. Three accounts
// take part: one to be protected, one that tries things, and a bystander whose valid credential
// belongs to neither.
class Attacks : public testing::Test {
protected:
    struct Account {
        std::string Id;
        std::string UserName;
        int Number = 0;
        std::string Credential;
    };

    Account Register(const json& record) {
        const json reply = json::parse(client_.Put("client", record.dump()).Body);
        Account account{reply.at("client_id"), reply.at("client_un"), reply.at("client_no")};
        // Made from the two values that the server has just chosen, so it cannot be filled in with
        // the rest.
        account.Credential = LoopbackClient::Credential(account.Id, account.UserName);
        return account;
    }

    /// Everything of the victim that others could change or see.
    json Snapshot() {
        // The public record and the boards are read without a credential; his own view and the
        // logs need his. Two snapshots are compared as a whole, so a change in any of the five
        // replies shows.
        return {{"record", client_.Get("client_id/" + victim_.Id).Body},
                {"own", client_.Get("client_id/" + victim_.Id + "?own=1", victim_.Credential).Body},
                {"logs", client_.Get("static/defenceLogs?_id=" + victim_.Id, victim_.Credential).Body},
                {"trophies", client_.Get("leader_board/0/100/" + victim_.Id).Body},
                {"weekly", client_.Get("leader_board/1/100/" + victim_.Id).Body}};
    }

    LoopbackClient::Reply Send(const std::string& method, const std::string& path, const json& body,
                               const std::string& credential) {
        // A GET has no body here, so the attempts below can pass null for it.
        return method == "GET" ? client_.Get(path, credential) : client_.Put(path, body.dump(), credential);
    }

    /// Searches as the attacker until the search offers the victim.
    void OfferVictim() {
        // An offer comes from a search near the victim's score, so his present trophies are read
        // first.
        const int trophy = json::parse(client_.Get("client_id/" + victim_.Id).Body).at("trophy");
        for (int i = 0; i < 500; ++i) {
            if (client_.Get(fmt::format("find_opp/{}/1", trophy), attacker_.Credential).Body == victim_.Id) return;
        }
        FAIL() << "the victim was never offered";
    }

    json Raid(int loot, int trophies) const {
        return {{"_id", attacker_.Id},
                {"oppId", victim_.Id},
                {"oppMoney", loot},
                {"oppTrophy", trophies},
                {"oppDefenceLogs", "PR91,CIforged,RV1,ONRaider;"}};
    }

    std::int64_t now_ = 1'799'236'800; ///< A Wednesday.
    TemporaryFolder folder_;
    ServerOptions options_{
        .DataDir = folder_.Location(), .ContentDir = ContentPath(), .CipherPassword = "north gate", .Clock = [this] {
            return now_;
        }};
    // Loaded from the same folder as the server's content, so the expected sums follow the tables
    // instead of being written into the tests.
    const ServerContent content_ = ServerContent::Load(ContentPath());
    // The order of the members matters: the server needs the options, the client needs the port of
    // the running server, and the accounts are registered through the client.
    std::optional<GameServer> server_{std::in_place, options_};
    LoopbackClient client_{server_->Port()};

    Account victim_ = Register({{"name", "Victim"}, {"money", 10'000}, {"trophy", 900}, {"weekly_score", 0}});
    Account attacker_ = Register({{"name", "Attacker"}, {"trophy", 5}});
    Account bystander_ = Register({{"name", "Bystander"}, {"trophy", 5}});
};

TEST_F(Attacks, OnAnotherPlayersAccountAreRefusedWithoutHisCredential) {
    GameClient raided;
    const struct {
        std::string Method, Path;
        json Body;
    } attempts[] = {
        {"PUT", "client_id/" + victim_.Id, {{"name", "Owned"}, {"money", 0}}},
        {"GET", "client_id/" + victim_.Id + "?own=1", nullptr},
        {"GET", "later/" + victim_.Id, nullptr},
        {"GET", "static/defenceLogs?_id=" + victim_.Id, nullptr},
        {"PUT", "game_over", {{"_id", victim_.Id}, {"name", "Owned"}, {"trophy", 0}}},
        {"PUT", "game_over", Raid(2'147'483'647, 2'147'483'647)},
    };
    // Each has a real id with a user name that is not its own: one with a digit too many, one
    // borrowed from another account.
    const std::string wrongForVictim = LoopbackClient::Credential(victim_.Id, victim_.UserName + "0");
    const std::string wrongForAttacker = LoopbackClient::Credential(attacker_.Id, bystander_.UserName);
    // Gold and an invitation are put in place before the snapshot, so that a reading or emptying
    // of his queue by others would show at the end.
    client_.Put("client_id/" + victim_.Id, R"({"gold":3})", victim_.Credential); // Something in his queue as well:
    client_.Put(fmt::format("client_inv/{}/1", victim_.Number), "{}", bystander_.Credential);

    const json before = Snapshot();
    for (const auto& [method, path, body] : attempts) {
        // Chooses the account that the request speaks for. A null body, or one without "_id",
        // counts as the victim's; the raid report carries the other id and needs the other wrong
        // credential.
        const bool asVictim = !body.is_object() || body.value("_id", victim_.Id) == victim_.Id;
        const auto statusWith = [&](const std::string& credential) {
            return Send(method, path, body, credential).Status;
        };
        // No credential and a wrong one give 401; a valid one of somebody else gives 403. Five of
        // the six attempts use the victim's wrong name, which is as many as the guessing test
        // below can make before it gets 429.
        EXPECT_EQ(statusWith(""), 401) << path;
        EXPECT_EQ(statusWith(asVictim ? wrongForVictim : wrongForAttacker), 401) << path;
        EXPECT_EQ(statusWith(bystander_.Credential), 403) << path;
    }
    EXPECT_EQ(Snapshot(), before);
    // The victim's game still has all of it.
    EXPECT_THAT(client_.Get("later/" + victim_.Id, victim_.Credential).Body,
                testing::HasSubstr(fmt::format("int${}", content_.InviteGold)));
}

TEST_F(Attacks, WithTheirOwnCredentialRaidOnlyOfferedPlayersAndWithinTheRules) {
    EXPECT_EQ(client_.Get("find_opp/900/20").Status, 401);
    EXPECT_EQ(client_.Get("find_opp/5/20", LoopbackClient::Credential(attacker_.Id, "x")).Status, 401);
    // The asker and the bystander both have 5 trophies and the victim has 900, so the bystander is
    // the one right answer. Asking 50 times would bring out an occasional wrong one.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(client_.Get("find_opp/5/20", attacker_.Credential).Body, bystander_.Id) << "never the asker";
    }

    const std::string forged = Raid(2'147'483'647, 2'147'483'647).dump();
    // Refused because the search has not offered this victim yet, whatever the report says.
    EXPECT_EQ(client_.Put("game_over", forged, attacker_.Credential).Status, 403);
    EXPECT_EQ(json::parse(client_.Get("client_id/" + victim_.Id).Body).at("money"), 10'000);

    OfferVictim();
    // With an offer the same report is accepted, but its huge numbers are cut down to what the
    // rules allow.
    EXPECT_EQ(client_.Put("game_over", forged, attacker_.Credential).Status, 200);
    // One offer is good for one raid. The numbers differ from the first report, so this is a
    // second raid and not the same one sent again.
    EXPECT_EQ(client_.Put("game_over", Raid(2'147'483'646, 30).dump(), attacker_.Credential).Status, 403);
    // The victim had 10'000, so a share of 0.5, for example, would cost him 5000.
    const int loot = static_cast<int>(content_.LootPercent * 10'000.0f);
    const json victim = json::parse(client_.Get("client_id/" + victim_.Id).Body);
    EXPECT_EQ(victim.at("money"), 10'000 - loot);
    EXPECT_EQ(victim.at("trophy"), 900 - Funcs::kMostTrophyStake);
    EXPECT_FALSE(victim.contains("defence_logs")) << "nobody else learns who raided him";
    const std::string logs = client_.Get("static/defenceLogs?_id=" + victim_.Id, victim_.Credential).Body;
    // The server writes the raider's real id over "CIforged" and logs the reduced trophies and
    // loot, while PR91 is taken from the report.
    EXPECT_THAT(logs,
                testing::HasSubstr(fmt::format(",PR91,CI{},TC{},MN{},", attacker_.Id, Funcs::kMostTrophyStake, loot)));
}

TEST_F(Attacks, RepeatedInvitationsPayTheInviterOnce) {
    const std::string path = fmt::format("client_inv/{}/25", victim_.Number);
    EXPECT_EQ(client_.Put(path, "{}").Status, 401);
    EXPECT_EQ(client_.Put(path, "{}", LoopbackClient::Credential(attacker_.Id, "x")).Status, 401);
    EXPECT_EQ(client_.Put(path, "{}", attacker_.Credential).Status, 200);
    // The same redeemer is refused from the second time on, and the inviter cannot redeem his own
    // invitation.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(client_.Put(path, "{}", attacker_.Credential).Status, 403);
    EXPECT_EQ(client_.Put(path, "{}", victim_.Credential).Status, 403);
    // He registered without gold, so this is exactly one payment.
    EXPECT_EQ(json::parse(client_.Get("client_id/" + victim_.Id).Body).at("gold"), content_.InviteGold);
}

TEST_F(Attacks, AWeeklyScoreCountsNoFurtherThanTheWeeksRaids) {
    const std::string boast = R"({"weekly_score":2147483647})";
    EXPECT_EQ(client_.Put("client_id/" + attacker_.Id, boast).Status, 401);
    EXPECT_EQ(client_.Put("client_id/" + attacker_.Id, boast, attacker_.Credential).Status, 200);
    // The update is accepted, but a score without a raid puts nobody on the weekly board: rank 0
    // and no players.
    EXPECT_EQ(client_.Get("leader_board/1/100/" + attacker_.Id).Body, R"([{"myRank":0}])");

    // A report without an opponent still counts as one raid, so the claimed score is cut to the
    // most that one raid can bring.
    const std::string raid = R"({"_id":")" + attacker_.Id + R"(","weekly_score":2147483647})";
    EXPECT_EQ(client_.Put("game_over", raid, attacker_.Credential).Status, 200);
    const json board = json::parse(client_.Get("leader_board/1/100/" + attacker_.Id).Body);
    // Entry 0 holds the asker's rank; the players start at 1.
    EXPECT_EQ(board.at(1).at("score"), content_.MostWeeklyScorePerRaid);
}

TEST_F(Attacks, GuessingAUserNameIsThrottledButSparesTheOwnersGame) {
    for (int guess = 0; guess < 5; ++guess) {
        // The added digit makes five different wrong names, so none is a mere repeat of the one
        // before.
        const std::string wrong = LoopbackClient::Credential(victim_.Id, fmt::format("{}{}", victim_.UserName, guess));
        EXPECT_EQ(client_.Get("later/" + victim_.Id, wrong).Status, 401);
    }
    EXPECT_EQ(client_.Get("later/" + victim_.Id, LoopbackClient::Credential(victim_.Id, "x")).Status, 429);
    EXPECT_EQ(client_.Get("later/" + victim_.Id, victim_.Credential).Status, 200); // Checked before the guesses.

    server_.reset(); // A new process has checked nothing yet.
    // The same options mean the same folder and clock, so the count of wrong guesses is still
    // there. The new server has its own port and needs a new client.
    server_.emplace(options_);
    LoopbackClient client(server_->Port());
    // Now the right credential is held up as well, until 600 seconds have passed.
    EXPECT_EQ(client.Get("later/" + victim_.Id, victim_.Credential).Status, 429);
    now_ += 600;
    EXPECT_EQ(client.Get("later/" + victim_.Id, victim_.Credential).Status, 200);
    // The digits after the dash, which act as the password, are not in the database file as plain
    // text.
    EXPECT_THAT(ReadFile(folder_ / "server.db"), testing::Not(testing::HasSubstr(victim_.UserName.substr(8))));
}

} // namespace
} // namespace redoubt
