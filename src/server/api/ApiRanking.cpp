/*
 * Answers the leaderboard and week queries, and closes a competition week once the clock has
 * passed it. `LeaderBoard` does the closing in the same transaction as its own reads, so prizes
 * are queued and the new week is open before it picks the board. The reply's text is put together
 * after the transaction, from the copied standings and rank.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/api/Api.h"
#include "server/api/Refusal.h"
#include "server/api/Week.h"

namespace redoubt {
namespace {

constexpr int kOverallBoard = 0;
constexpr int kWeeklyBoard = 1;
constexpr int kMaxLeaders = 100;

/// One week follows another without a break, so the server never reports any other condition.
constexpr int kCompetitionRunning = 0;

/// A player who is listed has the number of that row, also when others have the same score.
int RankOf(Tables& tables, int board, const std::vector<Standing>& leaders, std::string_view id) {
    const int number = tables.NumberOf(id);
    const auto row = std::ranges::find(leaders, number, &Standing::PlayerNumber);
    if (row != leaders.end()) return static_cast<int>(row - leaders.begin()) + 1;
    const int rank = tables.Rank(board, number);
    // Rank 0 is passed on as it is. Any other is moved below the listed rows: with 100 leaders and
    // a tie that gives rank 98, the answer is 101.
    return rank == 0 ? 0 : std::max(rank, static_cast<int>(leaders.size()) + 1);
}

} // namespace

ApiReply Api::LeaderBoard(const Call& call) {
    const int kind = call.IntArgument(0);
    if (kind != kOverallBoard && kind != kWeeklyBoard) throw Refusal("no such leaderboard", HttpStatus::NotFound);
    // Brought into range rather than refused: 500 becomes 100, and -1 becomes 0.
    const int count = std::clamp(call.IntArgument(1), 0, kMaxLeaders);

    std::vector<Standing> leaders;
    int rank = 0;
    store_.Transact([&](Tables& tables) {
        CloseEndedWeek(tables, call.Now);
        const int board = kind == kWeeklyBoard ? tables.OpenWeek() : Tables::kTrophyBoard;
        leaders = tables.Leaders(board, count);
        rank = RankOf(tables, board, leaders, call.Arguments[2]);
    });

    // The first element holds the rank, and each leader brings its own leading comma, so the array
    // is well formed without leaders too. `dump` adds the quotes and escapes to a name.
    std::string reply = fmt::format(R"([{{"myRank":{}}})", rank);
    for (const Standing& leader : leaders) {
        reply += fmt::format(R"(,{{"name":{},"score":{},"xp":{},"league":{}}})", nlohmann::json(leader.Name).dump(),
                             leader.Score, leader.Xp, content_.LeagueOf(leader.Trophy));
    }
    return JsonReply(reply + ']');
}

ApiReply Api::WeekInfo(const Call& call) {
    return Transact(call, [](Tables& tables) -> ApiReply {
        const int week = tables.OpenWeek();
        return {fmt::format("{},{},{}", kCompetitionRunning, EndOfWeek(week), week)};
    });
}

void Api::CloseEndedWeek(Tables& tables, std::int64_t now) const {
    const int openWeek = tables.OpenWeek();
    // Keeps prizes from being queued twice: once the open week has moved up, later calls in that
    // week end here.
    if (WeekAt(now) <= openWeek) return;

    // Asks for as many leaders as there are prizes, so that `place` is also the index of the
    // prize.
    const std::vector<Standing> winners = tables.Leaders(openWeek, static_cast<int>(content_.WeekPrizes.size()));
    for (std::size_t place = 0; place < winners.size(); ++place) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a leader is a stored player, and value() checks.
        Player winner = tables.PlayerByNumber(winners[place].PlayerNumber).value();
        winner.QueueChange(Counter::Gold, content_.WeekPrizes.at(place));
        tables.Save(winner);
    }
    // Goes straight to the current week. If week 7 is open and the clock is in week 10, week 7
    // gets its prizes and week 10 opens.
    tables.SetOpenWeek(WeekAt(now));
}

} // namespace redoubt
