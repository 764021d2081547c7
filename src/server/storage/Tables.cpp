#include "server/storage/Tables.h"

#include <stdexcept>

#include "foundation/record/RecordError.h"
#include "platform/core/Text.h"
#include "server/storage/Sqlite.h"

namespace redoubt {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kMaxListedNameLength = 40;

constexpr const char* kSchema = R"(
    CREATE TABLE players (
        number INTEGER PRIMARY KEY,
        id TEXT NOT NULL UNIQUE,
        name, xp, trophy, -- copies from the record, for the leaderboards
        password_hash, locked, later_money, later_trophy, later_gold, later_invitations, later_support,
        last_later_reply, last_later_time, invitations_paid, guesses, first_guess_time, week, weekly_score, record);

    CREATE TABLE scores (
        board INTEGER, player INTEGER, score INTEGER, shield_until INTEGER,
        PRIMARY KEY (board, player)) WITHOUT ROWID;
    CREATE INDEX scores_in_order ON scores (board, score DESC, player, shield_until);

    -- A rank is a sum over a few thousand distinct scores, instead of a count over every player.
    CREATE TABLE score_counts (
        board INTEGER, score INTEGER, players INTEGER,
        PRIMARY KEY (board, score)) WITHOUT ROWID;
    CREATE TRIGGER score_added AFTER INSERT ON scores BEGIN
        INSERT INTO score_counts VALUES (new.board, new.score, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER score_removed AFTER DELETE ON scores BEGIN
        UPDATE score_counts SET players = players - 1 WHERE board = old.board AND score = old.score;
        DELETE FROM score_counts WHERE board = old.board AND score = old.score AND players = 0;
    END;

    CREATE TABLE results (digest TEXT PRIMARY KEY, time INTEGER) WITHOUT ROWID;
    CREATE INDEX results_by_time ON results (time);

    CREATE TABLE competition (open_week INTEGER);
    INSERT INTO competition VALUES (0);

    PRAGMA user_version = 1;
)";

} // namespace

void Tables::Prepare() {
    const std::int64_t version = sql_.Scalar("PRAGMA user_version");
    if (version == 0) {
        sql_.RunScript(kSchema);
    } else if (version != kSchemaVersion) {
        throw std::runtime_error("the server's database was written by a later version");
    }
}

void Tables::Verify() {
    SqlRows verdict = sql_.Query("PRAGMA integrity_check(1)");
    if (const std::string text = verdict.Next() ? verdict.Text() : ""; text != "ok") throw DamagedDatabase(text);
    try {
        for (SqlRows rows = sql_.Query("SELECT record FROM players"); rows.Next();) RecordMap::FromJson(rows.Text());
    } catch (const RecordError& error) {
        throw DamagedDatabase(error.what());
    }
}

void Tables::Add(Player& player) {
    player.Number = static_cast<int>(sql_.Scalar("INSERT INTO players (id) VALUES (?) RETURNING number", player.Id));
    Save(player);
}

void Tables::Save(const Player& player) {
    // The ranking screen splits its rows at commas.
    const std::string name = Utf8Prefix(RemoveCharacters(player.Text("name"), ",\n"), kMaxListedNameLength);
    const int trophy = player.Current(Counter::Trophy);
    const LaterQueue& later = player.Later;
    sql_.Run(R"(UPDATE players SET name = ?, xp = ?, trophy = ?, password_hash = ?, locked = ?,
                    later_money = ?, later_trophy = ?, later_gold = ?, later_invitations = ?, later_support = ?,
                    last_later_reply = ?, last_later_time = ?, invitations_paid = ?, guesses = ?, first_guess_time = ?,
                    week = ?, weekly_score = ?, record = ?
                WHERE number = ?)",
             name, player.Int("xp"), trophy, player.PasswordHash, player.Locked, later[Counter::Money],
             later[Counter::Trophy], later[Counter::Gold], later[Counter::Invitations], later.SupportAnswer,
             player.LastLaterReply, player.LastLaterTime, player.InvitationsPaid, player.Guesses, player.FirstGuessTime,
             player.Week, player.WeeklyScore, player.Record.ToJson(), player.Number);

    SetScore(kTrophyBoard, player, !player.Locked, trophy);
    if (player.Week >= OpenWeek())
        SetScore(player.Week, player, !player.Locked && player.WeeklyScore > 0, player.WeeklyScore);
}

void Tables::SetScore(int board, const Player& player, bool listed, int score) {
    // A row that is already right is left alone, so that most updates write a single page.
    const int shieldUntil = board == kTrophyBoard ? player.Int("shield_finish_time") : 0;
    sql_.Run("DELETE FROM scores WHERE board = ? AND player = ? AND NOT (? AND score = ? AND shield_until = ?)", board,
             player.Number, listed, score, shieldUntil);
    if (listed) {
        sql_.Run("INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING", board, player.Number, score,
                 shieldUntil);
    }
}

std::optional<Player> Tables::PlayerById(std::string_view id) {
    return PlayerByNumber(NumberOf(id));
}

int Tables::NumberOf(std::string_view id) {
    return static_cast<int>(sql_.Scalar("SELECT number FROM players WHERE id = ?", id));
}

std::optional<Player> Tables::PlayerByNumber(int number) {
    SqlRows row = sql_.Query(R"(SELECT id, password_hash, locked,
                                    later_money, later_trophy, later_gold, later_invitations, later_support,
                                    last_later_reply, last_later_time, invitations_paid, guesses, first_guess_time,
                                    week, weekly_score, record
                                FROM players WHERE number = ?)",
                             number);
    if (!row.Next()) return std::nullopt;
    Player player;
    player.Number = number;
    player.Id = row.Text();
    player.PasswordHash = row.Text();
    player.Locked = row.Int() != 0;
    for (const Counter counter : kCounters) player.Later[counter] = row.Int64();
    player.Later.SupportAnswer = row.Text();
    player.LastLaterReply = row.Text();
    player.LastLaterTime = row.Int64();
    player.InvitationsPaid = row.Int();
    player.Guesses = row.Int();
    player.FirstGuessTime = row.Int64();
    player.Week = row.Int();
    player.WeeklyScore = row.Int();
    player.Record = RecordMap::FromJson(row.Text());
    return player;
}

std::vector<std::string> Tables::Neighbours(int trophy, int reach, int count, std::int64_t now, std::uint32_t shuffle) {
    const std::int64_t start = shuffle % (sql_.Scalar("SELECT max(number) FROM players") + 1);
    // Walks the trophy board both ways from the place (trophy, start).
    SqlRows rows = sql_.Query(R"(
        WITH open AS NOT MATERIALIZED (
            SELECT player, score FROM scores INDEXED BY scores_in_order WHERE board = ?1 AND shield_until <= ?2)
        SELECT id FROM players WHERE number IN (
            SELECT * FROM (
                SELECT * FROM (SELECT player FROM open WHERE score = ?3 AND player > ?4 ORDER BY player LIMIT ?6)
                UNION ALL
                SELECT * FROM (SELECT player FROM open WHERE score < ?3 AND score >= ?3 - ?5
                               ORDER BY score DESC, player LIMIT ?6)
                LIMIT ?6)
            UNION ALL
            SELECT * FROM (
                SELECT * FROM (SELECT player FROM open WHERE score = ?3 AND player <= ?4 ORDER BY player DESC LIMIT ?6)
                UNION ALL
                SELECT * FROM (SELECT player FROM open WHERE score > ?3 AND score <= ?3 + ?5
                               ORDER BY score, player DESC LIMIT ?6)
                LIMIT ?6)))",
                              kTrophyBoard, now, trophy, start, reach, count);
    std::vector<std::string> ids;
    while (rows.Next()) ids.push_back(rows.Text());
    return ids;
}

std::vector<Standing> Tables::Leaders(int board, int count) {
    SqlRows rows = sql_.Query(R"(SELECT player, score, name, xp, trophy FROM scores JOIN players ON number = player
                                 WHERE board = ? ORDER BY score DESC, player LIMIT ?)",
                              board, count);
    std::vector<Standing> leaders;
    while (rows.Next()) leaders.push_back({rows.Int(), rows.Int(), rows.Text(), rows.Int(), rows.Int()});
    return leaders;
}

int Tables::Rank(int board, int playerNumber) {
    return static_cast<int>(sql_.Scalar(
        R"(SELECT 1 + (SELECT ifnull(sum(players), 0) FROM score_counts WHERE board = own.board AND score > own.score)
           FROM scores AS own WHERE board = ? AND player = ?)",
        board, playerNumber));
}

int Tables::OpenWeek() {
    return static_cast<int>(sql_.Scalar("SELECT open_week FROM competition"));
}

void Tables::SetOpenWeek(int week) {
    sql_.Run("UPDATE competition SET open_week = ?", week);
    sql_.Run("DELETE FROM scores WHERE board > ? AND board < ?", kTrophyBoard, week);
}

bool Tables::NoteResult(std::string_view digest, std::int64_t now) {
    return sql_.Run("INSERT INTO results VALUES (?, ?) ON CONFLICT DO NOTHING", digest, now) == 1;
}

void Tables::ForgetResultsBefore(std::int64_t time) {
    sql_.Run("DELETE FROM results WHERE time < ?", time);
}

} // namespace redoubt
