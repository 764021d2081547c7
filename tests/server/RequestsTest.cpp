/*
 * Hands requests straight to the Api, with no network between, and checks its replies and what it
 * stores. Wrong requests must be refused without a trace, and randomly damaged ones must neither
 * cause a server error nor leave a record that can't be loaded. The Resent tests repeat requests
 * under one idempotency key, where the kept reply comes back and the change isn't made again.
 * Replies are kept per asker, survive a restart and are forgotten after a day.
 */
#include "ApiFixture.h"
#include "foundation/Cipher.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Random.h"

namespace redoubt {
namespace {

using Requests = ApiFixture;

TEST_F(Requests, OfStartUpAreAnswered) {
    // The reply is encrypted, and the game has to decrypt it with the same password as the server.
    EXPECT_EQ(Cipher::Decrypt(BodyOf(api_->Handle({"GET", "/games/redoubt.php"})), "north gate"), "game.example");
    // The time comes from the fixture's clock, so the reply is fixed.
    EXPECT_EQ(Get("ping"), "2027-01-06T12:00:00Z");
    EXPECT_EQ(Get("files/CommonDB.info"), "the tables");
}

TEST_F(Requests, ThatAreWrongGetOneLineOfReasonAndChangeNothing) {
    const Account player = Register({{"gold", 5}, {"money", 100}});
    const Account raider = Register();
    const json before = Load(player);
    const std::string own = "client_id/" + player.Id;
    // Spoils one member of an otherwise valid result. No offer was made, so a 400 instead of a 403
    // shows that the format is checked first.
    const auto raidWith = [&](const char* key, const json& value) {
        json result = Raid(raider, player, 10, 1);
        result[key] = value;
        return result.dump();
    };
    // Many bodies put a valid gold of 9 before the faulty member: a server that stored members as
    // it read them would change the 5. The numbers 2147483648 and 18446744073709551615 are one
    // more than an int holds and the largest 64-bit value, and the 100,000 brackets test deep
    // nesting.
    const struct {
        int Status;
        std::string Method, Path, Body;
    } cases[] = {
        {400, "PUT", own, ""},
        {400, "PUT", own, R"({"gold":9)"},
        {400, "PUT", own, "[1]"},
        {400, "PUT", own, R"({"gold":9,"xp":"1"})"},
        {400, "PUT", own, R"({"gold":9,"xp":1.5})"},
        {400, "PUT", own, R"({"gold":9,"xp":2147483648})"},
        {400, "PUT", own, R"({"gold":9,"xp":18446744073709551615})"},
        {400, "PUT", own, R"({"gold":9,"name":null})"},
        {400, "PUT", own, R"({"gold":9,"inv_redeem":1})"},
        {400, "PUT", own, "{\"gold\":9,\"name\":\"\xff\"}"},
        {400, "PUT", own, R"({"gold":9,"towers_data":"L1\nx"})"},
        {400, "PUT", own, R"({"gold":9,"safe_pos":"1,2"})"},
        {400, "PUT", own, R"({"name":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {413, "PUT", own, R"({"gold":9})" + std::string(ApiRequest::kMaxBodySize, ' ')},
        {400, "PUT", "client", R"({"defence_logs":"ATx"})"},
        {400, "PUT", "game_over", "{}"},
        {400, "PUT", "game_over", raidWith("oppMoney", -1)},
        {400, "PUT", "game_over", raidWith("oppTrophy", "1")},
        {400, "PUT", "game_over", raidWith("oppDefenceLogs", "PRx")},
        {400, "PUT", fmt::format("client_inv/{}/25", player.Number), "nonsense"},
        {400, "GET", "find_opp/many/20"},
        {400, "GET", "static/defenceLogs"},
        {404, "GET", "leader_board/2/100/-"},
        {404, "GET", "files/settings.json"},
        {404, "GET", "files/../server.db"},
        {404, "GET", "ping/"},
        {404, "GET", ""},
        {405, "GET", "client"},
        {405, "POST", own, R"({"gold":9})"},
    };
    for (const auto& [status, method, path, body] : cases) {
        // Raid reports are signed by the raider, everything else by the player, so that no row
        // fails for its credentials.
        const ApiReply reply = Send(method, path, body, {}, path == "game_over" ? &raider : &player);
        EXPECT_EQ(static_cast<int>(reply.Status), status) << path << ' ' << body.substr(0, 80);
        // Exactly one line that isn't empty, with its line break.
        EXPECT_THAT(reply.Body, testing::MatchesRegex("[^\n]+\n"));
    }
    EXPECT_EQ(api_->Handle({"GET", "/api/other/ping"}).Status, HttpStatus::NotFound);
    EXPECT_EQ(Load(player), before);
    // The refused registration above must not have used up a number.
    EXPECT_EQ(Register().Number, raider.Number + 1);
}

TEST_F(Requests, ThatAreDamagedNeverFailTheServerOrSpoilARecord) {
    const Account player = Register({{"money", 100}, {"trophy", 5}});
    const Account raider = Register();
    // These are well formed before the damage and reach for the limits of int. The smallest int is
    // written as -2147483647 - 1, because 2147483648 alone doesn't fit the type.
    const std::vector<ApiRequest> samples = {
        {"PUT", "client_id/" + player.Id, R"({"trophy":-2147483648,"towers_data":"I1,L2,PX3;","safe_pos":"1,2,3"})"},
        {"PUT", "client_id/" + player.Id, R"({"name":"Ann","trophy":2147483647,"weekly_score":12,"money":-4})"},
        {"PUT", "game_over", Raid(raider, player, 2'147'483'647, -2'147'483'647 - 1).dump()},
        {"PUT", "game_over", Raid(raider, player, 5, 2'147'483'647).dump()},
        {"PUT", "client_inv/1/25", "{}"},
        {"GET", RestorePath(player)},
        {"GET", "later/" + player.Id},
        {"GET", "find_opp/2147483647/20"},
        {"GET", "leader_board/0/100/" + player.Id},
    };
    // Mostly characters that separate something in JSON, paths or packed items, and \xff, which
    // never occurs in valid UTF-8.
    constexpr std::string_view kNoise = "019-,;:/\"{}[]\\eLT \xff";
    Random random;
    for (int round = 0; round < 1000; ++round) {
        // A copy, so that the damage doesn't add up from round to round.
        ApiRequest request = random.Pick(samples);
        // Damages the body as a rule, but the path if there is no body and otherwise about one
        // time in ten.
        std::string& text = request.Body.empty() || random.Chance(0.1f) ? request.Path : request.Body;
        // Replaces up to three characters with up to three copies of one noise character. A
        // position equal to size() is allowed and appends. With both counts 0 the request stays
        // valid.
        text.replace(random.Range(0, static_cast<int>(text.size())), random.Range(0, 3), random.Range(0, 3),
                     random.Pick(kNoise));
        // Up to 3000 seconds a round adds up to as much as 34 days, so offers expire and weeks end
        // along the way.
        now_ += random.Range(0, 3000);
        const Account& asker = request.Path.starts_with("game_over") ? raider : player;
        ASSERT_NE(Send(request.Method, request.Path, request.Body, {}, &asker).Status, HttpStatus::ServerError)
            << request.Path << ' ' << request.Body;
        GameClient record;
        record.UpdateMongoClient();
        // Loads the stored record as a game would, which shows at once if an accepted request has
        // spoiled it.
        ASSERT_NO_THROW(record.Fill(RecordMap::FromJson(Get("client_id/" + player.Id)), 0));
    }
}

// Requests that arrive more than once, as when a reply was lost and the game tries again.
class Resent : public ApiFixture {
protected:
    /// Sends a PUT as the game's queue does, with the key of its packet.
    ApiReply Resend(const std::string& key, const std::string& path, const json& body, const Account* asker = nullptr) {
        return Send("PUT", path, body.dump(), {}, asker, {{"idempotency-key", key}});
    }

    // A key must be 32 lowercase hex digits.
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kOtherKey = "fedcba9876543210fedcba9876543210";
};

TEST_F(Resent, RegistrationsAndInvitationsCountOnceAndTheirRepliesStaySecret) {
    const ApiReply first = Resend(kKey, "client", {{"gold", 5}});
    Restart();
    // The other gold value tells a kept reply from a second registration: the account must still
    // have 5.
    const ApiReply again = Resend(kKey, "client", {{"gold", 6}});
    EXPECT_EQ(again.Body, BodyOf(first));
    EXPECT_EQ(again.ContentType, std::string_view(Api::kJson));
    const Account inviter = {json::parse(first.Body).at("client_id"), json::parse(first.Body).at("client_un"), 1};
    EXPECT_EQ(Load(inviter)["gold"], 5);
    const Account friend1 = Register();
    const Account friend2 = Register();
    EXPECT_EQ(friend2.Number, 3);

    // A key is its asker's own: the same one from another player is another request.
    const std::string invitation = fmt::format("client_inv/{}/25", inviter.Number);
    // Three sends by one friend count once, and the same key from the other friend counts
    // separately: 2 * 25 = 50 gold and two invitations.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BodyOf(Resend(kOtherKey, invitation, json::object(), &friend1)), "ok");
    EXPECT_EQ(BodyOf(Resend(kOtherKey, invitation, json::object(), &friend2)), "ok");
    EXPECT_EQ(Launch(inviter), (json{{"gold", "int$50"}, {"inv_cnt", "int$2"}}));

    // Closes the database before its file is read.
    api_.reset();
    const std::string stored = ReadFile(folder_ / "server.db");
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr(inviter.UserName.substr(8))));
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr(kKey)));
}

TEST_F(Resent, UpdatesThatArriveLateUndoNothing) {
    const Account player = Register();
    const std::string path = "client_id/" + player.Id;
    EXPECT_EQ(BodyOf(Resend(kKey, path, {{"gold", 1}}, &player)), "ok");
    EXPECT_EQ(BodyOf(Resend(kOtherKey, path, {{"gold", 2}}, &player)), "ok");
    // The first update comes again after the second. It is answered "ok" but not applied, or gold
    // would fall back to 1.
    EXPECT_EQ(BodyOf(Resend(kKey, path, {{"gold", 1}}, &player)), "ok");
    EXPECT_EQ(Load(player)["gold"], 2);
    // Without credentials the key brings back no kept reply.
    EXPECT_EQ(Resend(kKey, path, {{"gold", 1}}).Status, HttpStatus::Unauthorized) << "a key opens nothing";
}

TEST_F(Resent, RepliesAreForgottenAfterADayAndRefusalsAreNotKept) {
    const Account inviter = Register();
    const Account redeemer = Register();
    const std::string path = fmt::format("client_inv/{}/25", inviter.Number);
    // No player has number 99. The answer "none" is still a reply and is kept, so the next request
    // gets it too, although its path is valid.
    EXPECT_EQ(Resend(kKey, "client_inv/99/25", json::object(), &redeemer).Body, "none");
    EXPECT_EQ(Resend(kKey, path, json::object(), &redeemer).Body, "none") << "a kept reply";
    // A refusal isn't kept, so the same key can still register an account afterwards.
    EXPECT_EQ(Resend(kOtherKey, "client", "nonsense").Status, HttpStatus::BadRequest);
    // The compiler may run either call first; whichever does makes the account, and the other gets
    // the same reply.
    EXPECT_EQ(BodyOf(Resend(kOtherKey, "client", json::object())), Resend(kOtherKey, "client", json::object()).Body);

    now_ += 24 * 60 * 60 + 60;
    Register(); // Forgets what is older than a day.
    // The old reply is forgotten, so the key now stands for a new request and the invitation
    // counts.
    EXPECT_EQ(BodyOf(Resend(kKey, path, json::object(), &redeemer)), "ok");
    EXPECT_EQ(Launch(inviter), (json{{"gold", "int$25"}, {"inv_cnt", "int$1"}}));

    // In turn: empty, in capitals, too short, and of the right length but not hex.
    for (const char* key :
         {"", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef", "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"})
        EXPECT_EQ(Resend(key, "client", json::object()).Status, HttpStatus::BadRequest) << key;
}

} // namespace
} // namespace redoubt
