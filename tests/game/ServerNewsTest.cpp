#include "game/ScriptedGameTest.h"
#include "platform/core/Format.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using namespace testing;

class ServerNewsTest : public ScriptedGameTest {
protected:
    void SetUp() override { Launch().Start(); }

    void Pull(const std::string& reply) {
        On("/later/", Reply(reply));
        PacketManager::ClientLaterUpdate();
        game_->Settle();
    }
    static std::string Later(const std::string& set, const std::string& add, const std::string& support = "") {
        RecordMap reply;
        reply.Set("later_set", set);
        reply.Set("later_add", add);
        reply.Set("later_support", support);
        return reply.ToJson();
    }
    /// Returns how often the query called back.
    int Query(void (*query)(std::function<void()>), Script script) {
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

    expected.gold = 2147483647;
    expected.money = expected.trophy = 0;
    expected.inv_cnt = 1;
    expected.UpdateMongoClient();
    Launch().Start();
    EXPECT_EQ(Player().MongoClient.ToJson(), expected.MongoClient.ToJson());
}

TEST_F(ServerNewsTest, LaterWithNothingToApplySendsNothing) {
    for (const std::string& reply : {std::string("none"), Later("", ""), std::string("<html>"), std::string("locked")})
        Pull(reply);
    EXPECT_THAT(Updates(), IsEmpty());
    EXPECT_THAT(game_->Dialogs, ElementsAre(StartsWith(Format("showExitMessage|{0}|", kOwnId))));
}

TEST_F(ServerNewsTest, DefenceLogsAreReplacedWholeOrNotAtAll) {
    EXPECT_EQ(Query(&PacketManager::LoadDefenceLog, Reply("CIa;CIb;CIc")), 1);
    EXPECT_EQ(Query(&PacketManager::LoadDefenceLog, Reply("CId;CIe,PRx")), 1);
    EXPECT_EQ(Query(&PacketManager::LoadDefenceLog, Reply("", 500)), 1);
    EXPECT_EQ(Player().defence_logs[0].AttackerClientID + Player().defence_logs[2].AttackerClientID, "ac");
    Query(&PacketManager::LoadDefenceLog, Reply(""));
    EXPECT_THAT(Player().defence_logs, Each(ClientLog()));
}

TEST_F(ServerNewsTest, OnlyANewWeekResetsTheWeeklyScore) {
    Player().weekly_score = 50;
    for (const Script& script : {Reply("", 500), Reply("2,5000"), Reply("2,5000,x")})
        EXPECT_EQ(Query(&PacketManager::LoadWeekComp, script), 0);
    EXPECT_EQ(CommonDB::WeekCompFinishTime, 0);

    EXPECT_EQ(Query(&PacketManager::LoadWeekComp, Reply("2,5000,42")), 1);
    EXPECT_EQ(std::tuple(CommonDB::WeekCompCondition, CommonDB::WeekCompFinishTime, CommonDB::WeekCompUID),
              std::tuple(2, 5000, 42));
    EXPECT_EQ(Updates().at(0)->Body, R"({"weekly_score":0})");

    Player().weekly_score = 9;
    Query(&PacketManager::LoadWeekComp, Reply("2,5000,42"));
    EXPECT_EQ(Player().weekly_score, 9);
}

} // namespace
} // namespace redoubt
