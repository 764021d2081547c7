/*
 * Decides whether something the player did counts towards the challenge of the day. Each kind of
 * event has its own entry point, which wraps its conditions in a test and hands it to Count. Count
 * looks up the task by the record's challenge_day and raises challenge_score by one if the task is
 * of that kind and the test passes.
 */
#include "foundation/ChallengeManager.h"

#include <optional>
#include <variant>

#include "foundation/CommonDB.h"
#include "foundation/Saturate.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Format.h"

namespace redoubt {
namespace {

constexpr int kAllStars = 3;

// A task counts one kind of event. What it leaves unset does not matter.

struct Kill {
    std::optional<ClientTowerID> Tower = {};
    std::optional<WeaponCat> Weapon = {};
    bool HeadShot = false;
};

struct Strike {
    // Unless a task says otherwise, all three stars are needed, so a task that names only
    // LeastHealth asks for the stars as well. LeastStars = 0 lifts this.
    int LeastStars = kAllStars;
    int LeastStrikers = 0;
    std::optional<int> LeastHealth = {};
    std::optional<int> MostSeconds = {};
};

struct Pickup {
    BonusID Bonus;
};

/// By challenge day. The database's "Daily Challenge" rows must describe these, in this order.
constexpr std::variant<Kill, Strike, Pickup> kTasks[] = {
    Kill{},
    Kill{.Tower = ClientTowerID::Rifle},
    Strike{},
    Kill{.HeadShot = true},
    Strike{.MostSeconds = 120},
    Pickup{BonusID::BonusAmmoGathered},
    Kill{.Weapon = WeaponCat::Pistols},
    Strike{.LeastStrikers = 1},
    Kill{.Weapon = WeaponCat::Rifles},
    Strike{.LeastHealth = 60},
    Kill{.Tower = ClientTowerID::Shotgun},
    Strike{.MostSeconds = 60},
    Kill{},
    Strike{.LeastHealth = 80},
    Kill{.Tower = ClientTowerID::Pistol},
    Pickup{BonusID::BonusHealthGathered},
    Kill{.Weapon = WeaponCat::Shotguns},
    Strike{.LeastStrikers = 1},
    Kill{},
    Strike{},
    Kill{.HeadShot = true},
    Strike{.LeastStars = 0},
    Kill{.Weapon = WeaponCat::Frags},
    Strike{.LeastStrikers = 2},
};

/// Scores a point if today's task is of that kind and `matches`.
template <class Task, class Test>
void Count(GameClient& client, Test matches) {
    // Days count from 0. A record whose day lies outside the table scores nothing. std::ssize is
    // signed, which keeps a negative day from being compared as a huge number.
    if (client.challenge_day < 0 || client.challenge_day >= std::ssize(kTasks)) return;
    const Task* task = std::get_if<Task>(&kTasks[client.challenge_day]);
    // A task of another kind gives a null pointer, and the test is not run. The sum is made in 64
    // bits, so a score at the top of int does not overflow before Saturate gets it.
    if (task && matches(*task)) client.challenge_score = Saturate(std::int64_t{client.challenge_score} + 1);
}

} // namespace

void ChallengeManager::EnemyKilled(GameClient& client, ClientTowerID towerID, WeaponCat weaponCat, bool headShoted) {
    Count<Kill>(client, [&](const Kill& task) {
        // An unset condition lets everything through. A task for Rifle towers takes a kill with
        // any weapon, to the head or not; HeadShot = false does not ask for a body shot.
        return (!task.Tower || task.Tower == towerID) && (!task.Weapon || task.Weapon == weaponCat) &&
               (!task.HeadShot || headShoted);
    });
}

void ChallengeManager::MissionFinished(GameClient& client, int stars, int strikersCnt, int health, int time) {
    // time is what was left, while the tasks limit what was used. If BattleTime were 180, a strike
    // ending with 70 left would have used 110 seconds, which meets a limit of 120 but not one of
    // 60. The limits themselves still count as met.
    const std::int64_t secondsUsed = std::int64_t{CommonDB::BattleTime} - time;
    Count<Strike>(client, [&](const Strike& task) {
        return stars >= task.LeastStars && strikersCnt >= task.LeastStrikers &&
               (!task.LeastHealth || health >= *task.LeastHealth) &&
               (!task.MostSeconds || secondsUsed <= *task.MostSeconds);
    });
}

void ChallengeManager::ItemFounded(GameClient& client, BonusID bonusItemID) {
    Count<Pickup>(client, [&](const Pickup& task) { return task.Bonus == bonusItemID; });
}

std::string ChallengeManager::FinishedPopupData(const DailyChallenge& challenge) {
    // The description and the prize share one string, with '#' between them.
    return Format("{0}#{1:N0}", challenge.ChallengeDescription, challenge.GoldPrize);
}

} // namespace redoubt
