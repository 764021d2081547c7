/*
 * Turns one row of each economy table into a struct and appends it to that table in the database.
 * The order of the reads is the column layout of the text. Designated initializers must also
 * follow the declaration order of the members, so moving a member in the header forces a move here
 * and changes which column it gets.
 */
#include "foundation/database/EconomyRows.h"

#include "foundation/database/RowReaders.h"

// A braced list is evaluated from left to right, so each of these reads its columns in the order written.
namespace redoubt::rows {

void ReadRegion(RowReader& row, Database& db) {
    db.Regions.Add({.UID = row.Index(),
                    .LevelName = row.Translated(),
                    .Adv1 = row.Translated(),
                    .Adv2 = row.Translated(),
                    .Adv3 = row.Translated(),
                    .DiscoveryCost = row.Int(),
                    .DiscoveryDuration = row.Int(),
                    .DefaultBombX = row.Int16(),
                    .DefaultBombY = row.Int16(),
                    .DefaultBombZ = row.Int16(),
                    .DefaultSafeX = row.Int16(),
                    .DefaultSafeY = row.Int16(),
                    .DefaultSafeZ = row.Int16()});
    // Refreshed with each row, so it is right after the last one and stays 0 when the section has
    // no rows.
    db.TotRegions = db.Regions.Count();
}

void ReadMoneyOffer(RowReader& row, Database& db) {
    db.ExGold2MoneyItems.Add({.UID = row.Index(), .GoldAmount = row.Int(), .MoneyAmount = row.Int()});
}

void ReadShield(RowReader& row, Database& db) {
    db.BuyShieldItems.Add(
        {.UID = row.Index(), .ItemName = row.Translated(), .GoldAmount = row.Int(), .ShieldTime = row.Int()});
}

void ReadLeague(RowReader& row, Database& db) {
    LeagueData league{.UID = row.Index(), .Name = row.Translated(), .Category = row.Int(), .MinTrophy = row.Int()};
    // Equal thresholds fail too: 0, 100, 100 is rejected at the third row. The first league has
    // nothing to be compared with and may start anywhere.
    if (!db.Leagues.empty() && league.MinTrophy <= db.Leagues.Last().MinTrophy) {
        row.Fail("a league must start above the one before it");
    }
    league.PrizeMoney = row.Int();
    league.WeekCompScorePerWin = row.Int();
    db.Leagues.Add(std::move(league));
}

// The row index is the level. Both ways of reading the capacity take exactly one field, so the
// columns after it stay aligned.
void ReadATMLevel(RowReader& row, Database& db) {
    // Nobody has level 0, so its row may be all zeros.
    db.ATM.Add({.UID = row.Index(),
                .UnlockLevel = row.Int(),
                .Rate = row.Float(),
                .Capacity = row.Index() == 0 ? row.Int() : row.PositiveInt(),
                .UpgradeCost = row.Int(),
                .UpgradeDuration = row.Int()});
}

void ReadMission(RowReader& row, Database& db) {
    db.SinglePlayerMissions.Add({.UID = row.Index(), .MissionName = row.Translated(), .MissionLoot = row.Int()});
}

// The five counts are one column per tower kind, stored from index 0: kind 3 is at index 2.
void ReadTowerCounts(RowReader& row, Database& db) {
    db.TowerCnts.Add({.UID = row.Index(),
                      .MinLevel = row.Int(),
                      .TowerCnt = {row.Int(), row.Int(), row.Int(), row.Int(), row.Int()}});
}

void ReadChallenge(RowReader& row, Database& db) {
    db.DailyChallenges.Add({.UID = row.Index(),
                            .ChallengeDescription = row.Translated(),
                            .MaxScore = row.PositiveInt(),
                            .GoldPrize = row.Int()});
}

} // namespace redoubt::rows
