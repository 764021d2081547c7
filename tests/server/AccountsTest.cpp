/*
 * Checks the life of an account through the request handler: registration, login, restoring by
 * password, invitations, limits and locking. Most tests register players, send requests with or
 * without their credential, and compare the body, where "none" and "locked" are ordinary answers
 * with status 200. Several tests close the handler and work on its folder directly, then call
 * Restart, which opens the same database again. Time stands still unless a test moves the clock.
 */
#include "ApiFixture.h"
#include "foundation/record/GameClient.h"
#include "server/Admin.h"
#include "server/api/RestorePassword.h"
#include "server/storage/Sqlite.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Accounts = ApiFixture;

TEST_F(Accounts, KeepOnlyKnownKeysAcrossARestartAndNeverTakeDefenceLogsFromAnUpdate) {
    // The record tries to choose its own id and user name and brings an unknown key. The server
    // makes the first two itself and drops the third, but it does accept defence logs at
    // registration.
    const Account player =
        Register({{"name", "Ann"}, {"gold", 5}, {"defence_logs", "CIold;"}, {"_id", "mine"}, {"client_un", "x"}});
    EXPECT_THAT(player.Id, MatchesRegex("[0-9a-f]{24}"));
    EXPECT_THAT(player.UserName, MatchesRegex(GameClient::ClientNoToInvID(player.Number) + "-[1-9][0-9]{8}"));

    // The update as a whole is accepted; its logs and its "locked" are left out without an error.
    EXPECT_NE(Update(player, {{"gold", 9}, {"inv_redeem", true}, {"defence_logs", ";"}, {"locked", 1}}), "none");
    Restart();
    const json record{{"_id", player.Id}, {"name", "Ann"}, {"gold", 9}, {"inv_redeem", true}};
    EXPECT_EQ(Load(player), record) << "others never see who raided a player";
    json own = record;
    own["defence_logs"] = "CIold;";
    // With his own credential and own=1 the player sees the logs, still those of the registration
    // and not the ";" of the update.
    EXPECT_EQ(json::parse(BodyOf(Send("GET", "client_id/" + player.Id, "", {{"own", "1"}}, &player))), own);
}

TEST_F(Accounts, ThatDoNotExistAnswerNone) {
    const Account player = Register();
    const Account gone{"0123456789abcdef01234567", "AAAAAAH-123456789", 7}; // Its server lost its database.
    for (const char* path : {"client_id/-", "client_id/' OR 1=1 --", "client_restore/7/x-1"}) {
        EXPECT_EQ(Get(path), "none") << path;
    }
    // A credential for an id that the database does not hold gets "none" with status 200, not a
    // refusal, since BodyOf insists on Ok.
    EXPECT_EQ(Get("later/" + gone.Id, gone), "none");
    EXPECT_EQ(BodyOf(Send("GET", "client_id/" + gone.Id, "", {{"own", "1"}}, &gone)), "none");
    EXPECT_EQ(Put("client_id/" + gone.Id, json::object(), gone), "none");
    EXPECT_EQ(Put("client_inv/7/25", json::object(), player), "none");
}

TEST_F(Accounts, AreRestoredOnlyWithTheirOwnPasswordWhichIsNotStored) {
    const Account player = Register({{"gold", 5}});
    const Account other = Register();
    // A user name is seven characters made from the number, a dash, and the digits that serve as
    // the password, so the password starts at index 8.
    const std::string password = player.UserName.substr(8);

    EXPECT_EQ(json::parse(Get(RestorePath(player))),
              (json{{"_id", player.Id}, {"client_un", player.UserName}, {"client_no", player.Number}, {"gold", 5}}));
    // Number, prefix and password must belong together: first a whole user name comes with the
    // wrong number, then the right prefix and number with another player's password.
    EXPECT_EQ(Get(RestorePath({"", player.UserName, other.Number})), "none");
    EXPECT_EQ(Get(RestorePath({"", other.UserName.substr(0, 8) + password, other.Number})), "none");

    api_.reset();
    // Finding the id shows that the search can see text in the raw file; without that, not finding
    // the password would prove little.
    EXPECT_THAT(ReadFile(folder_ / "server.db"), testing::AllOf(HasSubstr(player.Id), Not(HasSubstr(password))));
}

TEST_F(Accounts, StoredBeforeTheServerHadAKeyStillLogInAndRestore) {
    const Account player = Register({{"gold", 5}});
    const std::string password = player.UserName.substr(8);
    const std::string salt(32, 'a');
    // The older form: the salt, '$', and a hash made without the server's key. The salt has 32
    // characters, so the hash starts at index 33.
    const std::string plain = salt + '$' + crypto::ToHex(crypto::DeriveKey(password, crypto::AsBytes(salt), 1000, 20));
    api_.reset();
    {
        Sqlite sql(folder_ / "server.db");
        sql.Run("UPDATE players SET password_hash = ?", plain);
        // Together with removing the key file this puts the folder back to version 3, from which
        // the restart has to upgrade it.
        sql.RunScript("DROP TABLE password_key; PRAGMA user_version = 3;");
    }
    std::filesystem::remove(folder_ / "server.key");

    Restart();
    EXPECT_EQ(Send("GET", "later/" + player.Id, "", {}, &player).Status, HttpStatus::Ok);
    EXPECT_EQ(json::parse(Get(RestorePath(player))).at("gold"), 5);
    EXPECT_EQ(std::filesystem::status(folder_ / "server.key").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    api_.reset();
    Sqlite sql(folder_ / "server.db");
    EXPECT_EQ(sql.Scalar("PRAGMA user_version"), 4);
    SqlRows stored = sql.Query("SELECT password_hash FROM players");
    ASSERT_TRUE(stored.Next());
    const std::string keyed = stored.Text();
    // The salt stays but the old hash is gone.
    EXPECT_THAT(keyed, testing::AllOf(testing::StartsWith(salt + '$'), Not(HasSubstr(plain.substr(33)))));
    EXPECT_TRUE(PasswordMatches(password, keyed, PasswordKey(folder_.Location(), false)));
    // The same password and stored text fail with the key of another folder, so the key really
    // takes part in the hash.
    EXPECT_FALSE(PasswordMatches(password, keyed, PasswordKey(TemporaryFolder().Location(), true)));
}

TEST_F(Accounts, AreRefusedRatherThanLostWithoutTheirDatabasesKey) {
    const Account player = Register();
    const std::filesystem::path key = folder_ / "server.key";
    const std::string right = ReadFile(key);
    api_.reset();

    // No file, a key one byte short (32 - 1 = 31), and one of the right length with the wrong
    // bytes.
    const std::pair<std::optional<std::string>, std::string> kWrongKeys[] = {
        {std::nullopt, " is missing"}, {right.substr(1), " holds 31 bytes"}, {std::string(32, 'k'), " is not the key"}};
    for (const auto& [bytes, problem] : kWrongKeys) {
        std::filesystem::remove(key);
        if (bytes) WriteFile(key, *bytes);
        // A constructor that throws leaves the optional empty, so the next round can simply call
        // Restart again.
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<UnusableKey>(HasSubstr(key.string() + problem)));
        EXPECT_EQ(FileExists(key), bytes.has_value()) << "a new key would lock every player out";
    }

    // The failed starts did no harm to the database: with the right bytes back, the old credential
    // works.
    WriteFile(key, right);
    Restart();
    EXPECT_EQ(Send("GET", "later/" + player.Id, "", {}, &player).Status, HttpStatus::Ok);
}

TEST_F(Accounts, ThrottleWrongPasswords) {
    const Account player = Register();
    // One digit too many makes the password wrong while number and prefix still name this account.
    const std::string wrong = RestorePath(player) + "0";
    for (int i = 0; i < 8; ++i) EXPECT_NE(Get(RestorePath(player)), "none") << "right passwords do not count";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Get(wrong), "none");

    Restart();
    // After five wrong tries even the right password is turned away, and the restart does not
    // clear the count. Other accounts are unaffected, and 600 seconds later the player gets in
    // again.
    EXPECT_EQ(Send("GET", RestorePath(player)).Status, HttpStatus::TooManyRequests);
    EXPECT_NE(Get(RestorePath(Register())), "none");
    now_ += 600;
    EXPECT_NE(Get(RestorePath(player)), "none");
}

TEST_F(Accounts, EarnTheDatabasesGoldOncePerRedeemerForALimitedNumberOfInvitations) {
    const Account inviter = Register({{"gold", 5}, {"inv_cnt", 0}});
    // The sum in the path has no effect: the fixture's InviteGold of 25 is what gets paid.
    const std::string path = fmt::format("client_inv/{}/999999", inviter.Number);
    const Account first = Register();
    EXPECT_EQ(Put(path, json::object(), first), "ok");
    EXPECT_EQ(Send("PUT", path, "{}", {}, &first).Status, HttpStatus::Forbidden);
    EXPECT_EQ(Send("PUT", path, "{}", {}, &inviter).Status, HttpStatus::Forbidden);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Put(path, json::object(), Register()), "ok");
    // Three invitations were accepted, but MaxInviteCount is 2, so the queue holds 2 * 25 = 50
    // gold and a count of 2.
    EXPECT_EQ(Launch(inviter), (json{{"gold", "int$50"}, {"inv_cnt", "int$2"}}));

    // Setting his own counter back to 0 does not open the limit again: the next invitation is
    // answered but queues nothing.
    Update(inviter, {{"inv_cnt", 0}});
    Put(path, json::object(), Register());
    EXPECT_EQ(Launch(inviter), json::object());
}

TEST_F(Accounts, AreMadeAtMostTwentyAnHourFromOneAddressOrNetwork) {
    const std::string key(32, 'a');
    // Builds the request by hand because the fixture's Send leaves ClientAddress empty.
    const auto registerFrom = [&](const std::string& address, const std::string& idempotencyKey = "") {
        ApiRequest request{"PUT", "/api/redoubt/client", "{}"};
        request.ClientAddress = address;
        if (!idempotencyKey.empty()) request.Headers.emplace("idempotency-key", idempotencyKey);
        return api_->Handle(request).Status;
    };
    EXPECT_EQ(registerFrom("192.0.2.7", key), HttpStatus::Ok);
    // With the call above this makes 20 for the IPv4 address, and 19 for the IPv6 network, whose
    // addresses share their first four groups.
    for (int i = 1; i < 20; ++i) {
        EXPECT_EQ(registerFrom("192.0.2.7"), HttpStatus::Ok);
        EXPECT_EQ(registerFrom(fmt::format("2001:db8:0:1::{:x}", i)), HttpStatus::Ok);
    }
    EXPECT_EQ(registerFrom("192.0.2.7"), HttpStatus::TooManyRequests);
    EXPECT_EQ(registerFrom("2001:db8:0:1:ffff::"), HttpStatus::Ok) << "the twentieth of that network";
    EXPECT_EQ(registerFrom("2001:db8:0:1:ffff::1"), HttpStatus::TooManyRequests);
    // An IPv4 address written in IPv6 form has an allowance of its own.
    EXPECT_EQ(registerFrom("::ffff:192.0.2.8"), HttpStatus::Ok);
    EXPECT_EQ(registerFrom("192.0.2.7", key), HttpStatus::Ok) << "the first, sent again";
    // 20 + 20 + 1 accounts came before, so this is number 42: neither the refused calls nor the
    // repeated one used up a number.
    EXPECT_EQ(Register().Number, 42) << "a call from no socket";

    now_ += 60 * 60;
    EXPECT_EQ(registerFrom("192.0.2.7"), HttpStatus::Ok);
}

TEST_F(Accounts, CanBeLockedAndAnsweredWhileTheServerRuns) {
    const Account player = Register({{"trophy", 10}});
    const Account victim = Register({{"money", 50}, {"trophy", 5000}});
    // Both calls write to the folder while the handler has it open, and the next request already
    // sees the change.
    SetPlayerLocked(folder_.Location(), player.Id, true);
    SendSupportAnswer(folder_.Location(), player.UserName.substr(0, 7), "It is \"mended\".");
    EXPECT_EQ(Get("later/" + player.Id, player), "locked");
    EXPECT_EQ(Get("client_id/" + player.Id), "locked");
    // The locked player is the only possible opponent, so the search finds nobody.
    EXPECT_EQ(Get("find_opp/10/20", victim), "none");
    // The rank entry and one player: the locked one is not listed.
    EXPECT_EQ(json::parse(Get("leader_board/0/100/" + player.Id)).size(), 2u);
    EXPECT_EQ(Put("game_over", Raid(player, victim, 20, 1), player), "locked");
    EXPECT_EQ(Load(victim)["money"], 50);

    SetPlayerLocked(folder_.Location(), player.Id, false);
    EXPECT_EQ(Get("find_opp/10/20", victim), player.Id);
    // The answer was sent during the lock and waited in the queue.
    EXPECT_EQ(json::parse(Get("later/" + player.Id, player)),
              (json{{"later_set", ""}, {"later_add", ""}, {"later_support", "It is \"mended\"."}}));

    EXPECT_THROW(SetPlayerLocked(folder_.Location(), "nobody", true), std::runtime_error);
    EXPECT_THROW(SetPlayerLocked(folder_ / "mistyped", player.Id, true), std::runtime_error);
    // A mistyped folder must not leave a new, empty database behind.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "mistyped"));
}

} // namespace
} // namespace redoubt
