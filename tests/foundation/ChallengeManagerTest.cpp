/*
 * Feeds single game events to the challenge manager on each day of its cycle and compares the list
 * of days on which they scored. DaysCounting does this for any event with a fresh player each day,
 * so scores never add up from one day to the next.
 */
#include "foundation/ChallengeManager.h"

#include <gtest/gtest.h>

#include "support/ShippedContent.h"

namespace redoubt {
namespace {

using Days = std::vector<int>;

class ChallengeManagerTest : public testing::Test {
    ShippedContent content_;

protected:
    /// The days, in the cycle and around it, on which the event scores.
    static Days DaysCounting(auto event, auto... arguments) {
        Days days;
        for (int day = -1; day <= 24; ++day) {
            GameClient player;
            player.challenge_day = day;
            event(player, arguments...);
            // The score is the number of copies inserted: a day that scores 0 is missing from the
            // list, and one that scores 2 would appear twice. Comparing lists thus checks the
            // amounts too.
            days.insert(days.end(), player.challenge_score, day);
        }
        return days;
    }
};

TEST_F(ChallengeManagerTest, KillsCountByTowerWeaponAndHeadShot) {
    const auto kill = ChallengeManager::EnemyKilled;
    EXPECT_EQ(DaysCounting(kill, ClientTowerID::Sniper, WeaponCat::Snipers, true), (Days{0, 3, 12, 18, 20}));
    EXPECT_EQ(DaysCounting(kill, ClientTowerID::Rifle, WeaponCat::Pistols, false), (Days{0, 1, 6, 12, 18}));
    EXPECT_EQ(DaysCounting(kill, ClientTowerID::Shotgun, WeaponCat::Rifles, false), (Days{0, 8, 10, 12, 18}));
    EXPECT_EQ(DaysCounting(kill, ClientTowerID::Pistol, WeaponCat::Shotguns, false), (Days{0, 12, 14, 16, 18}));
    EXPECT_EQ(DaysCounting(kill, ClientTowerID::Minigun, WeaponCat::Frags, false), (Days{0, 12, 18, 22}));
}

TEST_F(ChallengeManagerTest, StrikesCountUpToEachLimit) {
    const auto strike = [](int stars, int strikers, int health, int secondsUsed) {
        // The event takes the time left, so the seconds used are subtracted from the battle time.
        return DaysCounting(ChallengeManager::MissionFinished, stars, strikers, health,
                            CommonDB::BattleTime - secondsUsed);
    };
    EXPECT_EQ(strike(2, 3, 100, 10), (Days{21}));
    // These calls step across the limits: from 59 to 60 health, 121 to 120 seconds and no striker
    // to one, days 4, 7, 9 and 17 join. At 79 and 61 nothing changes; at 80, 60 and two strikers,
    // days 11, 13 and 23 join.
    EXPECT_EQ(strike(3, 0, 59, 121), (Days{2, 19, 21}));
    EXPECT_EQ(strike(3, 1, 60, 120), (Days{2, 4, 7, 9, 17, 19, 21}));
    EXPECT_EQ(strike(3, 1, 79, 61), (Days{2, 4, 7, 9, 17, 19, 21}));
    EXPECT_EQ(strike(3, 2, 80, 60), (Days{2, 4, 7, 9, 11, 13, 17, 19, 21, 23}));
}

TEST_F(ChallengeManagerTest, PickupsCountOnTheirOwnDay) {
    EXPECT_EQ(DaysCounting(ChallengeManager::ItemFounded, BonusID::BonusAmmoGathered), (Days{5}));
    EXPECT_EQ(DaysCounting(ChallengeManager::ItemFounded, BonusID::BonusHealthGathered), (Days{15}));
    // An ID that is not a pickup scores on no day.
    EXPECT_EQ(DaysCounting(ChallengeManager::ItemFounded, BonusID::HeadShot), Days());
    EXPECT_EQ(ChallengeManager::FinishedPopupData({.ChallengeDescription = "Win", .GoldPrize = 1500}), "Win#1,500");
}

} // namespace
} // namespace redoubt
