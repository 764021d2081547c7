/*
 * Runs the store's transactions against a fresh temporary folder in each test. A job is a lambda
 * that gets the tables; it commits when it returns, and several tests throw std::domain_error from
 * inside it to see its changes vanish while those of other jobs stay. The later tests damage the
 * database file or its key on disk, and build a version 1 database with plain SQL to compare its
 * answers with those of the store that opens it. Each folder is declared before the stores in it,
 * so a store closes before its folder object goes.
 */
#include "server/storage/Store.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "platform/core/Files.h"
#include "server/Admin.h"

namespace redoubt {
namespace {

// Pairs of threads add players at the same time, and the job with the odd index throws after its
// insert. Any sharing of one rollback between jobs would lose an even player or keep an odd one.
TEST(Store, AFailedTransactionTakesNothingWithItFromThoseCommittedAlongside) {
    constexpr int kThreads = 32;
    const TemporaryFolder folder;
    Store store(folder.Location());
    const auto add = [&](int index) {
        store.Transact([index](Tables& tables) {
            Player player{.Id = std::to_string(index)};
            tables.Add(player);
            // Thrown after the insert, so that there is a change to take back.
            if (index % 2 == 1) throw std::domain_error("odd");
        });
    };
    {
        // Leaving this block joins the threads, so the check below runs when each job has
        // committed or failed.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; i += 2) {
            threads.emplace_back([&, i] { EXPECT_NO_THROW(add(i)); });
            threads.emplace_back([&, i] { EXPECT_THROW(add(i + 1), std::domain_error); });
        }
    }
    store.Transact([](Tables& tables) {
        // Player "4" must be there and player "5" must not.
        for (int i = 0; i < kThreads; ++i) EXPECT_EQ(tables.PlayerById(std::to_string(i)).has_value(), i % 2 == 0);
    });
}

/// Adds players called "0", "1" and so on, with these trophies.
void AddPlayers(Store& store, const std::vector<int>& trophies) {
    // One job adds them all. The store numbers players from 1 in the order they are added, so in a
    // new store player "0" has number 1; the expected lists in these tests rely on that.
    store.Transact([&](Tables& tables) {
        for (std::size_t i = 0; i < trophies.size(); ++i) {
            Player player{.Id = std::to_string(i)};
            player.Record.Set("trophy", std::int64_t{trophies[i]});
            tables.Add(player);
        }
    });
}

// Gives the player numbers of a board from the first place down. The -1 asks for the board without
// a limit.
std::vector<int> Listed(Tables& tables, int board) {
    std::vector<int> numbers;
    for (const Standing& standing : tables.Leaders(board, -1)) numbers.push_back(standing.PlayerNumber);
    return numbers;
}

// Each thread raises one player on two boards at once. Jobs of odd players make the same kind of
// change, also open the next week, and then throw, so their rollback has to restore the trophy
// board, the weekly board and the open week.
TEST(Store, AFailedTransactionTakesItsBoardChangesBackAndLeavesThoseCommittedAlongside) {
    constexpr int kThreads = 32;
    constexpr int kWeek = 9;
    const TemporaryFolder folder;
    Store store(folder.Location());
    AddPlayers(store, std::vector(kThreads, 0));
    store.Transact([](Tables& tables) { tables.SetOpenWeek(kWeek); });
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                const auto raise = [&](Tables& tables) {
                    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): added above, and value() checks.
                    Player player = tables.PlayerById(std::to_string(i)).value();
                    // The trophies differ for each player, from 100 to 131, so the order of those
                    // who commit has no ties. Whoever is rolled back stays at the 0 given above.
                    player.Record.Set("trophy", std::int64_t{100 + i});
                    player.Week = kWeek;
                    player.WeeklyScore = 1 + i;
                    player.AllowWeeklyScore(1 + i, kWeek);
                    tables.Save(player);
                    // An even player's job ends here and commits. The odd ones go on to change the
                    // open week too, which must still be 9 afterwards.
                    if (i % 2 == 0) return;
                    tables.SetOpenWeek(kWeek + 1);
                    throw std::domain_error("odd");
                };
                if (i % 2 == 0) {
                    EXPECT_NO_THROW(store.Transact(raise));
                } else {
                    EXPECT_THROW(store.Transact(raise), std::domain_error);
                }
            });
        }
    }
    store.Transact([&](Tables& tables) {
        std::vector<int> expected;
        // The best weekly score belongs to the highest even index: index 30 has score 31 and
        // number 31. The list therefore runs 31, 29 and so on down to 1.
        for (int i = kThreads - 2; i >= 0; i -= 2) expected.push_back(i + 1);
        EXPECT_EQ(tables.OpenWeek(), kWeek);
        EXPECT_EQ(Listed(tables, kWeek), expected);
        // On the trophy board the players who were rolled back follow with 0 trophies each. They
        // are tied, and ties are listed by rising number: 2, 4 and so on up to 32.
        for (int i = 1; i < kThreads; i += 2) expected.push_back(i + 1);
        EXPECT_EQ(Listed(tables, Tables::kTrophyBoard), expected);
        // Player 2 has 0 trophies and 16 players are ahead, which makes rank 17. The other tied
        // players do not push the rank down.
        EXPECT_EQ(tables.Rank(Tables::kTrophyBoard, 2), kThreads / 2 + 1);
        // A player who is not on a board has rank 0 there.
        EXPECT_EQ(tables.Rank(kWeek, 2), 0);
    });
}

// A board shows names as well as scores, so a name saved by a job that fails must not linger
// there. The name is looked at inside the job, after its save, and again in a later job.
TEST(Store, ALeaderboardShowsTheNameAsCommittedAfterAJobThatFailed) {
    const TemporaryFolder folder;
    Store store(folder.Location());
    AddPlayers(store, {5});
    // The call at(0) throws when the board is empty, so a missing player fails the test instead of
    // reading past the end.
    const auto shown = [](Tables& tables) { return tables.Leaders(Tables::kTrophyBoard, 1).at(0).Name; };
    const auto rename = [&](const char* name, bool fail) {
        store.Transact([&](Tables& tables) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): added above, and value() checks.
            Player player = tables.PlayerById("0").value();
            player.Record.Set("name", std::string(name));
            tables.Save(player);
            // The job must see its own change on the board before it commits, also when it is
            // about to fail.
            EXPECT_EQ(shown(tables), name);
            if (fail) throw std::domain_error("failed");
        });
    };
    // AddPlayers sets no name, so the board starts with an empty one.
    store.Transact([&](Tables& tables) { EXPECT_EQ(shown(tables), ""); });
    rename("Ada", false);
    EXPECT_THROW(rename("Bea", true), std::domain_error);
    store.Transact([&](Tables& tables) { EXPECT_EQ(shown(tables), "Ada"); });
}

// A record can be read and parsed ahead of a job and then handed to it. The mark tells the two
// sources apart: it exists only in the parsed copy, so a read that shows it used that copy, and a
// read without it went to the stored text.
TEST(Store, AJobTakesAForeseenRecordOnlyWhileTheStoredTextIsTheSameAndOnlyOnce) {
    const TemporaryFolder folder;
    Store store(folder.Location());
    AddPlayers(store, {5});
    // Marked, so that it shows when a read takes it instead of parsing the stored text.
    const auto foreseen = [&] {
        std::optional<ParsedRecord> parsed = store.ReadRecord("0");
        if (parsed) parsed->Record.Set("foreseen", true);
        return parsed;
    };
    // Runs one job that is handed the parsed record, reads player "0" the given number of times,
    // and reports for each read whether the mark was there.
    const auto read = [&](std::optional<ParsedRecord> parsed, int times) {
        std::vector<bool> marked;
        store.Transact([&](Tables& tables) {
            tables.Foresee(std::move(parsed));
            for (int i = 0; i < times; ++i) {
                // NOLINTNEXTLINE(bugprone-unchecked-optional-access): added above, and value() checks.
                marked.push_back(tables.PlayerById("0").value().Record.Contains("foreseen"));
            }
        });
        return marked;
    };
    // The first read uses up the foreseen record and the second parses the stored text. The extra
    // parentheses keep the macro from splitting its arguments at the comma between the braces.
    EXPECT_EQ(read(foreseen(), 2), (std::vector{true, false}));
    // This job is handed a record and ends without reading it, which sets up the next check.
    EXPECT_EQ(read(foreseen(), 0), std::vector<bool>());
    EXPECT_EQ(read(std::nullopt, 1), (std::vector{false})); // The job that foresaw it has ended.

    // Read while the trophies are 5. The job below stores 6, so the text no longer matches and the
    // foreseen copy must be passed over.
    auto stale = foreseen();
    store.Transact([](Tables& tables) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): added above, and value() checks.
        Player player = tables.PlayerById("0").value();
        player.Record.Set("trophy", std::int64_t{6});
        tables.Save(player);
    });
    EXPECT_EQ(read(std::move(stale), 1), (std::vector{false}));
    // Only player "0" was added, and an unknown id gives an empty result.
    EXPECT_FALSE(store.ReadRecord("1"));
}

// Players 1, 2 and 3 are added with scores for weeks 11, 12 and 12 before week 12 is opened.
// Opening it must put 2 and 3 on its board, tied at 5 and so in order of number, and leave out
// player 1, who has rank 0.
TEST(Store, OpensAWeekWithTheScoresAlreadyNotedForIt) {
    const TemporaryFolder folder;
    Store store(folder.Location());
    store.Transact([](Tables& tables) {
        int added = 0;
        for (const int week : {11, 12, 12}) {
            Player player{.Id = std::to_string(++added),
                          .Week = week,
                          .WeeklyScore = 5,
                          .AllowanceWeek = week,
                          .WeeklyAllowance = 5};
            tables.Add(player);
        }
        tables.SetOpenWeek(12);
        EXPECT_EQ(Listed(tables, 12), (std::vector{2, 3}));
        EXPECT_EQ(tables.Rank(12, 1), 0);
    });
}

// Setting aside gives nothing for a sound database, and otherwise a message that names the file it
// was moved to. Each step leaves its files for the next one, so the order of the steps matters.
TEST(Store, ADamagedDatabaseIsSetAsideWithoutReplacingOneSetAsideBefore) {
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::Optional;
    const TemporaryFolder folder;
    {
        // The inner block closes the store before its file is examined.
        Store store(folder.Location());
        AddPlayers(store, {7});
    }
    EXPECT_EQ(SetDamagedDatabaseAside(folder.Location()), std::nullopt);
    // The sound database stayed in place with its player.
    Store(folder.Location()).Transact([](Tables& tables) { EXPECT_TRUE(tables.PlayerById("0")); });

    // Replaces the whole database file with text that is no database.
    WriteFile(folder / "server.db", "first damage");
    EXPECT_THAT(SetDamagedDatabaseAside(folder.Location()), Optional(HasSubstr("server.db.damaged")));
    // Opening a store where the damaged file used to be starts an empty database. That puts a new
    // server.db in place, which the next line damages in turn.
    Store(folder.Location()).Transact([](Tables& tables) { EXPECT_FALSE(tables.PlayerById("0")); });
    WriteFile(folder / "server.db", "second damage");
    // The first name is taken by now, so the second file gets a number. The contents compared
    // below show that neither file overwrote the other.
    EXPECT_THAT(SetDamagedDatabaseAside(folder.Location()), Optional(HasSubstr("server.db.damaged2")));

    EXPECT_EQ(ReadFile(folder / "server.db.damaged"), "first damage");
    EXPECT_EQ(ReadFile(folder / "server.db.damaged2"), "second damage");
    // The file was moved and not copied, so no database is left in the folder.
    EXPECT_FALSE(Store::Exists(folder.Location()));

    // Its accounts are as good as lost without their key, which goes along when it is there.
    {
        Store store(folder.Location());
        AddPlayers(store, {7});
    }
    // A key that differs from the one the store above was using.
    const std::string wrongKey(32, 'k');
    WriteFile(folder / "server.key", wrongKey);
    EXPECT_THAT(SetDamagedDatabaseAside(folder.Location()),
                Optional(AllOf(HasSubstr("server.key is not the key"), HasSubstr("server.db.damaged3"))));
    // The key that did not fit moves along under the name of its database with ".key" added, so
    // the two stay together.
    EXPECT_EQ(ReadFile(folder / "server.db.damaged3.key"), wrongKey);
    // Puts the same database back under its own name, this time with no key beside it, to reach
    // the message for a missing key.
    std::filesystem::remove(folder / "server.db.damaged3.key");
    std::filesystem::rename(folder / "server.db.damaged3", folder / "server.db");
    EXPECT_THAT(SetDamagedDatabaseAside(folder.Location()), Optional(HasSubstr("server.key is missing")));
    // Reporting a missing key must not create one.
    EXPECT_FALSE(FileExists(folder / "server.key"));
}

/// How the first version stored players and boards, and answered from them.
class FirstVersion {
public:
    // Must equal the week that the script below inserts into competition.
    static constexpr int kOpenWeek = 50;

    explicit FirstVersion(const std::filesystem::path& file) : sql_(file) {
        // The table score_counts holds how many players share each score of a board, and the
        // triggers keep it in step: three players at 20 make one row with 3, and a row that falls
        // to 0 is deleted. No trigger handles an UPDATE of scores, so a score may only be changed
        // by deleting and inserting its row.
        sql_.RunScript(R"(
            CREATE TABLE players (
                number INTEGER PRIMARY KEY,
                id TEXT NOT NULL UNIQUE,
                name, xp, trophy,
                password_hash, locked, later_money, later_trophy, later_gold, later_invitations, later_support,
                last_later_reply, last_later_time, invitations_paid, guesses, first_guess_time, week, weekly_score,
                record);
            CREATE TABLE scores (
                board INTEGER, player INTEGER, score INTEGER, shield_until INTEGER,
                PRIMARY KEY (board, player)) WITHOUT ROWID;
            CREATE INDEX scores_in_order ON scores (board, score DESC, player, shield_until);
            CREATE TABLE score_counts (
                board INTEGER, score INTEGER, players INTEGER,
                PRIMARY KEY (board, score)) WITHOUT ROWID;
            CREATE TRIGGER score_added AFTER INSERT ON scores BEGIN
                INSERT INTO score_counts VALUES (new.board, new.score, 1)
                    ON CONFLICT DO UPDATE SET players = players + 1;
            END;
            CREATE TRIGGER score_removed AFTER DELETE ON scores BEGIN
                UPDATE score_counts SET players = players - 1 WHERE board = old.board AND score = old.score;
                DELETE FROM score_counts WHERE board = old.board AND score = old.score AND players = 0;
            END;
            CREATE TABLE results (digest TEXT PRIMARY KEY, time INTEGER) WITHOUT ROWID;
            CREATE INDEX results_by_time ON results (time);
            CREATE TABLE competition (open_week INTEGER);
            INSERT INTO competition VALUES (50);
            PRAGMA user_version = 1;)");
    }

    // Takes true to begin and false to commit. The caller must pair them, which lets many inserts
    // share one transaction.
    void Transact(bool begin) { sql_.RunScript(begin ? "BEGIN" : "COMMIT"); }

    // Writes the player and then the board rows that belong to it. A locked player is on no board.
    // The weekly board takes a player only for the open week and with a score above 0.
    void Add(int number, int trophy, std::int64_t shieldUntil, bool locked, int week, int weeklyScore) {
        // Doubled braces stand for single ones in the result. Number 3 with 20 trophies and no
        // shield gives {"name":"P3","xp":3,"trophy":20,"shield_finish_time":0}.
        const std::string record = fmt::format(R"({{"name":"P{0}","xp":{0},"trophy":{1},"shield_finish_time":{2}}})",
                                               number, trophy, shieldUntil);
        sql_.Run(R"(INSERT INTO players (number, id, name, xp, trophy, locked, week, weekly_score, record)
                    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
                 number, fmt::format("id{}", number), fmt::format("P{}", number), number, trophy, locked, week,
                 weeklyScore, record);
        // The -1 must match Tables::kTrophyBoard, which Neighbours uses to read these rows.
        if (!locked) sql_.Run("INSERT INTO scores VALUES (-1, ?, ?, ?)", number, trophy, shieldUntil);
        if (!locked && week == kOpenWeek && weeklyScore > 0)
            sql_.Run("INSERT INTO scores VALUES (?, ?, ?, 0)", week, number, weeklyScore);
    }

    // Finds players near a trophy count whose shield has ended by now, up to count of them on each
    // side. With trophy 20, reach 3 and count 4 that is at most four from 20 down to 17 and four
    // from 20 up to 23. Players tied at 20 are split by start: higher numbers go to the lower
    // side, the rest to the upper side, so nobody is found twice. The ids come back in no promised
    // order.
    std::vector<std::string> Neighbours(int trophy, int reach, int count, std::int64_t now, int start) {
        // The numbered parameters follow the order of the values after the script, which differs
        // from the order of this method's own parameters: ?4 is start, ?5 is reach and ?6 is
        // count.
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
                    SELECT * FROM (SELECT player FROM open WHERE score = ?3 AND player <= ?4
                                   ORDER BY player DESC LIMIT ?6)
                    UNION ALL
                    SELECT * FROM (SELECT player FROM open WHERE score > ?3 AND score <= ?3 + ?5
                                   ORDER BY score, player DESC LIMIT ?6)
                    LIMIT ?6)))",
                                  Tables::kTrophyBoard, now, trophy, start, reach, count);
        std::vector<std::string> ids;
        while (rows.Next()) ids.push_back(rows.Text());
        return ids;
    }

    // Sorts ties by player number. Each row is read column by column inside braces, where C++
    // evaluates from left to right, so the selected columns must stay in the order of the fields
    // of Standing.
    std::vector<Standing> Leaders(int board) {
        SqlRows rows = sql_.Query(R"(SELECT player, score, name, xp, trophy FROM scores JOIN players ON number = player
                                     WHERE board = ? ORDER BY score DESC, player)",
                                  board);
        std::vector<Standing> leaders;
        while (rows.Next()) leaders.push_back({rows.Int(), rows.Int(), rows.Text(), rows.Int(), rows.Int()});
        return leaders;
    }

    // Adds up the players with a better score and counts on from there: scores 39, 39 and 20 give
    // ranks 1, 1 and 3. For the best score the sum is over no rows and therefore null, which
    // ifnull turns into 0. A player who is not on the board yields no row.
    int Rank(int board, int player) {
        return static_cast<int>(sql_.Scalar(
            R"(SELECT 1 + (SELECT ifnull(sum(players), 0) FROM score_counts WHERE board = own.board AND score > own.score)
               FROM scores AS own WHERE board = ? AND player = ?)",
            board, player));
    }

private:
    Sqlite sql_;
};

// Everything one version answered, in the order of the questions, so that two versions can be
// compared with a single ==.
struct Answers {
    std::vector<std::vector<std::string>> Neighbours;
    std::vector<std::vector<Standing>> Leaders;
    std::vector<int> Ranks;

    bool operator==(const Answers&) const = default;
};

// Puts the same questions to any object with Neighbours, Leaders and Rank, which lets the old and
// the new database share one list of questions.
template <typename Ask>
Answers AskAll(int players, Ask& ask) {
    Answers answers;
    // The players have 0 to 39 trophies, so -5 and 45 ask from outside that range. The four loops
    // make 96 questions.
    for (const int trophy : {-5, 0, 7, 20, 39, 45})
        for (const int start : {0, 1, 57, players})
            for (const int reach : {0, 3})
                for (const int count : {1, 4}) {
                    // The time 1000 lies on the edge of the shields dealt below: one that ends at
                    // 1000 is over, one that ends at 1001 still protects.
                    auto ids = ask.Neighbours(trophy, reach, count, 1000, start);
                    // Which players are found matters here, not their order.
                    std::ranges::sort(ids);
                    answers.Neighbours.push_back(ids);
                }
    // The last board is the week before the open one. Players have scores for it, but Add puts
    // none of them on a board.
    for (const int board : {Tables::kTrophyBoard, FirstVersion::kOpenWeek, FirstVersion::kOpenWeek - 1}) {
        answers.Leaders.push_back(ask.Leaders(board));
        // One number past the last player asks for the rank of somebody who does not exist.
        for (int number = 1; number <= players + 1; ++number) answers.Ranks.push_back(ask.Rank(board, number));
    }
    return answers;
}

// Fills a version 1 database with random players, records its answers, and then opens the same
// file with the store. The answers must be equal, and the queued amounts and the shields must have
// survived the conversion.
TEST(Store, RanksAFirstVersionDatabaseAsItDid) {
    constexpr int kPlayers = 200;
    const TemporaryFolder folder;
    Answers before;
    {
        // The inner block closes this connection before the store opens the file.
        FirstVersion first(folder / "server.db");
        first.Transact(true);
        // A fixed seed, so that a failure can be repeated.
        std::mt19937 random(7);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        for (int number = 1; number <= kPlayers; ++number) {
            // About a third of the players get a shield, a tenth are locked, and half have their
            // weekly score in the open week and the others in the week before.
            first.Add(number, below(40), below(3) == 0 ? 1000 + below(2) : 0, below(10) == 0,
                      FirstVersion::kOpenWeek - below(2), below(6));
        }
        first.Transact(false);
        before = AskAll(kPlayers, first);
    }
    // Guards against a comparison of nearly empty boards. About 75 of the 200 players should be on
    // the board of the open week, which is second in the list.
    EXPECT_GT(before.Leaders[1].size(), 50u);
    // Gives one player something queued in the old columns, after the answers were recorded, to
    // follow it through the conversion.
    Sqlite(folder / "server.db").Run("UPDATE players SET later_money = -30, later_support = 'Hi' WHERE number = 3");

    Store store(folder.Location());
    store.Transact([&](Tables& tables) {
        // Adapts the tables to what AskAll expects: Neighbours returns numbers here and ids in the
        // first version, and Leaders needs the -1 for a whole board.
        struct Now {
            Tables& Of;
            auto Neighbours(int trophy, int reach, int count, std::int64_t now, int start) {
                std::vector<std::string> ids;
                for (const int number : Of.Neighbours(trophy, reach, count, now, start)) ids.push_back(Of.IdOf(number));
                return ids;
            }
            auto Leaders(int board) { return Of.Leaders(board, -1); }
            int Rank(int board, int player) { return Of.Rank(board, player); }
        } now{tables};
        EXPECT_EQ(AskAll(kPlayers, now), before);
        const Player queued = tables.PlayerByNumber(3).value();
        EXPECT_EQ(queued.Later[Counter::Money], -30);
        EXPECT_EQ(queued.Later.SupportAnswer, "Hi");
        // Nothing was queued for player 4, so no batch may have been made up.
        EXPECT_EQ(tables.PlayerByNumber(4).value().LaterBatch, 0);
    });
    Sqlite sql(folder / "server.db");
    // Opening the store has raised the version from 1 to 4.
    EXPECT_EQ(sql.Scalar("PRAGMA user_version"), 4);
    // The tables, the index and the triggers of the old boards all have "score" in their names, so
    // a single count shows that they are gone.
    EXPECT_EQ(sql.Scalar("SELECT count(*) FROM sqlite_schema WHERE name LIKE '%score%'"), 0);
    // The first version had no such column in players. It must now agree with the record of every
    // player.
    EXPECT_EQ(
        sql.Scalar("SELECT count(*) FROM players WHERE shield_until = json_extract(record, '$.shield_finish_time')"),
        kPlayers);
}

} // namespace
} // namespace redoubt
