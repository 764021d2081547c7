/*
 * Checks what the game makes of news from the server: changes kept for later, defence logs and the
 * weekly competition. A case scripts a reply, asks through PacketManager, lets the queue run
 * empty, then looks at the player and at the updates the server saw. SetUp has already finished a
 * first start, which sends no client update, so Updates() holds just what the case itself caused.
 */
#include "game/ScriptedGameTest.h"
#include "platform/core/Format.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using namespace testing;

class ServerNewsTest : public ScriptedGameTest {
protected:
    void SetUp() override { Launch().Start(); }

    /// With a batch, as a server that keeps what it hands out until the game confirms it.
    void Pull(const std::string& reply, const std::string& batch = "") {
        On("/later/", [reply, batch](Exchange& exchange) {
            exchange.Answer(reply, 200, batch.empty() ? "" : Format("Later-Batch: {0}\r\n", batch));
        });
        PacketManager::ClientLaterUpdate();
        game_->Settle();
    }
    // Both sets of changes travel as JSON text inside the outer JSON, so they are passed in as
    // strings.
    static std::string Later(const std::string& set, const std::string& add, const std::string& support = "") {
        RecordMap reply;
        reply.Set("later_set", set);
        reply.Set("later_add", add);
        reply.Set("later_support", support);
        return reply.ToJson();
    }
    /// Returns how often the query called back.
    int Query(void (*query)(std::function<void()>), Script script) {
        // The callback writes to this local through a reference, so the request has to be settled
        // before the method returns.
        int calls = 0;
        On("/static/", std::move(script));
        query([&calls] { ++calls; });
        game_->Settle();
        return calls;
    }
};

TEST_F(ServerNewsTest, LaterSetsThenAddsAndKeepsWhatWasOnlyInTheFields) {
    Query(&PacketManager::LoadDefenceLog, Reply("CIraider,MN40;"));
    Player().money = 100;
    // A value is a type, a $ and the content. Trophy is set to 1500 and then lowered by 12 to
    // 1488; adding first would leave 1500. Money stood in the field alone, so 100 + 500 = 600
    // shows that the fields are taken up before the change.
    Pull(Later(R"({"name":"string$\"Rex\"","trophy":"int$1500"})",
               R"({"trophy":"int$-12","money":"int$500","xp":"float$2"})", "Hello"));

    EXPECT_EQ(Player().name, "Rex");
    EXPECT_EQ(Player().trophy, 1488);
    EXPECT_EQ(Player().money, 600);
    EXPECT_EQ(Player().xp, GameClient::DefaultClient->xp + 2);
    EXPECT_EQ(Player().defence_logs[0].MoneyChange, 40);
    EXPECT_EQ(game_->Prefs().GetString("SupportAnswer"), "Hello");
    EXPECT_THAT(Updates().at(0)->Body, HasSubstr("\"trophy\":1488"));
}

TEST_F(ServerNewsTest, AnUnreadableChangeIsSkippedAndTheOthersAreSaved) {
    const CapturedLog log;
    Player().xp = 900;
    GameClient expected = Player();
    Pull(Later(R"({"xp":"string$many","bomb_pos":"string$here","kevlar_percent":"7","silver":"int$1","name":"x$y"})",
               R"({"xp":"float$0.5","gold":"int$2147483647","trophy":"int$1x","money":"int$-2000000000"})"));
    Pull(Later("not json", R"({"inv_cnt":"int$1","trophy":"int$-30"})"));
    EXPECT_EQ(log.Count("Skipped"), 6);

    // Only these fields may differ from the copy taken above. The large deduction leaves money at
    // 0 and not below, and xp still reads 900 after 0.5 was offered.
    expected.gold = 2147483647;
    expected.money = expected.trophy = 0;
    expected.inv_cnt = 1;
    expected.UpdateMongoClient();
    // Ending a game blanks the static player, and no script here returns these sums, so equal
    // records prove that the changes were stored in the data folder.
    Launch().Start();
    EXPECT_EQ(Player().MongoClient.ToJson(), expected.MongoClient.ToJson());
}

TEST_F(ServerNewsTest, LaterWithNothingToApplySendsNothing) {
    for (const std::string& reply : {std::string("none"), Later("", ""), std::string("<html>"), std::string("locked")})
        Pull(reply);
    // An empty set of changes sends no update even when it comes as a named batch.
    Pull(Later("", ""), "0");
    EXPECT_THAT(Updates(), IsEmpty());
    EXPECT_THAT(game_->Dialogs, ElementsAre(StartsWith(Format("showExitMessage|{0}|", kOwnId))));
}

TEST_F(ServerNewsTest, ABatchIsAppliedOnceHoweverOftenItComesAndTheWholeRecordConfirmsIt) {
    Player().money = 100;
    // The updates fail, so batch 5 stays unconfirmed. The second Pull must not add its 500 again,
    // yet must send the confirmation again, together with the whole record.
    On("/client_id/", Reply("", 500));
    Pull(Later("", R"({"money":"int$500"})"), "5");
    Pull(Later("", R"({"money":"int$500"})"), "5");
    EXPECT_EQ(Player().money, 600);
    ASSERT_EQ(Updates().size(), 2u);
    for (const Exchange* update : Updates()) {
        EXPECT_EQ(update->Header("later-applied"), "5");
        EXPECT_THAT(update->Body, AllOf(HasSubstr("\"money\":600"), HasSubstr("\"weapons_data\"")));
    }

    // The server was never told, so it hands out the same change again with a newer one.
    std::string confirmed;
    On("/client_id/", [&confirmed](Exchange& exchange) {
        confirmed = exchange.Header("later-applied").value_or(confirmed);
        exchange.Answer("ok");
    });
    // Until 5 is confirmed the server offers 500 + 200 in one batch, afterwards just the 200. The
    // game must therefore confirm before it asks: 600 + 200 = 800, whereas asking first would give
    // 600 + 700 = 1300.
    On("/later/", [&confirmed](Exchange& exchange) {
        const std::string money = confirmed == "5" ? "int$200" : "int$700";
        exchange.Answer(Later("", Format(R"({{"money":"{0}"}})", money)), 200, "Later-Batch: 6\r\n");
    });
    PacketManager::ClientLaterUpdate();
    game_->Settle();
    EXPECT_EQ(Player().money, 800);
    EXPECT_EQ(confirmed, "6");

    // With batch 6 confirmed, neither a whole update nor one of a single key carries the header
    // any more.
    PacketManager::ClientUpdate();
    PacketManager::ClientUpdate({"money"});
    game_->Settle();
    EXPECT_EQ(Updates().end()[-2]->Header("later-applied"), std::nullopt);
    EXPECT_EQ(Updates().back()->Header("later-applied"), std::nullopt);
}

TEST_F(ServerNewsTest, ABatchThatTheServerWasNotToldOfIsConfirmedAtTheNextStart) {
    Player().money = 100;
    On("/client_id/", Reply("", 500));
    Pull(Later("", R"({"money":"int$500"})"), "5");
    On("/client_id/", Reply("ok"));
    Launch().Start();
    EXPECT_EQ(Player().money, 600);
    EXPECT_EQ(Updates().back()->Header("later-applied"), "5");
    // The server's list of requests outlives each game. Had this start sent no update, back()
    // would still be the one that confirmed 5.
    Launch().Start();
    EXPECT_EQ(Updates().back()->Header("later-applied"), std::nullopt);
}

TEST_F(ServerNewsTest, ABatchWithAnUnreadableNameIsLeftOnTheServer) {
    const CapturedLog log;
    Player().money = 100;
    // A word, a sign, two numbers and 21 digits, more than 64 bits can hold. Without a readable
    // name the game could not tell a repeated batch from a new one, so it applies nothing and
    // confirms nothing.
    for (const char* batch : {"five", "-5", "5 6", "123456789012345678901"})
        Pull(Later("", R"({"money":"int$500"})"), batch);
    EXPECT_EQ(Player().money, 100);
    EXPECT_THAT(Updates(), IsEmpty());
    EXPECT_EQ(log.Count("Left the server's changes for later"), 4);
}

TEST_F(ServerNewsTest, DefenceLogsAreReplacedWholeOrNotAtAll) {
    EXPECT_EQ(Query(&PacketManager::LoadDefenceLog, Reply("CIa;CIb;CIc")), 1);
    // The first entry is readable, but the bad PR in the second drops the whole reply. Had CId
    // been written, the check below would read "dc" instead of "ac".
    EXPECT_EQ(Query(&PacketManager::LoadDefenceLog, Reply("CId;CIe,PRx")), 1);
    EXPECT_EQ(Query(&PacketManager::LoadDefenceLog, Reply("", 500)), 1);
    EXPECT_EQ(Player().defence_logs[0].AttackerClientID + Player().defence_logs[2].AttackerClientID, "ac");
    // An empty reply is a valid one: it clears each entry, while the failed request above left
    // them alone.
    Query(&PacketManager::LoadDefenceLog, Reply(""));
    EXPECT_THAT(Player().defence_logs, Each(ClientLog()));
}

TEST_F(ServerNewsTest, OnlyANewWeekResetsTheWeeklyScore) {
    Player().weekly_score = 50;
    // A failed request, a missing number and an unreadable one: unlike the defence logs, the
    // weekly query does not call back on these.
    for (const Script& script : {Reply("", 500), Reply("2,5000"), Reply("2,5000,x")})
        EXPECT_EQ(Query(&PacketManager::LoadWeekComp, script), 0);
    EXPECT_EQ(CommonDB::WeekCompFinishTime, 0);

    EXPECT_EQ(Query(&PacketManager::LoadWeekComp, Reply("2,5000,42")), 1);
    EXPECT_EQ(std::tuple(CommonDB::WeekCompCondition, CommonDB::WeekCompFinishTime, CommonDB::WeekCompUID),
              std::tuple(2, 5000, 42));
    EXPECT_EQ(Updates().at(0)->Body, R"({"weekly_score":0})");

    // The same reply a second time is no new week, so the score gathered since then stays.
    Player().weekly_score = 9;
    Query(&PacketManager::LoadWeekComp, Reply("2,5000,42"));
    EXPECT_EQ(Player().weekly_score, 9);
}

} // namespace
} // namespace redoubt
