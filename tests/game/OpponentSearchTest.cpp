/*
 * Checks how the game picks an opponent, against a server whose replies each test scripts. A
 * search asks the server for a player's id and then for that player's record, and ends with either
 * that player or a built-in base in GameManager::Opponent. The tests follow what this costs, what
 * happens when an answer is unusable or absent, and how built-in bases scale with trophies.
 * Opponent is shared state that outlives a search, so several tests plant or clear a value first
 * to tell a new result from a leftover.
 */
#include <set>

#include "foundation/Funcs.h"
#include "game/ScriptedGameTest.h"
#include "platform/core/Format.h"

namespace redoubt {
namespace {

using namespace testing;

class OpponentSearchTest : public ScriptedGameTest {
protected:
    static constexpr int kSearches = 20;

    void SetUp() override {
        Launch().Start();
        On("/static/weekInfo", Reply("0,2000000000,0"));
        On("/find_opp/", Reply(kOtherId));
    }

    // Queues the search and runs the game until it settles. The result is a reference to the
    // shared Opponent, so the next search changes what an earlier caller holds.
    const GameClient& Search(ATTACK_MODE mode = ATTACK_MODE::Opponent) {
        PacketManager::MissionSearch4Opp(mode);
        game_->Settle();
        return GameManager::Opponent;
    }
    static int Towers(const GameClient& base) { return CommonDB::TowerCount(base, ClientTowerID::Rifle); }
};

TEST_F(OpponentSearchTest, ASearchIsPaidForAndFindsPlayersAndBuiltInBasesWithoutMixingThem) {
    GameClient other = Player();
    // Serves the region check in the loop, which tells something only while Regions.Count() is
    // below 99.
    other.region_id = 99;
    On("/client_id/b", Reply(RecordReply(other, kOtherId)));
    const std::vector<GameClient> builtIn = GameManager::EmbedClients;
    // Pays for exactly 20 searches, so the last update must bring the money to 0.
    Player().money = kSearches * Funcs::AttackCost(Player());

    int players = 0;
    for (int search = 0; search < kSearches; ++search) {
        const GameClient& opponent = Search();
        const bool isPlayer = opponent.client_id == kOtherId;
        players += isPlayer;
        // The two kinds differ in rifle towers, one against three, so a base mixed from both would
        // give the wrong count for its id.
        EXPECT_EQ(Towers(opponent), isPlayer ? 1 : 3);
        EXPECT_LE(opponent.region_id, CommonDB::Regions.Count());
    }
    EXPECT_THAT(players, AllOf(Gt(0), Lt(kSearches)));
    EXPECT_THAT(game_->Shown, AllOf(SizeIs(kSearches), Each("OpponentChosen")));
    EXPECT_EQ(Updates().back()->Body, R"({"money":0})");
    EXPECT_EQ(server_.Seen("weekInfo").size(), 1u);
    EXPECT_TRUE(GameManager::EmbedClients == builtIn);
}

TEST_F(OpponentSearchTest, WithoutAPlayerThatLoadsABuiltInBaseIsAttacked) {
    // Each pair is the answer to the search and the answer to the record request that may follow
    // it.
    const std::pair<const char*, Script> cases[] = {
        {"none", Reply(RecordReply(Player(), "none"))},
        {kOwnId, Reply(RecordReply(Player(), kOwnId))},
        {kOtherId, Reply("none")},
        {kOtherId, Reply("locked for cheating")},
        {kOtherId, Reply("", 500)},
        {kOtherId, Reply(R"({"_id":"bbb","towers_data":"Ix"})")},
    };
    for (const auto& [found, record] : cases) {
        On("/find_opp/", Reply(found));
        On("/client_id/", [&](Exchange& asked) { asked.Method == "GET" ? record(asked) : asked.Answer("ok"); });
        // The choice varies from search to search, so one built-in base could be chance; ten in a
        // row make it unlikely that the case was accepted.
        for (int search = 0; search < kSearches / 2; ++search) {
            GameManager::Opponent.client_id = "the previous opponent";
            EXPECT_EQ(Search().client_id, "") << found;
        }
    }
}

TEST_F(OpponentSearchTest, OnlyTheTutorialSearchIsFreeAndNeedsNoAnswer) {
    const int money = Player().money;
    EXPECT_EQ(Search(ATTACK_MODE::Tutorial).client_id, "Tutorial");
    On("/find_opp/", Reply("", 500));
    // Without this the second check could pass on the opponent left by the first tutorial search.
    GameManager::Opponent = {};
    EXPECT_EQ(Search(ATTACK_MODE::Tutorial).client_id, "Tutorial");
    EXPECT_EQ(Player().money, money);
    Search();
    EXPECT_THAT(game_->Shown, ElementsAre("OpponentChosen", "TutorialOpponentChosen", "OpponentChosen",
                                          "TutorialOpponentChosen", "NoConnection"));
}

TEST_F(OpponentSearchTest, ASearchThatGetsNoAnswerGivesItsCostBack) {
    const int money = Player().money;
    On("/find_opp/", Reply("", 500));
    GameManager::Opponent.client_id = "the previous opponent";
    EXPECT_EQ(Search().client_id, "the previous opponent");
    EXPECT_EQ(Player().money, money);
    EXPECT_EQ(Updates().back()->Body, Format(R"({{"money":{0}}})", money));
    EXPECT_THAT(game_->Shown, ElementsAre("NoConnection"));
}

TEST_F(OpponentSearchTest, BuiltInBasesSuitThePlayersTrophies) {
    struct Band {
        int Trophy;
        std::pair<int, int> Towers, Levels;
    };
    for (const Band& band : {Band{0, {3, 3}, {1, 5}}, Band{100, {3, 5}, {5, 10}}, Band{2700, {8, 11}, {50, 80}},
                             Band{4999, {10, 11}, {60, 100}}, Band{5000, {10, 11}, {80, 100}}}) {
        Player().trophy = band.Trophy;
        const float loot = CommonDB::Diffs[2].Evaluate(band.Trophy) / CommonDB::LootPercent;
        std::set<int> towers, levels;
        // The smallest and largest values must equal the band's ends exactly, so there have to be
        // enough rolls to meet both extremes.
        for (int roll = 0; roll < 100; ++roll) {
            PacketManager::AttackEmbedClient();
            const GameClient& base = GameManager::Opponent;
            towers.insert(Towers(base));
            for (int slot = 0; slot < Towers(base); ++slot) levels.insert(base.towers_data[slot].Level);
            // For a player with 100 trophies this allows bases from 55 to 144.
            EXPECT_THAT(base.trophy - band.Trophy, AllOf(Ge(-45), Le(44)));
            // With a loot of 50 the money may run from 148 to 505.
            EXPECT_THAT(base.money, AllOf(Ge(3 * loot - 2), Le(10 * loot + 5)));
        }
        EXPECT_EQ(std::pair(*towers.begin(), *towers.rbegin()), band.Towers) << band.Trophy;
        EXPECT_EQ(std::pair(*levels.begin(), *levels.rbegin()), band.Levels) << band.Trophy;
    }
}

} // namespace
} // namespace redoubt
