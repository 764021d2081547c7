/*
 * Makes the four pickups of a strike and scatters them over the level's bonus points. BuildPickups
 * stores them on the game manager and so must run before the other two functions. PlacePickups
 * works on a list of free points that shrinks with each pickup placed, and HidePickups disables
 * all four.
 */
#include "app/flow/Pickups.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/flow/OpponentKind.h"
#include "battle/hud/BonusItem.h"
#include "battle/level/LevelManager.h"
#include "game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// One strike on another player in so many offers gold.
constexpr int kGoldOdds = 6;
/// Metres; any nearer, and a pickup would float inside the tower.
constexpr float kTowerClearance = 2;

// A tower that is switched off does not block a point, nor does one at exactly the clearance
// distance.
bool IsBuiltOver(const Ref<Object>& point) {
    const auto standsThere = [&](const auto& tower) {
        return tower->Owner().IsActive() &&
               glm::distance(tower->Owner().Position(), point->Position()) < kTowerClearance;
    };
    return std::ranges::any_of(GameManager::DefendTowers, standsThere) ||
           std::ranges::any_of(GameManager::SpecialTowers, standsThere);
}

} // namespace

void BuildPickups(Object& parent) {
    GameManager& manager = *GameManager::Me;
    manager.BonusGoldItem = BonusItem::Build(parent, BonusID::BonusGoldGathered);
    manager.BonusHealthItem = BonusItem::Build(parent, BonusID::BonusHealthGathered);
    manager.BonusAmmoItem = BonusItem::Build(parent, BonusID::BonusAmmoGathered);
    manager.BonusArmorItem = BonusItem::Build(parent, BonusID::BonusArmorGathered);
}

void PlacePickups() {
    GameManager& manager = *GameManager::Me;
    // A copy, because points are struck off it below while the level's own list must stay whole
    // for the next strike.
    std::vector<Ref<Object>> free = LevelManager::Me->BonusPoints;
    // The first entry is the points' parent.
    if (!free.empty()) free.erase(free.begin());
    std::erase_if(free, IsBuiltOver);

    const auto place = [&](BonusItem& item, bool isOffered) {
        item.Owner().SetActive(isOffered && !free.empty());
        if (!item.Owner().IsActiveSelf()) return;
        const auto point = free.begin() + manager.Rng().Range(0, static_cast<int>(free.size()));
        item.PlaceOver((*point)->Position());
        item.Reset();
        // Taking the point off the list keeps two pickups from landing on the same spot.
        free.erase(point);
    };
    const bool isRaid = !OpponentIsMission();
    // Range leaves out its upper bound, so the draw is 0 to 5 and one value in six offers gold.
    // The order of the calls is the order of precedence: in a raid without gold and with two free
    // points, health and ammo get them and armour stays off.
    place(*manager.BonusGoldItem, isRaid && manager.Rng().Range(0, kGoldOdds) == 3);
    place(*manager.BonusHealthItem, true);
    place(*manager.BonusAmmoItem, isRaid);
    place(*manager.BonusArmorItem, isRaid);
}

void HidePickups() {
    const GameManager& manager = *GameManager::Me;
    for (const auto& item :
         {manager.BonusGoldItem, manager.BonusHealthItem, manager.BonusAmmoItem, manager.BonusArmorItem})
        item->Disable();
}

} // namespace redoubt
