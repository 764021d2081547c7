/*
 * Checks how the sectioned database text becomes game data, and what happens when it cannot. Most
 * tests replace the rows of one section in the shipped text and then take one of two routes:
 * ParseDatabase returns a Database of its own, while CommonDB::LoadInfo updates the shared tables
 * that the game reads. Small bases and simple curves make each expected number traceable to its
 * column. The last tests cover look-ups: indexes out of range, curve bounds and experiment
 * defaults.
 */
#include "foundation/database/Database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DatabaseText.h"
#include "foundation/database/Section.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The rows are joined without a final line break, so the count is exact.
std::string Repeat(const std::string& line, int count) {
    return Join(std::vector(count, line), "\n");
}

// The index counts from 0 but complaints count fields from 1, so GamePlayWith(3, "0") is reported
// as field 4.
std::string GamePlayWith(int field, const std::string& value) {
    std::vector<std::string> fields = Split("0.5,180,3,300,15,10,1,2,20,1000,300,250,100,99,6,100,5", ',');
    fields[field] = value;
    return Join(fields, ",");
}

/// Three levels of everything, and curve k is k + x, so that a list shows which curve made it.
Database SmallDatabase() {
    // The numbers are the lower bound 0, the upper bound 99, then A = k, B = 1 and P = 1, which
    // gives k + x. The upper bound is far above what the tests reach, so clamping never hides
    // which curve was used.
    std::string curves;
    for (int k = 0; k < DiffData::kRoleCount; ++k) curves += "c, Curve, 0, 99, " + std::to_string(k) + ", 1, 1\n";
    std::string text = WithRows("Difficulty", curves);
    // The last three fields are the top levels. With 2 in each, levels 0 to 2 exist and each list
    // has three entries.
    text = WithRows("Game Play", "0.5,180,3,300,15,10,1,2,20,1000,300,250,100,99,2,2,2", text);
    text = WithRows("StrikeBots Data", "x, Bot, 4, 0.5, 5,9, 1,10,100,7, 2E3,3000, 11,12, 2,20, 4000, 30, 50,60", text);
    text = WithRows("Towers Data", "x, Tower, 2, 0.25, 1, 10, 100, 96.2, 20", text);
    text = WithRows("Weapons Data", "SNIPER, Gun, 7, 3, 40, true, 10, 0.5, 8, 1000\nPistol,,0,0,0,False,1,1,1,1", text);
    text = WithRows("Equipments", "Vest, 1, 2, 3, 4, A, B, , 5,6,7, 1,2,3, 4,5,6, 7,8,9, 10,20,30, 40,50,60", text);
    return ParseDatabase(text);
}

TEST(Database, ASectionRunsFromItsExactNameToTheNextHash) {
    // The heading "#A " has a trailing space and does not match. After the real one, empty lines
    // are dropped, but a line of spaces stays as an empty row, so that row numbers in complaints
    // still count it. Any line starting with a hash ends the section, even "# note", and a second
    // "#A" is not read.
    const char* text = "#A \nTitles\nno\n#A\n\nTitles\n one \r\n\n  \ntwo\n# note\nlost\n#A\nTitles\nlate\n#B\nTitles";
    EXPECT_THAT(DBFindSection(text, "A").Rows, ElementsAre("one", "", "two"));
    EXPECT_TRUE(DBFindSection(text, "B").Rows.empty());
    // The carriage return belongs to the heading line, so this is not the exact name "A".
    EXPECT_THAT([] { DBFindSection("#A\r\nTitles\r\n", "A"); }, ThrowsMessage<ParseError>("Section: A Not Founded!"));
}

TEST(Database, StrikerTracksComeFromTheirColumnsAndCurves) {
    const StrikerBotData bot = SmallDatabase().StrikerBots[0];
    EXPECT_THAT(bot.UpgradePlayerLevel, ElementsAre(0, 5, 9));
    // Each value is the base from the row times the curve. The bases 1, 10, 100 and 7 meet four
    // neighbouring curves, so health is 10 times 7, 8 and 9, and a swapped column or curve would
    // change the result.
    EXPECT_THAT(bot.AttackR, ElementsAre(6, 7, 8));
    EXPECT_THAT(bot.HealthR, ElementsAre(70, 80, 90));
    EXPECT_THAT(bot.AccuracyR, ElementsAre(800, 900, 1000));
    EXPECT_THAT(bot.TherapyR, ElementsAre(63, 70, 77));
    // The row holds costs for levels 1 and 2 only, as level 0 is not bought. "2E3" must read as
    // 2000.
    EXPECT_THAT(bot.UpCostR, ElementsAre(0, 2000, 3000));
    EXPECT_THAT(bot.WeaponID, ElementsAre(0, 11, 12));
    EXPECT_THAT(bot.AttackW, ElementsAre(12, 14, 16));
    EXPECT_THAT(bot.AccuracyW, ElementsAre(160, 180, 200));
    // This track has a single cost column, which belongs to level 2.
    EXPECT_THAT(bot.UpCostW, ElementsAre(0, 0, 4000));
    EXPECT_THAT(bot.HealthK, ElementsAre(210, 240, 270));
    EXPECT_THAT(bot.UpCostK, ElementsAre(0, 50, 60));
    EXPECT_THAT(bot.UpDurK, ElementsAre(0, 0, 0));
}

TEST(Database, ItemLevelsComeFromTheirColumnsAndCurves) {
    const Database db = SmallDatabase();
    const TowerData& tower = db.Towers[0];
    EXPECT_THAT(tower.Attacks, ElementsAre(10, 11, 12));
    EXPECT_THAT(tower.Healths, ElementsAre(110, 120, 130));
    EXPECT_THAT(tower.Accuracys, ElementsAre(1200, 1300, 1400));
    // The curves rise with each level, but costs and durations are rounded to steps, so
    // neighbouring levels can end up equal.
    EXPECT_THAT(tower.UpCosts, ElementsAre(1500, 1500, 1500));
    EXPECT_THAT(tower.UpDurs, ElementsAre(270, 300, 300));

    const WeaponData& gun = db.Weapons[0];
    // The row has no column for MinAmmoPerBuy. It is 20 here and 0 for the second gun, whose
    // category is empty.
    EXPECT_EQ(std::tuple(gun.Category, gun.MinAmmoPerBuy, gun.SpriteNo, gun.UnlockLevel, gun.AmmoCost, gun.BuyWithGold),
              std::tuple(WeaponCat::Snipers, 20, 7, 3, 40, true));
    EXPECT_THAT(gun.AttackPower, ElementsAre(40, 50, 60));
    EXPECT_THAT(gun.Speed, ElementsAre(2.5, 3, 3.5));
    // The magazine uses no curve and stays at the 8 from the row.
    EXPECT_THAT(gun.Magazine, ElementsAre(8, 8, 8));
    // Level 1 costs the plain base of 1000, and only level 2 is multiplied by its curve, here by
    // 5.
    EXPECT_THAT(gun.UpgradeCost, ElementsAre(0, 1000, 5000));
    EXPECT_EQ(std::tuple(db.Weapons[1].Category, db.Weapons[1].MinAmmoPerBuy), std::tuple(WeaponCat::None, 0));

    // Equipment uses no curves: each level has its own column, and the values are taken as
    // written. An empty property name is allowed.
    const EquiptData& vest = db.Equipments[0];
    EXPECT_EQ(std::tuple(vest.MinCountPerBuy, vest.AmmoCost, vest.Prop3Name), std::tuple(3, 4, ""));
    EXPECT_THAT(vest.UnlockLevels, ElementsAre(5, 6, 7));
    EXPECT_THAT(vest.Prop2, ElementsAre(4, 5, 6));
    EXPECT_THAT(vest.UpgradeCost, ElementsAre(10, 20, 30));
    EXPECT_THAT(vest.UpgradeDuration, ElementsAre(40, 50, 60));
}

TEST(Database, AnUnreleasedAppReadsItsOwnAdConfiguration) {
    // The last field is the released version. An app numbered 7 therefore reads "AD Config", and
    // one numbered 8 reads "AD Config B4 Release".
    std::string text = WithRows("Game Info", "Game, id, 1, 1, 7");
    text = WithRows("AD Config", "2, Tapsell, admob, True, 1, 2, 3, 4, 3600, 5, AdMob, 3", text);
    text = WithRows("AD Config B4 Release", "0, False, 1, 2, 3, 4, 60, 5, 5, 3", text);
    text = WithRows("AD System Keys", "AdMob ,a,b,c,d,e\nAdMob, a, b, c, d, e", text);

    const Database released = ParseDatabase(text, {.AppVersion = 7});
    // The leading 2 says how many system names follow. Names must match in case, so "admob"
    // becomes None instead of an error.
    EXPECT_THAT(released.ADSystems, ElementsAre(ADSystem::Tapsell, ADSystem::None));
    EXPECT_EQ(std::tuple(released.ExclusiveAd, released.SpinWheelInterval, released.IntADSystem),
              std::tuple(true, 3600, ADSystem::AdMob));
    // The space before the comma in the first key row makes its name unknown.
    EXPECT_EQ(released.AdSystemKeys[0].AdSystem, ADSystem::None);
    EXPECT_EQ(released.AdSystemKeys[1].AdSystem, ADSystem::AdMob);

    const Database unreleased = ParseDatabase(text, {.AppVersion = 8});
    // The system field holds "5" here, and a number is not taken for a name.
    EXPECT_EQ(std::tuple(unreleased.ADSystems.Count(), unreleased.SpinWheelInterval, unreleased.IntADSystem),
              std::tuple(0, 60, ADSystem::None));
}

TEST(Database, OnlyDisplayTextsAreTranslated) {
    // A tip is a whole line, so its comma does not split it. Upper case in the result shows that a
    // text went through Translate.
    const Database db = ParseDatabase(WithRows("Tip Of The Day", "Aim, then fire"),
                                      {.Translate = [](std::string_view text) { return ToUpper(text); }});
    EXPECT_THAT(db.TipOfTheDays, ElementsAre("AIM, THEN FIRE"));
    EXPECT_EQ(db.Towers[0].Name, "RIFLEMAN");
    EXPECT_EQ(db.GiftChannel, "Telegram");
}

TEST(Database, ExtraFieldsFromANewerServerLeaveOneNoticeARow) {
    const ShippedContent content;
    const CapturedLog log;
    // The third row has two extra fields but may leave only one notice. The extra field of
    // "Default Client" leaves none.
    std::string text = WithRows("Money", "1,2,new\n3,4\n5,6,new,new");
    text = WithRows("Game Info", "Game, id, 1, 1, 1, new\nignored", text);
    text = WithRows("Default Client", "Name,1,2,3,4,5,6,7,8,9,new", text);
    EXPECT_TRUE(CommonDB::LoadInfo(text, 1));
    EXPECT_THAT(log.Lines,
                ElementsAre("LoadGameInfo : Newer Version on Server", "BuyMoneyData Problem", "BuyMoneyData Problem"));
}

TEST(Database, ABadTextSaysWhereAndChangesNothing) {
    // Each complaint must name the section and, where it can, the row and field. The count of
    // 2000000000 in "AD Config" has to be refused by the length of the row.
    const struct {
        std::string Section, Rows, Complaint;
    } cases[] = {
        {"Game Constants", "", "has 0 rows"},
        {"Money", "1,2\n3\n5,6", "row 2, field 2: the row is too short"},
        {"Money", "1,2\n  \n5,6", "row 2, field 1"},
        {"Money", "1,2\n3,4\n5,6x", "row 3, field 2: \"6x\""},
        {"Regions", "a,b,c,d,1,2,40000,0,0,0,0,0", "field 7"},
        {"Default Client", "Name, 0, 0, lots, 0, 0, 0, 0, 0, 0", "field 4"},
        {"AD Config", "2000000000, AdMob", "too short"},
        {"Difficulty", Repeat("c,c,1,1,1,1,1", 14), "needs 15"},
        {"Leagues", "Only,0,0,0,0", "needs 2"},
        {"Leagues", "A,0,5,0,0\nB,0,5,0,0", "must start above"},
        {"Shields", "A, 1, 60\nB, 2, 60", "needs 3"},
        {"SP Missions", Repeat("Mission,1", 151), "may have 150"},
        {"Towers Data", "x,T,1,0,1,1,1,1,1", "above 0"},
        {"Towers Data", "x,T,1,1,3e38,1,1,1,1", "too large"},
        {"Game Play", GamePlayWith(0, "0"), "field 1: it must be above 0"},
        {"Game Play", GamePlayWith(3, "0"), "field 4: it must be above 0"},
        {"Game Play", GamePlayWith(10, "0"), "field 11: it must be above 0"},
        {"Game Play", GamePlayWith(15, "2147483647"), "at most 1000"},
        {"Game Play", GamePlayWith(16, "0"), "field 17"},
    };
    const ShippedContent content;
    // The renamed game is valid and comes with every bad section, so a load that stored anything
    // before failing would show "Other" as GameName.
    const std::string renamed = WithRows("Game Info", "Other, id, 1, 1, 1");
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { CommonDB::LoadInfo(WithRows(bad.Section, bad.Rows, renamed), 1); },
                    ThrowsMessage<ParseError>(testing::AllOf(HasSubstr(bad.Section), HasSubstr(bad.Complaint))));
        EXPECT_EQ(CommonDB::GameName, "Redoubt");
        EXPECT_EQ(CommonDB::ExGold2MoneyItems[0].GoldAmount, 20);
    }
}

TEST(Database, AnAppThatIsTooOldTakesOnlyTheGameInfo) {
    const ShippedContent content;
    // Version 4 is below the minimum of 5, so LoadInfo answers false before it reaches the
    // unreadable section. The game info is still stored, and the weapons stay as they were.
    EXPECT_FALSE(CommonDB::LoadInfo("#Game Info\nTitles\nGame, new.id, 5, 6, 7\n#Game Play\nunreadable", 4));
    EXPECT_EQ(std::tuple(CommonDB::BundleID, CommonDB::MinVersion), std::tuple("new.id", 5));
    EXPECT_EQ(CommonDB::Weapons.Count(), 25);
}

TEST(Database, AnyIndexAnswersTheNearestEntry) {
    const Table<int> table{4, 5, 6};
    // Indexes below 0 answer the first entry and those past the end the last, while Has stays
    // strict.
    EXPECT_EQ((std::array{table[INT32_MIN], table[-1], table[1], table[3]}), (std::array{4, 4, 5, 6}));
    EXPECT_FALSE(table.Has(-1) || table.Has(3));
    // An empty table has no nearest entry and answers a default one.
    EXPECT_EQ(Table<TowerData>()[2].UpCosts.Last(), 0);
}

TEST(Database, ACurveStaysWithinItsBounds) {
    DiffData curve{.Description = "", .ClampMin = 1, .ClampMax = 5, .A = 0, .B = 2, .P = 1};
    // With A = 0, B = 2 and P = 1 the raw values are 0, 4 and 20, of which the first and last are
    // clamped to 1 and 5.
    EXPECT_EQ((std::array{curve.Evaluate(0), curve.Evaluate(2), curve.Evaluate(10)}), (std::array{1.f, 4.f, 5.f}));
    // The root of a negative number is not a number, which must end at the lower bound and not
    // spread into the rules.
    curve.P = 0.5f;
    EXPECT_EQ(curve.Evaluate(-4), 1);
}

TEST(Database, AnExperimentFallsBackOnItsDefaultAndSaysWhy) {
    using enum ExperimentData::VALUES;
    const ShippedContent content;
    // The first of two rows with the same name counts. Its flag may be in any case, "thick" is no
    // number, and its third value is empty.
    CommonDB::LoadInfo(WithRows("Experiments", "Fog, TRUE, 12, thick,\nFog, False, 1, 2, 3"), 1);
    const CapturedLog log;
    TarnelDebug::Start(DebugMODE::DefaultDebug);
    EXPECT_TRUE(CommonDB::ExperimentEnabled("Fog"));
    EXPECT_EQ(CommonDB::Experiment("Fog", Value1, 7), 12);
    EXPECT_EQ(CommonDB::Experiment("Fog", Value2, 0.5f), 0.5f);
    // The type is spelled out because the literal alone would be deduced as a character pointer.
    EXPECT_EQ(CommonDB::Experiment<std::string>("Fog", Value3, "thin"), "thin");
    TarnelDebug::Stop();
    EXPECT_THAT(log.Lines, ElementsAre("Unable To Parse Value: Fog Value2, defValue Used Instead",
                                       "Unknown Experiment Value: Fog Value3, defValue Used Instead"));
}

} // namespace
} // namespace redoubt
