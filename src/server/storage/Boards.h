#pragma once

#include <cstddef>
#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace redoubt {

/// A player's place on a board.
struct Score {
    int Points = 0;
    std::int64_t ShieldUntil = 0; ///< Until then, nobody may raid the player.

    bool operator==(const Score&) const = default;
};

/// One leaderboard: best first, and of two equal scores, the older account, which has the smaller number.
class Board {
public:
    /// A player's number and score.
    using Listing = std::pair<int, Score>;

    Board() = default;
    /// Quicker than setting each in turn. Each player may be listed once.
    explicit Board(std::vector<Listing> listings);
    Board(const Board&) = default;
    Board& operator=(const Board&) = default;
    /// The tree has no moves of its own, and a copy of a whole board takes long.
    Board(Board&& other) noexcept { swap(other); }
    Board& operator=(Board&& other) noexcept {
        swap(other);
        return *this;
    }
    void swap(Board& other) noexcept {
        order_.swap(other.order_);
        players_.swap(other.players_);
    }

    std::optional<Score> Find(int player) const;

    /// Takes the player off the board for nothing.
    void Set(int player, std::optional<Score> score);

    /// Numbers of the first `count`, or of all when `count` is negative.
    std::vector<int> Best(int count) const;

    /// One more than the number of better scores; 0 for a player who is not on the board.
    int Rank(int player) const;

    /// Numbers of the unshielded players next to the place (`points`, `start`): up to `count` of those after it and
    /// no more than `reach` points worse, and up to `count` of those at it or before it and no more than `reach` points
    /// better. A negative `count` is no limit.
    std::vector<int> Around(int points, int start, int reach, int count, std::int64_t now) const;

    std::size_t size() const { return players_.size(); }

private:
    struct Place {
        int Points = 0;
        int Player = 0;
    };
    struct Better {
        bool operator()(const Place& a, const Place& b) const {
            return a.Points != b.Points ? a.Points > b.Points : a.Player < b.Player;
        }
    };

    /// To the end of the shield. Each node knows the size of its subtree, so that a rank takes a logarithmic time.
    using Order = __gnu_pbds::tree<Place, std::int64_t, Better, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;

    Order order_;
    std::unordered_map<int, int> players_; ///< To the points.
};

/// The boards that the players' rows imply, kept in memory so that a change of score writes nothing but the row. Every
/// change is noted until `Forget`, so that the boards can follow a rollback of the database.
class Boards {
public:
    /// The board that ranks everybody by trophies, and the board of the week whose prizes are still to be paid.
    const Board& Trophies() const { return trophies_; }
    const Board& Weekly() const { return weekly_; }
    int OpenWeek() const { return openWeek_; }

    void SetTrophies(int player, std::optional<Score> score);
    void SetWeekly(int player, std::optional<Score> score);
    /// Replaces the weekly board with that of another week.
    void StartWeek(int week, Board board);

    /// Replaces everything, and forgets all changes.
    void Reset(Board trophies, int openWeek, Board weekly);

    /// Changes are counted from 0, where `Forget` was last called.
    std::size_t Changes() const { return undo_.size(); }
    /// Takes back the changes from number `mark` on.
    void UndoTo(std::size_t mark);
    void Forget() { undo_.clear(); }

private:
    struct ScoreChange {
        bool Weekly = false;
        int Player = 0;
        std::optional<Score> Before;
    };
    struct WeekChange {
        int Week = 0;
        Board Before;
    };

    void Set(bool weekly, int player, std::optional<Score> score);

    Board trophies_;
    Board weekly_;
    int openWeek_ = 0;
    std::vector<std::variant<ScoreChange, WeekChange>> undo_;
};

} // namespace redoubt
