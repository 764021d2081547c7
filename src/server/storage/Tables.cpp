/*
 * Turns rows of the database into players, boards, replies and offers, and back again, inside the
 * transactions of the store's thread. `Prepare` brings the schema up to date step by step and
 * loads the leaderboards; after it, `Refresh` reloads them at the start of a transaction when they
 * may be out of date. `Add` and `Save` write a whole row and end in `Saved`, which stores new
 * queued changes and keeps `boards_` and `shown_` in step with the rows. A rollback in SQL must
 * therefore be matched in memory by `UndoBoardChanges`.
 */
#include "server/storage/Tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "foundation/record/RecordError.h"
#include "platform/core/Text.h"
#include "server/storage/Sqlite.h"

namespace redoubt {
namespace {

// Raising this takes a new step in `Prepare` that also writes the new `user_version`, while
// `kKeyedVersion` stays as it is, since it marks when the hashes became keyed.
constexpr int kSchemaVersion = 4;
/// The first whose password hashes are all keyed.
constexpr int kKeyedVersion = 4;
constexpr int kMaxListedNameLength = 40;
/// Several times the longest list that the boards give, so that the leaders are always among them.
constexpr std::size_t kMaxShown = 4096;

// The leaderboards are kept in memory, and read from the players' rows at the start.
constexpr const char* kSchema = R"(
    CREATE TABLE players (
        number INTEGER PRIMARY KEY,
        id TEXT NOT NULL UNIQUE,
        name, xp, trophy, -- copies from the record, for the leaderboards
        password_hash, locked, later_money, later_trophy, later_gold, later_invitations, later_support,
        last_later_reply, last_later_time, invitations_paid, guesses, first_guess_time, week, weekly_score, record,
        shield_until); -- a copy too, and last because the first version had none

    CREATE TABLE results (digest TEXT PRIMARY KEY, time INTEGER) WITHOUT ROWID;
    CREATE INDEX results_by_time ON results (time);

    CREATE TABLE competition (open_week INTEGER);
    INSERT INTO competition VALUES (0);
)";

/// The second version, which new databases start from too, held one sum of each counter's queued changes, and moved
/// them into the record when they were fetched. Now each change waits in `later` until the game says it has applied
/// it. Replies to requests that may come again wait in `replies`, under a digest of their idempotency key. Each
/// player's weekly score counts only as far as its raids allow, and `offers` knows who found whom.
constexpr const char* kFromSecondVersion = R"(
    CREATE TABLE later (
        seq INTEGER PRIMARY KEY AUTOINCREMENT, -- never used twice, so that a stale batch number drops nothing new
        player INTEGER NOT NULL, money INTEGER NOT NULL, trophy INTEGER NOT NULL, gold INTEGER NOT NULL,
        invitations INTEGER NOT NULL, support TEXT NOT NULL);
    CREATE INDEX later_by_player ON later (player, seq);
    INSERT INTO later (player, money, trophy, gold, invitations, support)
        SELECT number, ifnull(later_money, 0), ifnull(later_trophy, 0), ifnull(later_gold, 0),
               ifnull(later_invitations, 0), ifnull(later_support, '')
        FROM players
        WHERE ifnull(later_money, 0) <> 0 OR ifnull(later_trophy, 0) <> 0 OR ifnull(later_gold, 0) <> 0
              OR ifnull(later_invitations, 0) <> 0 OR ifnull(later_support, '') <> '';
    ALTER TABLE players DROP COLUMN later_money;
    ALTER TABLE players DROP COLUMN later_trophy;
    ALTER TABLE players DROP COLUMN later_gold;
    ALTER TABLE players DROP COLUMN later_invitations;
    ALTER TABLE players DROP COLUMN later_support;
    ALTER TABLE players DROP COLUMN last_later_reply;
    ALTER TABLE players DROP COLUMN last_later_time;
    ALTER TABLE players ADD COLUMN later_handed_out INTEGER NOT NULL DEFAULT 0;

    CREATE TABLE replies (
        lookup TEXT PRIMARY KEY, time INTEGER NOT NULL, status INTEGER NOT NULL, json INTEGER NOT NULL,
        headers TEXT NOT NULL, body TEXT NOT NULL) WITHOUT ROWID;
    CREATE INDEX replies_by_time ON replies (time);

    ALTER TABLE players ADD COLUMN redeemed_invitation;
    ALTER TABLE players ADD COLUMN allowance_week;
    ALTER TABLE players ADD COLUMN weekly_allowance;
    -- The scores noted before stand as they were.
    UPDATE players SET redeemed_invitation = 0, allowance_week = week, weekly_allowance = weekly_score;

    CREATE TABLE offers (asker INTEGER, victim INTEGER, time INTEGER); -- opponents that find_opp named
    CREATE INDEX offers_by_pair ON offers (asker, victim, time);
    CREATE INDEX offers_by_time ON offers (time);

    PRAGMA user_version = 3;
)";

/// `Player::CountedWeeklyScore` of a row.
constexpr const char* kCountedWeeklyScore =
    "min(weekly_score, CASE WHEN allowance_week = week THEN weekly_allowance ELSE 0 END)";

/// The first version kept the leaderboards in tables of their own, which took most of the pages that a raid wrote.
constexpr const char* kFromFirstVersion = R"(
    ALTER TABLE players ADD COLUMN shield_until;
    UPDATE players SET shield_until = ifnull(
        (SELECT shield_until FROM scores WHERE board = -1 AND player = number),
        -- A locked player was on no board.
        CASE WHEN NOT json_valid(record) THEN 0
             WHEN json_type(record, '$.shield_finish_time') = 'integer' THEN json_extract(record, '$.shield_finish_time')
             ELSE 0 END);
    DROP TABLE scores; -- with its index and triggers
    DROP TABLE score_counts;
    PRAGMA user_version = 2;
)";

std::optional<Score> OnTrophyBoard(bool locked, int trophy, std::int64_t shieldUntil) {
    if (locked) return std::nullopt;
    return Score{trophy, shieldUntil};
}

// Only a positive score of the open week is listed. `ReadBoards`, `SetOpenWeek` and `Saved` all
// decide through this, so a board built from the rows and one kept up by saves agree.
std::optional<Score> OnWeeklyBoard(bool locked, int week, int score, int openWeek) {
    if (locked || week != openWeek || score <= 0) return std::nullopt;
    return Score{score};
}

} // namespace

std::optional<PlayerSecret> ReadPlayerSecret(Sqlite& sql, std::string_view id) {
    SqlRows row = sql.Query("SELECT number, password_hash, guesses, first_guess_time FROM players WHERE id = ?", id);
    if (!row.Next()) return std::nullopt;
    PlayerSecret secret;
    secret.Number = row.Int();
    secret.PasswordHash = row.Text();
    secret.Guesses = row.Int();
    secret.FirstGuessTime = row.Int64();
    return secret;
}

bool HasKeyedHashes(Sqlite& sql) {
    return sql.Scalar("PRAGMA user_version") >= kKeyedVersion;
}

void Tables::Prepare(const PasswordKey& key) {
    const std::int64_t version = sql_.Scalar("PRAGMA user_version");
    if (version > kSchemaVersion) throw std::runtime_error("the server's database was written by a later version");
    // A new database gets the second version's tables and then the same later steps as an old one.
    // Version 0 runs the schema, the third version's changes and the keying; version 1 runs its
    // own upgrade in place of the schema; version 2 starts at the third version's changes; and
    // version 3 needs only the keying.
    if (version == 0) sql_.RunScript(kSchema);
    if (version == 1) sql_.RunScript(kFromFirstVersion);
    if (version < 3) sql_.RunScript(kFromSecondVersion);
    if (version < kKeyedVersion) {
        KeyPasswordHashes(key);
    } else {
        SqlRows check = sql_.Query("SELECT digest FROM password_key");
        key.ExpectCheck(check.Next() ? check.Text() : "");
    }
    prepared_ = true;
    ReadBoards();
}

/// The third version kept each password's plain salted hash. A MAC of that needs no password, so every account keeps
/// its own. The database keeps the key's check too.
void Tables::KeyPasswordHashes(const PasswordKey& key) {
    std::vector<std::pair<int, std::string>> hashes;
    for (SqlRows rows = sql_.Query("SELECT number, password_hash FROM players WHERE ifnull(password_hash, '') <> ''");
         rows.Next();) {
        const int number = rows.Int();
        hashes.emplace_back(number, key.Keyed(rows.Text()));
    }
    for (const auto& [number, hash] : hashes)
        sql_.Run("UPDATE players SET password_hash = ? WHERE number = ?", hash, number);
    sql_.RunScript("CREATE TABLE password_key (digest TEXT NOT NULL)");
    sql_.Run("INSERT INTO password_key VALUES (?)", key.Check());
    sql_.Run(fmt::format("PRAGMA user_version = {}", kKeyedVersion));
}

void Tables::Refresh() {
    // Only commits by other connections change this number.
    const std::int64_t version = sql_.Scalar("PRAGMA data_version");
    // Kept as a flag, since `dataVersion_` is already the new one if `ReadBoards` throws, and the
    // next transaction must still try again.
    if (version != dataVersion_) boardsStale_ = true;
    dataVersion_ = version;
    if (boardsStale_ && prepared_) ReadBoards();
}

// Called from the handlers of failed work, so it must not throw itself: an undo that fails only
// marks the boards as stale.
void Tables::UndoBoardChanges(std::size_t mark) noexcept {
    shown_.clear();
    try {
        boards_.UndoTo(mark);
    } catch (const std::exception&) {
        boardsStale_ = true; // Read again at the start of the next transaction.
    }
}

// Builds both boards in one pass over the players. The new lists are complete before `boards_` is
// replaced, and the flag is cleared last, so a failure while reading leaves it as it was.
void Tables::ReadBoards() {
    const int openWeek = OpenWeek();
    std::vector<Board::Listing> trophies;
    std::vector<Board::Listing> weekly;
    int latestWeek = 0;
    for (SqlRows rows = sql_.Query(
             fmt::format("SELECT number, locked, trophy, shield_until, week, {} FROM players", kCountedWeeklyScore));
         rows.Next();) {
        const int number = rows.Int();
        const bool locked = rows.Int() != 0;
        const int trophy = rows.Int();
        const std::int64_t shieldUntil = rows.Int64();
        const int week = rows.Int();
        const int weeklyScore = rows.Int();
        if (const auto score = OnTrophyBoard(locked, trophy, shieldUntil)) trophies.emplace_back(number, *score);
        if (const auto score = OnWeeklyBoard(locked, week, weeklyScore, openWeek)) weekly.emplace_back(number, *score);
        latestWeek = std::max(latestWeek, week);
    }
    boards_.Reset(Board(std::move(trophies)), openWeek, Board(std::move(weekly)));
    shown_.clear();
    latestWeek_ = latestWeek;
    boardsStale_ = false;
}

// A board is named either by `kTrophyBoard` or by the number of its week. A week that is not open
// has no board, which `Leaders` turns into an empty list and `Rank` into 0.
const Board* Tables::BoardOf(int board) const {
    if (board == kTrophyBoard) return &boards_.Trophies();
    return board == boards_.OpenWeek() ? &boards_.Weekly() : nullptr;
}

void Tables::Verify() {
    SqlRows verdict = sql_.Query("PRAGMA integrity_check(1)");
    if (const std::string text = verdict.Next() ? verdict.Text() : ""; text != "ok") throw DamagedDatabase(text);
    try {
        // SQLite knows nothing of what a record's text means, so each one is parsed as well, and
        // the first that fails is reported as damage.
        for (SqlRows rows = sql_.Query("SELECT record FROM players"); rows.Next();) RecordMap::FromJson(rows.Text());
    } catch (const RecordError& error) {
        throw DamagedDatabase(error.what());
    }
}

namespace {

/// The columns that `Tables::Save` writes, in the order of `SavedValues`.
constexpr std::string_view kSavedColumns = R"(name, xp, trophy, shield_until, password_hash, locked, later_handed_out,
    invitations_paid, guesses, first_guess_time, week, weekly_score, record, redeemed_invitation, allowance_week,
    weekly_allowance)";
// One for each of the sixteen values. A new column needs its place in `kSavedColumns`, here and in
// `SavedValues`, and in `kPlayerColumns` and `ReadPlayer` at matching positions if it is to be
// read back.
constexpr std::string_view kSavedParameters = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
// Positions in the tuple of `SavedValues`, which must follow when a column is put in front of
// them.
constexpr std::size_t kNameColumn = 0;
constexpr std::size_t kTrophyColumn = 2;
constexpr std::size_t kShieldColumn = 3;

// The trophy column holds the count with queued changes, while the record's text keeps the
// player's own: with 200 in the record and -30 waiting, the column gets 170 and the JSON 200. The
// tuple refers to the player's password hash without copying it, so it must not outlive the
// player.
auto SavedValues(const Player& player) {
    // The ranking screen splits its rows at commas.
    return std::tuple(Utf8Prefix(RemoveCharacters(player.Text("name"), ",\n"), kMaxListedNameLength), player.Int("xp"),
                      player.Current(Counter::Trophy), player.Int("shield_finish_time"),
                      std::string_view(player.PasswordHash), player.Locked, player.LaterHandedOut,
                      player.InvitationsPaid, player.Guesses, player.FirstGuessTime, player.Week, player.WeeklyScore,
                      player.Record.ToJson(), player.RedeemedInvitation, player.AllowanceWeek, player.WeeklyAllowance);
}

} // namespace

void Tables::Add(Player& player) {
    // The whole row in one statement, where a bare row and then an update took two.
    static const std::string kInsert =
        fmt::format("INSERT INTO players (id, {}) VALUES (?, {}) RETURNING number", kSavedColumns, kSavedParameters);
    const auto values = SavedValues(player);
    // SQLite makes the whole change on the first step, so it is enough that `Scalar` reads one
    // row. The number is set here because `Saved` needs it for the queued changes and the boards.
    // An id that is already there breaks the UNIQUE rule and throws.
    std::apply(
        [&](const auto&... value) { player.Number = static_cast<int>(sql_.Scalar(kInsert, player.Id, value...)); },
        values);
    Saved(player, std::get<kNameColumn>(values), std::get<kTrophyColumn>(values), std::get<kShieldColumn>(values));
}

void Tables::Save(Player& player) {
    static const std::string kUpdate =
        fmt::format("UPDATE players SET ({}) = ({}) WHERE number = ?", kSavedColumns, kSavedParameters);
    const auto values = SavedValues(player);
    std::apply([&](const auto&... value) { sql_.Run(kUpdate, value..., player.Number); }, values);
    Saved(player, std::get<kNameColumn>(values), std::get<kTrophyColumn>(values), std::get<kShieldColumn>(values));
}

void Tables::Saved(Player& player, const std::string& name, int trophy, int shieldUntil) {
    // The changes since the player was read become one row, and clearing them keeps a second save
    // of the same object from queueing them twice. `Later` already includes them.
    if (const LaterQueue& change = player.NewLater; !change.IsEmpty()) {
        player.LaterBatch = sql_.Scalar("INSERT INTO later VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING seq",
                                        player.Number, change[Counter::Money], change[Counter::Trophy],
                                        change[Counter::Gold], change[Counter::Invitations], change.SupportAnswer);
        player.NewLater = {};
    }

    if (const auto shown = shown_.find(player.Number); shown != shown_.end())
        shown->second = {name, player.Int("xp"), trophy};
    boards_.SetTrophies(player.Number, OnTrophyBoard(player.Locked, trophy, shieldUntil));
    // The allowance caps the score just as `kCountedWeeklyScore` does in SQL, and the two must
    // stay alike: 500 points with 300 allowed are listed as 300.
    boards_.SetWeekly(player.Number,
                      OnWeeklyBoard(player.Locked, player.Week, player.CountedWeeklyScore(), boards_.OpenWeek()));
    // Not taken back by a rollback. Too high a value only costs `SetOpenWeek` a query, while too
    // low a one would lose scores.
    latestWeek_ = std::max(latestWeek_, player.Week);
}

namespace {

/// What `Tables::ReadPlayer` reads, from one row of the players.
constexpr std::string_view kPlayerColumns = R"(number, id, password_hash, locked, later_handed_out, invitations_paid,
    guesses, first_guess_time, week, weekly_score, record, redeemed_invitation, allowance_week, weekly_allowance)";

std::string SelectPlayerBy(std::string_view column) {
    return fmt::format("SELECT {} FROM players WHERE {} = ?", kPlayerColumns, column);
}

std::optional<std::string> FirstText(SqlRows row) {
    if (!row.Next()) return std::nullopt;
    return row.Text();
}

} // namespace

std::optional<std::string> ReadStoredRecord(Sqlite& sql, std::string_view id) {
    return FirstText(sql.Query("SELECT record FROM players WHERE id = ?", id));
}

std::optional<std::string> ReadStoredRecord(Sqlite& sql, int number) {
    return FirstText(sql.Query("SELECT record FROM players WHERE number = ?", number));
}

std::optional<Player> Tables::PlayerById(std::string_view id) {
    static const std::string kSelect = SelectPlayerBy("id");
    SqlRows row = sql_.Query(kSelect, id);
    return ReadPlayer(row);
}

int Tables::NumberOf(std::string_view id) {
    return static_cast<int>(sql_.Scalar("SELECT number FROM players WHERE id = ?", id));
}

std::optional<Player> Tables::PlayerByNumber(int number) {
    static const std::string kSelect = SelectPlayerBy("number");
    SqlRows row = sql_.Query(kSelect, number);
    return ReadPlayer(row);
}

// Each call reads the next column, so these lines must keep the order of `kPlayerColumns`.
std::optional<Player> Tables::ReadPlayer(SqlRows& row) {
    if (!row.Next()) return std::nullopt;
    Player player;
    player.Number = row.Int();
    player.Id = row.Text();
    player.PasswordHash = row.Text();
    player.Locked = row.Int() != 0;
    player.LaterHandedOut = row.Int64();
    player.InvitationsPaid = row.Int();
    player.Guesses = row.Int();
    player.FirstGuessTime = row.Int64();
    player.Week = row.Int();
    player.WeeklyScore = row.Int();
    player.Record = ParseRecord(row.Text());
    player.RedeemedInvitation = row.Int() != 0;
    player.AllowanceWeek = row.Int();
    player.WeeklyAllowance = row.Int();
    ReadLater(player);
    return player;
}

void Tables::Foresee(std::optional<ParsedRecord> record) {
    if (record) foreseen_.push_back(std::move(*record));
}

RecordMap Tables::ParseRecord(const std::string& json) {
    // The same text gives the same record, whoever's it was.
    const auto known = std::ranges::find(foreseen_, json, &ParsedRecord::Json);
    // If the row changed after the record was read ahead, its text no longer matches and is parsed
    // here.
    if (known == foreseen_.end()) return RecordMap::FromJson(json);
    RecordMap record = std::move(known->Record);
    foreseen_.erase(known);
    return record;
}

// Adds up the waiting rows: 50 money in batch 8 and -20 in batch 9 give 30 in `Later` and 9 in
// `LaterBatch`. Empty support texts become NULL, which `group_concat` skips, so they leave no
// blank lines.
void Tables::ReadLater(Player& player) {
    SqlRows sums = sql_.Query(R"(SELECT ifnull(sum(money), 0), ifnull(sum(trophy), 0), ifnull(sum(gold), 0),
                                        ifnull(sum(invitations), 0), ifnull(max(seq), 0),
                                        ifnull(group_concat(nullif(support, ''), char(10)), '')
                                 FROM later WHERE player = ?)",
                              player.Number);
    // An aggregate without GROUP BY gives one row even when nothing matches, and the `ifnull`
    // calls make that zeros and an empty text.
    sums.Next();
    for (const Counter counter : kCounters) player.Later[counter] = sums.Int64();
    player.LaterBatch = sums.Int64();
    player.Later.SupportAnswer = sums.Text();
}

// Rereads `Later` from the table, so it belongs before any `QueueChange` on this player that is
// not saved yet; otherwise `Later` would lack that change while `NewLater` still holds it.
void Tables::DropLater(Player& player, std::int64_t batch) {
    // No more can be confirmed than was handed out: with 5 handed out, a batch of 9 deletes up to
    // 5 and leaves 6 and later waiting. After a restore the 0 deletes nothing.
    sql_.Run("DELETE FROM later WHERE player = ? AND seq <= ?", player.Number, std::min(batch, player.LaterHandedOut));
    ReadLater(player);
}

std::vector<int> Tables::Neighbours(int trophy, int reach, int count, std::int64_t now, std::uint32_t shuffle) {
    // Gives a start from 0 to the highest number: with 9 as the highest, a shuffle of 23 starts at
    // 3. Without players the maximum is NULL, which reads as 0, and the added 1 keeps the division
    // from being by zero.
    const auto start = static_cast<int>(shuffle % (sql_.Scalar("SELECT max(number) FROM players") + 1));
    std::vector<int> numbers = boards_.Trophies().Around(trophy, start, reach, count, now);
    std::ranges::sort(numbers);
    return numbers;
}

std::string Tables::IdOf(int number) {
    SqlRows row = sql_.Query("SELECT id FROM players WHERE number = ?", number);
    return row.Next() ? row.Text() : "";
}

std::vector<Standing> Tables::Leaders(int board, int count) {
    const Board* listed = BoardOf(board);
    if (!listed) return {};
    std::vector<Standing> leaders;
    for (const int number : listed->Best(count)) {
        // The pointer is good only until the next `ShownOf`, which may empty the cache, so the
        // fields are copied before the loop goes on.
        const Shown* shown = ShownOf(number);
        if (!shown) continue;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the board has just named the player.
        leaders.push_back({number, listed->Find(number)->Points, shown->Name, shown->Xp, shown->Trophy});
    }
    return leaders;
}

const Tables::Shown* Tables::ShownOf(int number) {
    if (const auto known = shown_.find(number); known != shown_.end()) return &known->second;
    SqlRows row = sql_.Query("SELECT name, xp, trophy FROM players WHERE number = ?", number);
    if (!row.Next()) return nullptr;
    if (shown_.size() >= kMaxShown) shown_.clear();
    Shown shown;
    shown.Name = row.Text();
    shown.Xp = row.Int();
    shown.Trophy = row.Int();
    return &shown_.emplace(number, std::move(shown)).first->second;
}

int Tables::Rank(int board, int playerNumber) {
    const Board* listed = BoardOf(board);
    return listed ? listed->Rank(playerNumber) : 0;
}

int Tables::OpenWeek() {
    return static_cast<int>(sql_.Scalar("SELECT open_week FROM competition"));
}

void Tables::SetOpenWeek(int week) {
    sql_.Run("UPDATE competition SET open_week = ?", week);
    std::vector<Board::Listing> weekly;
    // No row holds a later week than `latestWeek_`, so with 12 as the latest, opening 13 starts an
    // empty board without a query, while opening 12 reads its rows.
    if (week <= latestWeek_) { // Scores for that week may have been noted already.
        for (SqlRows rows = sql_.Query(
                 fmt::format("SELECT number, locked, {} FROM players WHERE week = ?", kCountedWeeklyScore), week);
             rows.Next();) {
            const int number = rows.Int();
            const bool locked = rows.Int() != 0;
            if (const auto score = OnWeeklyBoard(locked, week, rows.Int(), week)) weekly.emplace_back(number, *score);
        }
    }
    boards_.StartWeek(week, Board(std::move(weekly)));
}

// True only when the digest is not in the table yet. A repeat runs into the primary key, inserts
// nothing and reports 0 rows, so testing and noting are one step.
bool Tables::NoteResult(std::string_view digest, std::int64_t now) {
    return sql_.Run("INSERT INTO results VALUES (?, ?) ON CONFLICT DO NOTHING", digest, now) == 1;
}

void Tables::ForgetResultsBefore(std::int64_t time) {
    sql_.Run("DELETE FROM results WHERE time < ?", time);
}

// A row older than `since` is treated as absent even while it is still stored, so the age limit
// does not depend on when `ForgetRepliesBefore` last ran.
std::optional<KeptReply> Tables::ReplyKeptUnder(std::string_view lookup, std::int64_t since) {
    SqlRows row =
        sql_.Query("SELECT status, json, headers, body FROM replies WHERE lookup = ? AND time >= ?", lookup, since);
    if (!row.Next()) return std::nullopt;
    KeptReply reply;
    reply.Status = row.Int();
    reply.Json = row.Int() != 0;
    reply.Headers = row.Text();
    reply.Body = row.Text();
    return reply;
}

bool IsReplyKept(Sqlite& sql, std::string_view lookup, std::int64_t since) {
    return sql.Query("SELECT 1 FROM replies WHERE lookup = ? AND time >= ?", lookup, since).Next();
}

void Tables::KeepReply(std::string_view lookup, std::int64_t now, const KeptReply& reply) {
    // Replaces, because a row too old for `ReplyKeptUnder` may still hold the same lookup, and a
    // plain insert would fail on it.
    sql_.Run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?, ?, ?)", lookup, now, reply.Status, reply.Json,
             reply.Headers, reply.Body);
}

void Tables::ForgetRepliesBefore(std::int64_t time) {
    sql_.Run("DELETE FROM replies WHERE time < ?", time);
}

void Tables::NoteOffer(std::string_view askerId, std::string_view victimId, std::int64_t now) {
    // Each id picks at most one player, so the join gives one row, or none when either id is
    // unknown, and then nothing is noted.
    sql_.Run(R"(INSERT INTO offers SELECT asker.number, victim.number, ?
                FROM players AS asker, players AS victim WHERE asker.id = ? AND victim.id = ?)",
             now, askerId, victimId);
}

// Uses up one offer, the oldest that is not too old: with offers at 100, 200 and 300 and `since`
// at 150, the one at 200 goes and the one at 300 is left for another call. False when there is
// none.
bool Tables::TakeOffer(int asker, int victim, std::int64_t since) {
    return sql_.Run(R"(DELETE FROM offers WHERE rowid = (SELECT rowid FROM offers
                           WHERE asker = ? AND victim = ? AND time >= ? ORDER BY time LIMIT 1))",
                    asker, victim, since) == 1;
}

void Tables::ForgetOffersBefore(std::int64_t time) {
    sql_.Run("DELETE FROM offers WHERE time < ?", time);
}

} // namespace redoubt
