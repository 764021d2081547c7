#include <set>

#include "ApiFixture.h"
#include "foundation/record/GameClient.h"

namespace redoubt {
namespace {

class Raids : public ApiFixture {
protected:
    auto Logs(const Account& player) {
        const std::string text = BodyOf(Send("GET", "static/defenceLogs", "", {{"_id", player.Id}}));
        return DeserializeItems(text, GameClient().defence_logs);
    }

    std::set<std::string> Found(const std::string& path) {
        std::set<std::string> ids;
        for (int i = 0; i < 150; ++i) ids.insert(Get(path));
        return ids;
    }

    const Account raider_ = Register({{"trophy", 9000}});
    const Account victim_ = Register({{"money", 1000}, {"trophy", 50}});
};

TEST_F(Raids, ShowAtOnceAndReachTheVictimOnce) {
    const json result = Raid(raider_, victim_, 200, 12);
    Put("game_over", result);
    now_ += 10;
    Restart();
    Put("game_over", result);
    EXPECT_EQ(Load(victim_)["money"], 800);
    EXPECT_EQ(Load(victim_)["trophy"], 38);
    EXPECT_EQ(Logs(victim_)[0].Serialize(),
              fmt::format("ID-1,FI-1,FL-1,SI-1,SL-1,TI-1,TL-1,PR91,CI{},TC12,MN200,AT{},RV1,ONRaider,OX0,OT0",
                          raider_.Id, kStart));
    EXPECT_FALSE(Logs(victim_)[1].IsOwned());

    Update(victim_, {{"money", 1100}, {"trophy", 50}}); // The victim's game knows nothing yet.
    EXPECT_EQ(Load(victim_)["money"], 900);
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-200"}, {"trophy", "int$-12"}}));
    EXPECT_EQ(Load(victim_)["money"], 900);
    Update(victim_, {{"money", 900}, {"trophy", 38}});
    EXPECT_EQ(Load(victim_)["money"], 900);
    EXPECT_EQ(Launch(victim_), json::object());
}

TEST_F(Raids, NeverTakeMoreThanTheVictimHas) {
    Put("game_over", Raid(raider_, victim_, 700, 40));
    Put("game_over", Raid(raider_, victim_, 2'147'483'647, 40));
    EXPECT_EQ(Load(victim_)["money"], 0);
    EXPECT_EQ(Load(victim_)["trophy"], 0);
    Put("game_over", Raid(raider_, victim_, 0, -5)); // A defence that held wins trophies.
    Update(victim_, {{"money", 300}});
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-300"}, {"trophy", "int$-45"}}));
}

TEST_F(Raids, FillTheLogNewestFirst) {
    for (int loot = 1; loot <= 17; ++loot) Put("game_over", Raid(raider_, victim_, loot, 0));
    EXPECT_EQ(Logs(victim_).front().MoneyChange, 17);
    EXPECT_EQ(Logs(victim_).back().MoneyChange, 3);
}

TEST_F(Raids, ByNobodyOrOnOneselfChangeNothing) {
    Put("game_over", Raid({"-"}, victim_, 200, 12));
    Put("game_over", Raid(victim_, victim_, 200, 12));
    EXPECT_EQ(Launch(victim_), json::object());
    EXPECT_FALSE(Logs(victim_)[0].IsOwned());
}

TEST_F(Raids, StayQueuedUntilTheUpdateThatAppliesThemNamesTheirBatch) {
    const std::string path = "later/" + victim_.Id;
    const auto fetch = [&] {
        const ApiReply reply = Send("GET", path);
        return std::pair(json::parse(json::parse(BodyOf(reply)).at("later_add").get<std::string>()),
                         reply.Headers.at("Later-Batch"));
    };
    const auto confirm = [&](int money, const std::string& batch) {
        return Send("PUT", "client_id/" + victim_.Id, json{{"money", money}}.dump(), {}, {{"later-applied", batch}});
    };
    Put("game_over", Raid(raider_, victim_, 200, 0));
    const auto [lost, first] = fetch();
    EXPECT_EQ(lost, (json{{"money", "int$-200"}}));
    Put("game_over", Raid(raider_, victim_, 7, 0));
    EXPECT_EQ(fetch().first, (json{{"money", "int$-207"}})) << "the reply was lost, and the fetch sent again";
    EXPECT_EQ(Load(victim_)["money"], 793);

    EXPECT_EQ(BodyOf(confirm(800, first)), "ok"); // The game applied the first reply.
    EXPECT_EQ(Load(victim_)["money"], 793);
    const auto [rest, second] = fetch();
    EXPECT_EQ(rest, (json{{"money", "int$-7"}}));
    Put("game_over", Raid(raider_, victim_, 5, 0));
    EXPECT_EQ(BodyOf(confirm(793, "2147483647")), "ok") << "only what was handed out goes";
    EXPECT_EQ(BodyOf(confirm(793, first)), "ok");
    EXPECT_EQ(Load(victim_)["money"], 788);
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-5"}}));
    EXPECT_EQ(Load(victim_)["money"], 788);
    EXPECT_EQ(Get(path), "none");
    EXPECT_EQ(Send("GET", path).Headers.at("Later-Batch"), "0");

    for (const char* batch : {"-1", "x", "1.5"}) EXPECT_EQ(confirm(0, batch).Status, HttpStatus::BadRequest) << batch;
    EXPECT_EQ(Load(victim_)["money"], 788);
}

TEST_F(Raids, CountOnceForARestoredOrRecoveredGame) {
    Put("game_over", Raid(raider_, victim_, 200, 0));
    EXPECT_EQ(json::parse(Get(RestorePath(victim_)))["money"], 1000);
    EXPECT_EQ(json::parse(BodyOf(Send("GET", "client_id/" + victim_.Id, "", {{"own", "1"}})))["money"], 1000);
    const std::string handedOut = Send("GET", "later/" + victim_.Id).Headers.at("Later-Batch");

    // That device is lost before it applies the changes; a restored one gets them, and a stale batch number from
    // before the restore drops nothing.
    EXPECT_EQ(json::parse(Get(RestorePath(victim_)))["money"], 1000);
    EXPECT_EQ(BodyOf(Send("PUT", "client_id/" + victim_.Id, "{}", {}, {{"later-applied", handedOut}})), "ok");
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-200"}}));
    EXPECT_EQ(json::parse(Get(RestorePath(victim_)))["money"], 800);
    EXPECT_EQ(Get("later/" + victim_.Id), "none");
}

TEST_F(Raids, FindAnyUnshieldedPlayerNearby) {
    const Account below = Register({{"trophy", 1990}});
    const Account level = Register({{"trophy", 2000}, {"shield_finish_time", now_}});
    const Account above = Register({{"trophy", 2100}});
    const Account shielded = Register({{"trophy", 2000}, {"shield_finish_time", now_ + 60}});
    EXPECT_EQ(Found("find_opp/2000/20"), (std::set{below.Id, level.Id, above.Id}));
    EXPECT_EQ(Get("find_opp/5000/20"), "none");

    now_ += 60;
    Update(below, {{"shield_finish_time", now_ + 1}});
    EXPECT_EQ(Found("find_opp/2000/20"), (std::set{shielded.Id, level.Id, above.Id}));
}

TEST_F(Raids, AreSpreadOverPlayersWithTheSameTrophies) {
    for (int i = 0; i < 12; ++i) Register({{"trophy", 2000}});
    EXPECT_GE(Found("find_opp/2000/1").size(), 10u);
}

} // namespace
} // namespace redoubt
