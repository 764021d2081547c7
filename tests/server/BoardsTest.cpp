#include "server/storage/Boards.h"

#include <gmock/gmock.h>

#include <limits>

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr std::int64_t kNow = 1000;

/// In board order: 9, (8), 7, 1, 2, (3), 4, 5, 6, with the shielded in brackets.
Board Sample() {
    return Board({{1, {100, 0}},
                  {2, {100, kNow}},
                  {3, {100, kNow + 1}},
                  {4, {100, 0}},
                  {5, {90, 0}},
                  {6, {80, 0}},
                  {7, {120, 0}},
                  {8, {130, kNow + 60}},
                  {9, {500, 0}}});
}

TEST(Board, FindsUnshieldedPlayersOnBothSidesOfAPlaceWithinReach) {
    struct Case {
        int Points, Start, Reach, Count;
        std::int64_t Now;
        std::vector<int> Found;
    };
    const Case cases[] = {
        {100, 2, 300, 1, kNow, {4, 2}},       // The start itself is on the better side; 3 is shielded.
        {100, 2, 300, 1, kNow + 1, {3, 2}},   // Its shield is over.
        {100, 0, 400, 2, kNow, {1, 2, 7, 9}}, // 8 is shielded.
        {100, 9, 15, 9, kNow, {5, 4, 2, 1}},  // 6 and 7 are out of reach.
        {100, 4, 0, 9, kNow, {4, 2, 1}},      // Equal points are always near enough.
        {100, 4, -5, 9, kNow, {4, 2, 1}},     // Even when the reach is less than nothing.
        {110, 0, 10, 9, kNow, {1, 2, 4, 7}},  // Between two scores.
        {100, 0, 300, 0, kNow, {}},           // No count, nobody.
        {100, 0, 1000, -1, kNow + 60, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, // A negative count is no limit.
        {1000, 0, 300, 5, kNow, {}},                                // Nobody that strong.
        {std::numeric_limits<int>::min(), 0, 300, 5, kNow, {}},     // Nor that weak, and no overflow.
    };
    const Board board = Sample();
    for (const Case& c : cases) {
        EXPECT_THAT(board.Around(c.Points, c.Start, c.Reach, c.Count, c.Now), UnorderedElementsAreArray(c.Found))
            << c.Points << " from " << c.Start << " within " << c.Reach << ", " << c.Count << " each way";
    }
}

TEST(Board, RanksEqualScoresAlikeAndListsTheOlderAccountFirst) {
    Board board = Sample();
    EXPECT_THAT(board.Best(5), ElementsAre(9, 8, 7, 1, 2));
    EXPECT_EQ(board.Best(-1).size(), 9u);
    EXPECT_EQ(board.Rank(9), 1);
    EXPECT_EQ(board.Rank(4), 4);
    EXPECT_EQ(board.Rank(6), 9);
    EXPECT_EQ(board.Rank(10), 0);

    board.Set(4, Score{130, 0});    // Level with 8, and older.
    board.Set(8, Score{130, kNow}); // Only the shield changes.
    board.Set(9, std::nullopt);
    EXPECT_THAT(board.Best(4), ElementsAre(4, 8, 7, 1));
    EXPECT_EQ(board.Rank(4), 1);
    EXPECT_EQ(board.Rank(1), 4);
    EXPECT_EQ(board.Rank(9), 0);
    EXPECT_EQ(board.Find(8), (Score{130, kNow}));
    EXPECT_EQ(board.size(), 8u);
}

TEST(Boards, TakeBackEachChangeAfterAMark) {
    Boards boards;
    boards.Reset(Sample(), 7, Sample());
    boards.SetTrophies(1, Score{90, 0});
    const std::size_t mark = boards.Changes();

    boards.SetTrophies(2, std::nullopt);
    boards.SetTrophies(2, Score{600, 0});
    boards.SetWeekly(5, Score{95, 0});
    boards.StartWeek(8, Board());
    boards.SetWeekly(5, Score{3, 0});
    boards.UndoTo(mark);
    EXPECT_EQ(boards.OpenWeek(), 7);
    EXPECT_EQ(boards.Trophies().Best(-1), (std::vector{9, 8, 7, 2, 3, 4, 1, 5, 6}));
    EXPECT_EQ(boards.Weekly().Best(-1), Sample().Best(-1));
    EXPECT_EQ(boards.Weekly().Find(5), (Score{90, 0}));

    boards.Forget();
    boards.UndoTo(0);
    EXPECT_EQ(boards.Trophies().Find(1), (Score{90, 0}));
}

} // namespace
} // namespace redoubt
