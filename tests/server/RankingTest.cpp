/*
 * Checks the board of trophies (kind 0), the board of weekly scores (kind 1) and the gold paid to
 * the week's best three. Scores arrive as raid reports or in a player's full update, and the
 * server counts an update only as far as that week's raids support it. Tests pass from week to
 * week by advancing now_; Launch then shows the prize that was queued for a player.
 */
#include "ApiFixture.h"
#include "server/api/Week.h"

namespace redoubt {
namespace {

class Ranking : public ApiFixture {
protected:
    // Element 0 holds the asker's own rank, and the best players follow from element 1.
    json Board(int kind, int count, const Account& player) {
        return json::parse(Get(fmt::format("leader_board/{}/{}/{}", kind, count, player.Id)));
    }

    /// A raid on a built-in base.
    void Score(const Account& player, int score) {
        // The result names the player's own id and no victim, so it needs no offer.
        Put("game_over", {{"_id", player.Id}, {"weekly_score", score}}, player);
    }
};

TEST_F(Ranking, ListsTheBestAndRanksTheRest) {
    const Account low = Register({{"trophy", 5}});
    const Account second = Register({{"name", "B, \"the\" é"}, {"trophy", 399}, {"xp", 7}});
    const Account first = Register({{"name", "A"}, {"trophy", 400}, {"xp", 9}});
    const Account tied = Register({{"trophy", 399}});
    // The comma is gone from the name, while its quotes and the accented letter remain. League 2
    // starts at 400 trophies or just below, as 399 is still league 1.
    EXPECT_EQ(Board(0, 2, low), json::parse(R"([{"myRank": 4}, {"name": "A", "score": 400, "xp": 9, "league": 2},
                                                {"name": "B \"the\" é", "score": 399, "xp": 7, "league": 1}])"));
    // With equal trophies, the account registered earlier ranks higher.
    EXPECT_EQ(Board(0, 2, tied)[0]["myRank"], 3);
    // An id that belongs to no player gets rank 0.
    EXPECT_EQ(Board(0, 2, {"-"})[0]["myRank"], 0);

    ReportRaid(low, first, 0, 30);
    // The lost trophies count at once, before the victim's game has fetched them: 400 - 30 = 370
    // puts it behind both players with 399.
    EXPECT_EQ(Board(0, 1, second)[0]["myRank"], 1);
    EXPECT_EQ(Board(0, 1, first)[0]["myRank"], 3);
    EXPECT_EQ(Board(0, 1, low)[0]["myRank"], 4);
}

TEST_F(Ranking, WeeksEndOnMondayAtMidnight) {
    constexpr std::int64_t kMonday = 1'799'625'600; // 2027-01-11
    now_ = kMonday - 1;
    // The second number is the end of the current week, the third counts weeks from Monday
    // 1970-01-05: 2975 * 604800 + 345600 = 1799625600.
    EXPECT_EQ(Get("static/weekInfo"), "0,1799625600,2975");
    now_ = kMonday;
    EXPECT_EQ(Get("static/weekInfo"), "0,1800230400,2976");
}

TEST_F(Ranking, TheWeeksBestThreeArePaidOnceEvenIfTheServerWasDown) {
    std::vector<Account> players;
    for (const int score : {10, 40, 30, 20, 0}) Score(players.emplace_back(Register()), score);
    // The rank and four players; a score of 0 isn't listed.
    EXPECT_EQ(Board(1, 100, players[2]).size(), 5u);
    EXPECT_EQ(Board(1, 1, players[2])[0]["myRank"], 2);
    EXPECT_EQ(Launch(players[1]), json::object());

    now_ += 3 * kSecondsPerWeek;
    Restart();
    EXPECT_EQ(Launch(players[1]), (json{{"gold", "int$300"}}));
    EXPECT_EQ(Launch(players[2]), (json{{"gold", "int$200"}}));
    EXPECT_EQ(Launch(players[3]), (json{{"gold", "int$100"}}));
    EXPECT_EQ(Launch(players[0]), json::object());
    // Another week without raids must not repeat the prizes.
    now_ += kSecondsPerWeek;
    EXPECT_EQ(Launch(players[1]), json::object());
}

TEST_F(Ranking, LastWeeksScoreDoesNotCarryOver) {
    const Account player = Register();
    Score(player, 40);
    now_ += kSecondsPerWeek;
    // The game still reports last week's total. It counts for nothing until the game has sent a 0,
    // so the 42 is ignored too, while the 45 after the reset counts.
    Update(player, {{"weekly_score", 40}}); // The full update at the next start.
    Score(player, 42);                      // A raid that ended as the week did.
    EXPECT_EQ(Board(1, 100, player), json::parse(R"([{"myRank": 0}])"));

    Update(player, {{"weekly_score", 0}});
    Score(player, 45);
    EXPECT_EQ(Board(1, 100, player)[1]["score"], 45);
}

TEST_F(Ranking, CountsAWeeklyScoreOnlyAsFarAsTheWeeksRaidsAllow) {
    const Account honest = Register();
    const Account boaster = Register();
    Score(honest, 40);
    // No raid stands behind this score, so it isn't listed at all.
    Update(boaster, {{"weekly_score", 2'147'483'647}});
    EXPECT_EQ(Board(1, 100, boaster),
              json::parse(R"([{"myRank": 0}, {"name": "", "score": 40, "xp": 0, "league": 0}])"));
    // One raid adds 50 at most, so the boaster ends at 50, behind the honest player's 40 + 50 =
    // 90.
    Score(boaster, 2'147'483'647);
    Score(honest, 90);
    EXPECT_EQ(Board(1, 1, boaster)[0]["myRank"], 2);
    EXPECT_EQ(Board(1, 2, boaster)[2]["score"], 50);

    now_ += kSecondsPerWeek; // Only the week's own raids count.
    Update(boaster, {{"weekly_score", 0}});
    Update(boaster, {{"weekly_score", 40}});
    EXPECT_EQ(Board(1, 100, boaster), json::parse(R"([{"myRank": 0}])"));
    EXPECT_EQ(Launch(honest), (json{{"gold", "int$300"}}));
    EXPECT_EQ(Launch(boaster), (json{{"gold", "int$200"}}));
}

} // namespace
} // namespace redoubt
