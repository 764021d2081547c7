#include "app/flow/Pickups.h"

#include "battle/hud/BonusItem.h"
#include "battle/level/LevelManager.h"
#include "game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// One strike on another player in so many offers gold.
constexpr int kGoldOdds = 6;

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
    std::vector<Ref<Object>> free = LevelManager::Me->BonusPoints;
    // The first entry is the points' parent.
    if (!free.empty()) free.erase(free.begin());

    const auto place = [&](BonusItem& item, bool isOffered) {
        item.Owner().SetActive(isOffered && !free.empty());
        if (!item.Owner().IsActiveSelf()) return;
        const auto point = free.begin() + manager.Rng().Range(0, static_cast<int>(free.size()));
        item.Owner().SetPosition((*point)->Position());
        item.Reset();
        free.erase(point);
    };
    const bool isRaid = GameManager::Opponent.client_id != "SinglePlayer";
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
