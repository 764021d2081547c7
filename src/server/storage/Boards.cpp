/*
 * Ranks players in memory and can take changes back. A `Board` holds each player twice, in a tree
 * ordered by place and in a hash map from player to points; the map supplies the points needed to
 * build the tree's key, so both must change together. `Boards` notes the previous state before
 * each change, and `UndoTo` replays those notes backwards.
 */
#include "server/storage/Boards.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace redoubt {

// Sorts with the tree's own ordering, so that the places are inserted in their final order.
Board::Board(std::vector<Listing> listings) {
    std::ranges::sort(listings, [](const Listing& a, const Listing& b) {
        return Better()({a.second.Points, a.first}, {b.second.Points, b.first});
    });
    players_.reserve(listings.size());
    for (const auto& [player, score] : listings) {
        order_.insert({Place{score.Points, player}, score.ShieldUntil});
        players_.emplace(player, score.Points);
    }
}

std::optional<Score> Board::Find(int player) const {
    const auto known = players_.find(player);
    if (known == players_.end()) return std::nullopt;
    // Relies on each player in `players_` having a place in `order_` with exactly these points.
    return Score{known->second, order_.find(Place{known->second, player})->second};
}

void Board::Set(int player, std::optional<Score> score) {
    const auto known = players_.find(player);
    if (known != players_.end()) {
        const int points = known->second;
        if (score && score->Points == points) {
            // The shield is not part of the key, so it can change in place. New points need the
            // old place erased and another inserted.
            order_.find(Place{points, player})->second = score->ShieldUntil;
            return;
        }
        order_.erase(Place{points, player});
        players_.erase(known);
    }
    if (!score) return;

    const auto place = order_.insert({Place{score->Points, player}, score->ShieldUntil}).first;
    try {
        players_.emplace(player, score->Points);
    } catch (...) {
        // Off the board, rather than half on it.
        order_.erase(place);
        throw;
    }
}

std::vector<int> Board::Best(int count) const {
    std::vector<int> best;
    // A size never equals a negative count under `std::cmp_not_equal`, so the loop then runs to
    // the end.
    for (auto place = order_.begin(); place != order_.end() && std::cmp_not_equal(best.size(), count); ++place)
        best.push_back(place->first.Player);
    return best;
}

int Board::Rank(int player) const {
    const auto known = players_.find(player);
    if (known == players_.end()) return 0;
    // No player's number is that small, so this place comes before all with the same points.
    const Place first{known->second, std::numeric_limits<int>::min()};
    // Equal scores share a rank: with 50, 40 and 40 points, both players with 40 are second.
    return static_cast<int>(order_.order_of_key(first)) + 1;
}

std::vector<int> Board::Around(int points, int start, int reach, int count, std::int64_t now) const {
    // Those with the same points are near enough whatever the reach.
    const std::int64_t worst = std::min<std::int64_t>(points, std::int64_t{points} - reach);
    // The sums are made in 64 bits, as points plus a large reach could overflow an `int`.
    const std::int64_t best = std::max<std::int64_t>(points, std::int64_t{points} + reach);
    std::vector<int> found;

    // A player exactly at (`points`, `start`) falls before this position, so the backward walk
    // finds them.
    const auto after = order_.upper_bound(Place{points, start});
    int taken = 0;
    for (auto place = after; place != order_.end() && taken != count && place->first.Points >= worst; ++place) {
        // Shielded players are passed over without using up the count. A shield that ends exactly
        // at `now` no longer protects.
        if (place->second > now) continue;
        found.push_back(place->first.Player);
        ++taken;
    }
    taken = 0;
    for (auto place = after; place != order_.begin() && taken != count;) {
        if ((--place)->first.Points > best) break;
        if (place->second > now) continue;
        found.push_back(place->first.Player);
        ++taken;
    }
    return found;
}

void Boards::SetTrophies(int player, std::optional<Score> score) {
    Set(false, player, score);
}

void Boards::SetWeekly(int player, std::optional<Score> score) {
    Set(true, player, score);
}

void Boards::Set(bool weekly, int player, std::optional<Score> score) {
    Board& board = weekly ? weekly_ : trophies_;
    std::optional<Score> before = board.Find(player);
    if (before == score) return;
    // Noted before the board changes: should `Set` throw, the note still leads back to the old
    // score.
    undo_.emplace_back(ScoreChange{weekly, player, before});
    board.Set(player, score);
}

void Boards::StartWeek(int week, Board board) {
    // Only this step can throw, and it comes before anything is changed. The swaps and moves after
    // it cannot fail.
    auto& change = std::get<WeekChange>(undo_.emplace_back(WeekChange{openWeek_, {}}));
    std::swap(change.Before, weekly_);
    weekly_ = std::move(board);
    openWeek_ = week;
}

void Boards::Reset(Board trophies, int openWeek, Board weekly) {
    trophies_ = std::move(trophies);
    weekly_ = std::move(weekly);
    openWeek_ = openWeek;
    undo_.clear();
}

void Boards::UndoTo(std::size_t mark) {
    // Newest first, because one player may have changed repeatedly: after 10, 20 and 30 points,
    // undoing gives 20, then 10. It calls `Board::Set` directly, so undoing notes no changes.
    for (; undo_.size() > mark; undo_.pop_back()) {
        if (auto* change = std::get_if<ScoreChange>(&undo_.back())) {
            (change->Weekly ? weekly_ : trophies_).Set(change->Player, change->Before);
        } else {
            auto& week = std::get<WeekChange>(undo_.back());
            std::swap(weekly_, week.Before);
            openWeek_ = week.Week;
        }
    }
}

} // namespace redoubt
