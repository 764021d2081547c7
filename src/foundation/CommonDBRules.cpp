// The formulas over the database. They compute in 32-bit floats, in the order written: another order moves the edges.

#include <cmath>

#include "foundation/CommonDB.h"
#include "foundation/Saturate.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Math.h"

namespace redoubt {
namespace {

// Constants of the formulas below. With `kTowerLevelsPerPlayerLevel` at 2, each player level opens
// two more tower levels.
constexpr int kMoneyPerXP = 150;
constexpr int kTowerLevelsPerPlayerLevel = 2;
constexpr float kHurryExponent = 0.655f;
constexpr float kHurryFactor = 0.06845f;
constexpr int kGoldRewardDay = 3;
constexpr float kDailyRewardExponent = 0.8f;

/// How far `value` has come from `start` to `end`.
float Share(std::int64_t value, std::int64_t start, std::int64_t end) {
    // The subtractions run in 64 bits, so distant ends cannot overflow. Equal ends answer 0
    // instead of dividing by zero.
    return start == end ? 0 : static_cast<float>(value - start) / static_cast<float>(end - start);
}

} // namespace

int CommonDB::XPtoLevel(int xp) {
    // Solves `LevelToXP` for the level, so the two must change together: 50 xp gives sqrt(5625) =
    // 75, times 0.02 plus 0.5 = level 2, and `LevelToXP(2)` is 50. Negative xp counts as 0, which
    // is level 1.
    return TruncateToInt(std::sqrt(static_cast<float>(std::max(xp, 0)) * 100 + 625) * 0.02f + 0.5f);
}

int CommonDB::LevelToXP(int lvl) {
    const auto level = static_cast<float>(lvl);
    return TruncateToInt(level * 25 * (level - 1));
}

float CommonDB::LevelPercent(int xp) {
    const int level = XPtoLevel(xp);
    // At 100 xp the level is 2, which spans 50 to 150, so the answer is 0.5. The clamp catches
    // negative xp and float rounding at the edge of a level.
    return std::clamp(Share(xp, LevelToXP(level), LevelToXP(level + 1)), 0.0f, 1.0f);
}

int CommonDB::PlayerLevel(const GameClient& client) {
    return XPtoLevel(client.xp);
}

int CommonDB::PlayerHealth(int lvl) {
    return Saturate(std::int64_t{lvl} + AddedHealth);
}

int CommonDB::MoneyToXP(int money) {
    // The division drops the remainder and 1 is added, so 0 money still earns 1 xp and 300 earns
    // 3.
    return money / kMoneyPerXP + 1;
}

int CommonDB::TrophyToLeague(int trophy) {
    if (trophy < 0) return 0;
    // Finds the first league that starts above `trophy` and steps back one, so a count equal to
    // `MinTrophy` is already in that league. `Leagues` must be sorted by rising `MinTrophy`.
    // Without the clamp, a count below the first minimum would give -1.
    const auto above = std::ranges::upper_bound(Leagues, trophy, {}, &LeagueData::MinTrophy);
    return Leagues.Clamp(above - Leagues.begin() - 1);
}

const LeagueData& CommonDB::PlayerLeague(const GameClient& client) {
    return Leagues[TrophyToLeague(client.trophy)];
}

float CommonDB::LeaguePercent(int trophy) {
    // Stops at the last league but one, so that `league + 1` exists. The result isn't clamped:
    // from the last league's minimum upward it is 1 or more.
    const int league = std::min(TrophyToLeague(trophy), Leagues.Count() - 2);
    return Share(trophy, Leagues[league].MinTrophy, Leagues[league + 1].MinTrophy);
}

int CommonDB::WeekCompScore2Level(int score) {
    // Walks down from the top until the score reaches an entry. With entries 10, 20 and 30, a
    // score of 25 fails 30, passes 20 and gives level 2.
    int level = WeekCompLevels.Count();
    while (level > 0 && score < WeekCompLevels[level - 1]) --level;
    return level;
}

int CommonDB::TimeToGold(int time) {
    if (time <= 0) return 0;
    // The exponent below 1 makes long waits cheaper per second. An hour gives 3600^0.655 *
    // 0.06845, about 14.6, so 15 gold; the rounding up makes any positive time cost at least 1.
    return TruncateToInt(std::ceil(std::pow(static_cast<float>(time), kHurryExponent) * kHurryFactor));
}

int CommonDB::MoneyToGold(int money) {
    // The `max` prevents a division by zero. At 100 money per gold, both 200 and 250 cost 3 gold,
    // so `GoldToMoney` is no exact inverse.
    return Saturate(std::int64_t{money} / std::max(MoneyPerGold, 1) + 1);
}

int CommonDB::GoldToMoney(int gold) {
    return Saturate(std::int64_t{gold} * MoneyPerGold);
}

void CommonDB::DailyReward(int level, int rewardDay, int& reward, int& rewardType) {
    if (rewardDay == kGoldRewardDay) {
        reward = DailyRewardGold;
        rewardType = 1;
        return;
    }
    // Level 10 gives 10^0.8, rounded to 6. Day 4 multiplies it by 4 / 2 + 1 = 3, which makes 18
    // shares of `DailyRewardMoney`. The shares are cut to an int before the second product, which
    // then has room in 64 bits.
    const std::int64_t forLevel = RoundToInt(std::pow(static_cast<float>(level), kDailyRewardExponent));
    const std::int64_t shares = Saturate(forLevel * (std::max(rewardDay, 0) / 2 + 1));
    reward = Saturate(shares * DailyRewardMoney);
    rewardType = 0;
}

void CommonDB::WheelInfo(int sec, int trophy, int& kind, int& reward) {
    const int league = TrophyToLeague(trophy);
    // The first row whose `MinLeague` is at or above the league wins, so row order matters: with
    // rows 2 and 5, league 3 gets row 5. A league above them all gets the last row.
    const auto found = std::ranges::find_if(SpinWheels, [&](const auto& row) { return row.MinLeague >= league; });
    const SpinWheelData& wheel = found != SpinWheels.end() ? *found : SpinWheels.Last();
    kind = wheel.WheelKind[sec];
    reward = wheel.WheelReward[sec];
}

int CommonDB::TowerCount(const GameClient& client, ClientTowerID towerId) {
    return static_cast<int>(std::ranges::count(client.towers_data, towerId, &ClientTower::ID));
}

int CommonDB::MaxTowerCnt(const GameClient& client, ClientTowerID towerId) {
    const int level = PlayerLevel(client);
    // The first match wins, so the rows must run from the highest `MinLevel` down: with 10, 5 and
    // 1, level 7 takes row 5.
    const auto found = std::ranges::find_if(TowerCnts, [&](const auto& row) { return row.MinLevel <= level; });
    const Table<int>& counts = (found != TowerCnts.end() ? *found : TowerCnts.Last()).TowerCnt;
    // Kind 1 is column 0. Kind 0 gives -1, which the table lacks, so the answer is 0.
    const std::int64_t column = static_cast<std::int64_t>(towerId) - 1;
    return counts.Has(column) ? counts[column] : 0;
}

int CommonDB::TowerUpgradeLimit(const GameClient& client) {
    // The first level beyond reach: an upgrade to level u needs the player level TowerLevelNeeded(u).
    return kTowerLevelsPerPlayerLevel * (PlayerLevel(client) + 1);
}

int CommonDB::TowerLevelNeeded(int upgradeLvl) {
    return upgradeLvl / kTowerLevelsPerPlayerLevel;
}

void CommonDB::RegionUpdateCondition(GameClient& client, int regionID, int now) {
    if (regionID < 0 || regionID >= GameClient::kRegionSlots) return;
    ClientRegion& region = client.regions_data[regionID];
    if (region.Condition == ClientItemCondition::Upgrading && now >= region.LastTime) {
        region.Condition = ClientItemCondition::Ready;
    }
}

int CommonDB::LastRegion(GameClient& client, int now) {
    int discovered = 0;
    // Counts the unbroken run of ready regions from the first, resolving each on the way. A ready
    // region behind a gap doesn't count, and -1 means that not even the first is ready.
    for (; discovered < GameClient::kRegionSlots; ++discovered) {
        RegionUpdateCondition(client, discovered, now);
        if (client.regions_data[discovered].Condition != ClientItemCondition::Ready) break;
    }
    return discovered - 1;
}

int CommonDB::Round(float input, int roundTo) {
    // `roundTo` must not be 0. 100 seconds use the step 30: 100 / 30 rounds to 3, which gives 90.
    return Saturate(std::int64_t{roundTo} * RoundToInt(input / static_cast<float>(roundTo)));
}

int CommonDB::RoundTime(int secs) {
    const int step = secs < 300 ? 30 : secs < 600 ? 60 : secs < 3600 ? 300 : 600;
    return Round(static_cast<float>(secs), step);
}

int CommonDB::RoundMoney(int money) {
    const int step = money < 1'000       ? 100
                     : money < 10'000    ? 500
                     : money < 100'000   ? 5'000
                     : money < 1'000'000 ? 50'000
                                         : 100'000;
    return Round(static_cast<float>(money), step);
}

} // namespace redoubt
