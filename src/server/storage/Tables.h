#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/storage/Boards.h"
#include "server/storage/PasswordKey.h"
#include "server/storage/Player.h"

namespace redoubt {

class Sqlite;
class SqlRows;

/// A row of a leaderboard.
struct Standing {
    int PlayerNumber = 0;
    int Score = 0;
    std::string Name;
    int Xp = 0;
    int Trophy = 0;

    bool operator==(const Standing&) const = default;
};

/// A reply as it was first given, for a request that is sent again.
struct KeptReply {
    int Status = 0;
    bool Json = false;
    std::string Headers; ///< As the API chose to write them.
    std::string Body;    ///< Likewise.
};

/// What a player's credential is checked against.
struct PlayerSecret {
    int Number = 0;
    std::string PasswordHash;
    int Guesses = 0; ///< Wrong passwords since `FirstGuessTime`.
    std::int64_t FirstGuessTime = 0;
};

/// Reads from what is committed, outside any transaction of `Tables`. Nothing for an unknown id.
std::optional<PlayerSecret> ReadPlayerSecret(Sqlite& sql, std::string_view id);

/// Whether the database's password hashes are keyed, which only a database without players may not know yet.
bool HasKeyedHashes(Sqlite& sql);

/// A player's record with the stored text that it was parsed from.
struct ParsedRecord {
    std::string Json;
    RecordMap Record;
};

/// The text of a player's record, read like `ReadPlayerSecret`. Nothing for an unknown id or number.
std::optional<std::string> ReadStoredRecord(Sqlite& sql, std::string_view id);
std::optional<std::string> ReadStoredRecord(Sqlite& sql, int number);

/// Whether a reply is kept under `lookup` since `since`, read like `ReadPlayerSecret`.
bool IsReplyKept(Sqlite& sql, std::string_view lookup, std::int64_t since);

/// The server's data, inside a transaction. Locked players are on no board and are nobody's opponent.
class Tables {
public:
    /// The board that ranks everybody by trophies. Each weekly competition has the board of its own number.
    static constexpr int kTrophyBoard = -1;

    explicit Tables(Sqlite& sql) : sql_(sql) {}

    /// Creates the tables of a new database or brings an older one up to date, refuses one that a later version wrote,
    /// and reads the boards. An older one's password hashes get keyed with `key`.
    void Prepare(const PasswordKey& key);
    /// Reads everything, which takes long in a big database. Throws `DamagedDatabase`.
    void Verify();

    /// Stores a new player, and gives it its number.
    void Add(Player& player);
    /// Also queues the player's new changes, and gives them their batch number.
    void Save(Player& player);
    std::optional<Player> PlayerById(std::string_view id);
    std::optional<Player> PlayerByNumber(int number);

    /// A record that another thread has parsed. Until the job ends, reading a player whose stored record is still that
    /// text takes it instead of parsing the text again.
    void Foresee(std::optional<ParsedRecord> record);

    /// Forgets the player's queued changes up to `batch`, of those that have been handed out.
    void DropLater(Player& player, std::int64_t batch);

    /// 0, which is nobody's number, for an unknown id.
    int NumberOf(std::string_view id);

    /// Numbers of the unshielded players next to `trophy`, in order: up to `count` on either side, and at most `reach`
    /// trophies away. `shuffle` is a random number that chooses among players with the same trophies.
    std::vector<int> Neighbours(int trophy, int reach, int count, std::int64_t now, std::uint32_t shuffle);
    /// "" for an unknown number.
    std::string IdOf(int number);

    /// Best first; of two equal scores, the older account.
    std::vector<Standing> Leaders(int board, int count);

    /// One more than the number of better scores; 0 for a player who is not on the board.
    int Rank(int board, int playerNumber);

    /// The competition whose prizes are still to be paid; 0 in a new database.
    int OpenWeek();

    /// Drops the boards of all earlier weeks.
    void SetOpenWeek(int week);

    /// False when a battle result with this digest has been noted before.
    bool NoteResult(std::string_view digest, std::int64_t now);
    void ForgetResultsBefore(std::int64_t time);

    /// The reply kept under `lookup` at `since` or later.
    std::optional<KeptReply> ReplyKeptUnder(std::string_view lookup, std::int64_t since);
    /// Replaces an older one.
    void KeepReply(std::string_view lookup, std::int64_t now, const KeptReply& reply);
    void ForgetRepliesBefore(std::int64_t time);
    /// Notes that the opponent search named the victim to the asker.
    void NoteOffer(std::string_view askerId, std::string_view victimId, std::int64_t now);
    /// Uses up the oldest offer of the victim to the asker made since `since`. False when there is none.
    bool TakeOffer(int asker, int victim, std::int64_t since);
    void ForgetOffersBefore(std::int64_t time);

private:
    friend class Store;

    /// Call at the start of each transaction. Reads the boards again if another connection has changed the database.
    void Refresh();
    /// The boards follow a rollback of the database to the moment when `BoardChanges` returned `mark`.
    std::size_t BoardChanges() const { return boards_.Changes(); }
    void UndoBoardChanges(std::size_t mark) noexcept;
    /// Call after a commit.
    void KeepBoardChanges() { boards_.Forget(); }

    /// What a leaderboard shows of a player besides the score.
    struct Shown {
        std::string Name;
        int Xp = 0;
        int Trophy = 0;
    };

    /// What `Add` and `Save` do besides writing the row.
    void Saved(Player& player, const std::string& name, int trophy, int shieldUntil);
    void KeyPasswordHashes(const PasswordKey& key);
    void ReadBoards();
    std::optional<Player> ReadPlayer(SqlRows& row);
    RecordMap ParseRecord(const std::string& json);
    void ReadLater(Player& player);
    const Board* BoardOf(int board) const;
    const Shown* ShownOf(int number); ///< Null for an unknown number.

    Sqlite& sql_;
    Boards boards_;
    /// Of players that a leaderboard has listed lately, as their rows hold it now. `Save` keeps each up to date, and
    /// a rollback forgets them all, since it may take back a save.
    std::unordered_map<int, Shown> shown_;
    std::vector<ParsedRecord> foreseen_; ///< For the job that runs; `Store` empties it after each.
    bool prepared_ = false;
    bool boardsStale_ = true;
    std::int64_t dataVersion_ = 0;
    int latestWeek_ = 0; ///< No player's week is later.
};

} // namespace redoubt
