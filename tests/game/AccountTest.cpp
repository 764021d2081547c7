/*
 * Follows an account through several launches of the scripted game: registration, updates, refused
 * credentials, damaged preferences and restoring. Each Launch starts again on the same
 * preferences, while the server's list of requests goes on growing, so a test can compare what was
 * stored with what was sent. On sets the server's answer for a path, and Settle lets requests
 * under way finish before the results are checked.
 */
#include "foundation/Cipher.h"
#include "game/ScriptedGameTest.h"
#include "platform/core/Format.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using namespace testing;

class AccountTest : public ScriptedGameTest {
protected:
    /// Plays one launch that leaves an account with 4321 money, and then overwrites some of its preferences.
    void LeaveAccountDamaged(std::initializer_list<const char*> keys) {
        Launch().Start();
        Player().money = 4321;
        PacketManager::ClientUpdate({"money"});
        game_->Settle();
        // Taken while the record is intact, so a test can answer a fetch with what the server
        // would hold. The damage comes last, since a later save could write over it.
        serverCopy_ = RecordReply(Player(), kOwnId);
        for (const char* key : keys) game_->Prefs().SetString(key, "damaged");
    }
    std::size_t Registrations() { return server_.Seen("/client?").size(); }

    std::string serverCopy_;
    CapturedLog log_;
};

TEST_F(AccountTest, TheFirstStartRegistersAndLaterOnesSendAllButTheDefenceLogs) {
    Launch().LoadDatabase();
    EXPECT_EQ(Account::MainId() + Account::MainUsername(), "--");
    EXPECT_EQ(Account::MainNo(), -1);
    game_->Start();
    // A copy, because defence_logs is removed from it further down without touching the live
    // record.
    RecordMap record = Player().MongoClient;
    EXPECT_EQ(server_.Seen("/client?").at(0)->Body, record.ToJson());
    EXPECT_THAT(Updates(), IsEmpty());
    // The account is stored, but its id must not appear as plain text; a later test reads it back
    // through Cipher::Decrypt.
    EXPECT_THAT(ReadFile(folder_.Location() / "prefs.json"), AllOf(HasSubstr("ClientUN"), Not(HasSubstr(kOwnId))));

    Launch().Start();
    record.Remove("defence_logs");
    EXPECT_EQ(Account::MainId(), kOwnId);
    EXPECT_EQ(Account::MainNo(), kOwnNo);
    EXPECT_EQ(Registrations(), 1u);
    EXPECT_EQ(Updates().at(0)->Body, record.ToJson());
}

TEST_F(AccountTest, ARegistrationThatFailsStoresNothing) {
    // Two of the answers are valid JSON and still unusable: one lacks client_un, the other has an
    // id with a path in it. As nothing is stored, the next launch registers again, which makes
    // four requests for four answers.
    for (const Script& script : {Reply("", 500), Reply("<html>"), Reply(R"({"client_id":"abc","client_no":"1"})"),
                                 Reply(R"({"client_id":"../x","client_un":"a-1","client_no":"1"})")}) {
        On("/client?", script);
        Launch().Start();
        EXPECT_TRUE(game_->ClientReady);
        EXPECT_FALSE(game_->Prefs().HasKey("ClientId"));
    }
    EXPECT_EQ(Registrations(), 4u);
}

TEST_F(AccountTest, AChangeMadeBeforeRegistrationIsAnsweredReachesTheNewAccount) {
    Launch().LoadDatabase();
    PacketManager::ClientStart([] {});
    // Stops between the request and its answer. The new name has to wait until there is an id to
    // send it under, and then goes out alone instead of with the whole record.
    game_->RunUntil([&] { return Registrations() == 1; });
    PacketManager::ClientChangeName("Early");
    game_->Settle();
    EXPECT_EQ(Account::MainId(), kOwnId);
    EXPECT_EQ(Updates().at(0)->Body, R"({"name":"Early"})");
}

TEST_F(AccountTest, NoneForgetsOnlyTheIdThatItWasAskedAbout) {
    Launch().Start();
    On("/client_id/", Reply("none"));
    PacketManager::ClientUpdate();
    // The account changes while the request for the old id is under way. The answer is about that
    // old id, so the new one stays. The second update goes out under the new id, and its answer
    // does clear it.
    Account::Store({kOtherId, "other-1", 8});
    game_->Settle();
    EXPECT_EQ(Account::MainId(), kOtherId);

    PacketManager::ClientUpdate();
    game_->Settle();
    EXPECT_FALSE(Account::HasId());
}

TEST_F(AccountTest, ARefusedCredentialKeepsTheAccountAndTheRecordForTheNextLaunch) {
    for (const int status : {401, 403}) {
        SCOPED_TRACE(status);
        Launch().Start();
        On("/client_id/", Reply("refused", status));
        On("/later/", Reply("refused", status));
        Player().money = 1000 + status;
        PacketManager::ClientUpdate({"money"});
        PacketManager::ClientLaterUpdate();
        game_->Settle();
        // Two requests were refused, hence two messages. The log lasts through both rounds, but
        // each status has its own text, so the counts do not mix.
        EXPECT_EQ(log_.Count(status == 401 ? "does not accept this device's credentials" : "for another account"), 2);

        On("/client_id/", Reply("ok"));
        // On this path the answer none does not make the game forget the account, as it does on
        // /client_id/.
        On("/later/", Reply("none"));
        Launch().Start();
        EXPECT_EQ(Account::MainId(), kOwnId);
        EXPECT_EQ(Player().money, 1000 + status);
        EXPECT_THAT(Updates().back()->Body, HasSubstr(Format("\"money\":{0}", 1000 + status)));
    }
    EXPECT_EQ(Registrations(), 1u);
}

TEST_F(AccountTest, AnUpdateWithAnUnknownKeyIsSavedButNotSent) {
    Launch().Start();
    Player().gold = 77;
    // Saving does not depend on the keys: gold survives the next launch although the unknown
    // silver holds back the whole request.
    PacketManager::ClientUpdate({"gold", "silver"});
    EXPECT_TRUE(PacketManager::IsIdle());
    Launch().Start();
    EXPECT_EQ(Player().gold, 77);
}

TEST_F(AccountTest, ADamagedRecordIsFetchedFromTheServerBeforeAnyUpdate) {
    LeaveAccountDamaged({"ClientData"});
    // The server's copy lacks the later changes that the damaged one had taken in, so they must come again.
    game_->Prefs().SetString("LaterApplied", "5");
    // Requests up to here belong to the preparation. The fetch must be the first one after them
    // and the update the second, or defaults could reach the server before the record is back.
    const std::size_t earlier = Updates().size();
    On("/client_id/", Reply(serverCopy_));
    Launch().Start();

    EXPECT_TRUE(game_->ClientReady);
    EXPECT_EQ(Player().money, 4321);
    EXPECT_EQ(Player().client_id, "");
    EXPECT_EQ(Updates().at(earlier)->Method, "GET");
    EXPECT_THAT(Updates().at(earlier + 1)->Body, HasSubstr("\"money\":4321"));
    EXPECT_EQ(Updates().at(earlier + 1)->Header("later-applied"), std::nullopt);
    EXPECT_EQ(game_->Prefs().GetString("ClientData.old1"), "damaged");
    EXPECT_EQ(Cipher::Decrypt(game_->Prefs().GetString("ClientId.old1")), kOwnId);
}

TEST_F(AccountTest, ADamagedRecordThatCannotBeFetchedStopsTheGameAndChangesNothing) {
    LeaveAccountDamaged({"ClientData"});
    // Ends the game first, so that the file is in its final state when it is read. The reset
    // inside the loop serves the same purpose.
    game_.reset();
    const std::string stored = ReadFile(folder_.Location() / "prefs.json");
    for (const Script& script : {Reply("", 500), Reply("<html>"), Reply("{}"), Reply("locked")}) {
        On("/client_id/", script);
        Launch().Start();
        PacketManager::ClientUpdate({"notif_id"}); // The push service reports its id whatever else happens.
        game_->Settle();

        EXPECT_FALSE(game_->ClientReady);
        EXPECT_THAT(game_->Dialogs, ElementsAre(StartsWith("showExitMessage|")));
        EXPECT_EQ(Updates().back()->Method, "GET");
        game_.reset();
        EXPECT_TRUE(ReadFile(folder_.Location() / "prefs.json") == stored);
    }
}

TEST_F(AccountTest, WithoutAUsableIdThePlayerRegistersAnewAndTheOldTextsAreKept) {
    LeaveAccountDamaged({"ClientId"});
    Launch().Start();
    EXPECT_EQ(Player().money, 4321);
    EXPECT_EQ(game_->Prefs().GetString("ClientId.old1"), "damaged");

    game_->Prefs().SetString("ClientData", "damaged too");
    On("/client_id/", Reply("none"));
    Launch().Start();
    EXPECT_TRUE(game_->ClientReady);
    EXPECT_EQ(Player().money, GameClient::DefaultClient->money);
    // One from the preparation, one for the damaged id and one after the server answered none.
    EXPECT_EQ(Registrations(), 3u);
    EXPECT_EQ(game_->Prefs().GetString("ClientId.old1"), "damaged");
    // The second rescue takes the next number, so the text kept by the first is not overwritten.
    EXPECT_EQ(game_->Prefs().GetString("ClientData.old2"), "damaged too");
}

TEST_F(AccountTest, ARestoreThatDoesNotSucceedChangesNothing) {
    Launch().Start();
    const GameClient before = Player();
    // The player's own number is refused at once, without a request, so PacketManager is idle
    // straight away.
    PacketManager::ClientRestore(kOwnNo, kPassword);
    EXPECT_TRUE(PacketManager::IsIdle());

    for (const Script& script : {Reply("none"), Reply("", 500), Reply("<html>"), Reply(R"({"_id":"x","money":1})")}) {
        On("/client_restore/", script);
        PacketManager::ClientRestore(8, kPassword);
        game_->Settle();
    }
    EXPECT_THAT(game_->Shown, ElementsAre("GoBack", GameDic::tr(Dic::inv_my_code),
                                          GameDic::tr(Dic::restore_incorrect_id), "NoConnection"));
    EXPECT_TRUE(Player() == before);
    EXPECT_EQ(Account::MainId(), kOwnId);
}

TEST_F(AccountTest, NoLogLineHoldsARestorePassword) {
    options_.DebugMode = DebugMODE::ExtendedDebug;
    Launch().Start();
    const std::string account = Format(R"({{"_id":"x","client_un":"code-{0}","client_no":8}})", kPassword);
    // The password is part of the account's user name, so a log line that quoted any of these
    // answers would hold it. The good answer comes last: afterwards 8 is the player's own number,
    // and a further attempt would be refused without a request.
    for (const Script& script : {Reply(account, 500), Reply(account, 201), Reply(account + "!"), Reply(account)}) {
        On("/client_restore/", script);
        PacketManager::ClientRestore(8, kPassword);
        game_->Settle();
    }
    EXPECT_EQ(Account::MainNo(), 8);
    // Two lines for each of the four attempts show that something was logged. Without this, the
    // zero below would also hold for a silent log.
    EXPECT_GE(log_.Count("client_restore"), 8);
    EXPECT_EQ(log_.Count(std::to_string(kPassword)), 0);
}

} // namespace
} // namespace redoubt
