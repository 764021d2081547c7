#pragma once

#include <string>

#include "foundation/database/EconomyRows.h"
#include "foundation/database/ItemRows.h"
#include "foundation/record/ClientItems.h"

namespace redoubt {

class GameClient;

/// What a strike rewards with a banner or a pickup.
enum class BonusID {
    HeadShot,
    StarCollected,
    BombDiffused,
    SafeBroken,
    BonusGoldGathered,
    BonusHealthGathered,
    BonusAmmoGathered,
    BonusArmorGathered
};

/// What each of the 24 challenge days counts. An event that matches the record's day adds one to its
/// `challenge_score`, in memory only; settling the score is a request, and so lives with the other requests.
class ChallengeManager {
public:
    /// The player killed the defender of a `towerID` tower. A frag grenade kills as `WeaponCat::Frags`.
    static void EnemyKilled(GameClient& client, ClientTowerID towerID, WeaponCat weaponCat, bool headShoted);
    /// `strikersCnt`, `health` and `time` (seconds) are what was left at the end of the strike.
    static void MissionFinished(GameClient& client, int stars, int strikersCnt, int health, int time);
    static void ItemFounded(GameClient& client, BonusID bonusItemID);

    /// The data string of the popup that celebrates a finished challenge.
    static std::string FinishedPopupData(const DailyChallenge& challenge);
};

} // namespace redoubt
