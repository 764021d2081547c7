/*
 * Writes a region's layout to the preferences as numbers joined by `#`, and reads it back onto the
 * base's objects. A tower slot has an entry of five numbers, the bomb and the safe have three
 * each. Saving reads the record, while restoring works through the objects and itself writes just
 * the towers' flags to the record.
 */
#include "battle/base/SavedLayouts.h"

#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

std::string TowerKey(int regionId, int slot) {
    // Slot 2 of region 3 is kept under `t#3#2`.
    return Format("t#{0}#{1}", regionId, slot);
}

std::string SpecialKey(int regionId, bool isBomb) {
    return Format(isBomb ? "b#{0}" : "s#{0}", regionId);
}

std::string Fields(GridPosition place) {
    return Format("{0}#{1}#{2}", place.x, place.y, place.z);
}

/// Empty unless the entry is exactly `count` numbers.
std::vector<int> Numbers(const std::string& entry, std::size_t count) {
    std::vector<int> numbers;
    for (const std::string& field : Split(entry, '#')) {
        const std::optional<int> number = TryParseInt(field);
        // One bad field drops the whole entry, so a caller does not get half a position.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers.size() == count ? numbers : std::vector<int>();
}

} // namespace

void SaveRegionLayout(Preferences& preferences, const GameClient& client) {
    for (int slot = 0; slot < GameClient::kTowerSlots; ++slot) {
        const ClientTower& tower = client.towers_data[slot];
        // The order is x, y, z, rotation steps, flags, and `RestoreRegionLayout` reads by the same
        // indices. A tower at 4, 0, 7 with 12 steps and flags of 1 becomes `4#0#7#12#1`.
        preferences.SetString(
            TowerKey(client.region_id, slot),
            Format("{0}#{1}#{2}", Fields(tower.Position), tower.Rotation, static_cast<int>(tower.ExtraFlags)));
    }
    preferences.SetString(SpecialKey(client.region_id, true), Fields(client.bomb_pos));
    preferences.SetString(SpecialKey(client.region_id, false), Fields(client.safe_pos));
    preferences.Save();
}

void RestoreRegionLayout(const Preferences& preferences, int regionId) {
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers) {
        // The key uses the tower's own number, so the towers must have been through `Initialize`
        // by now.
        const std::vector<int> saved = Numbers(preferences.GetString(TowerKey(regionId, tower->TowerNo)), 5);
        if (saved.empty()) continue;
        tower->GridToPosition({saved[0], saved[1], saved[2]});
        tower->SetRotationSteps(saved[3]);
        GameManager::Client.towers_data.at(tower->TowerNo).ExtraFlags = static_cast<ClientBuildingExtraFlags>(saved[4]);
    }
    for (const Ref<SpecialTower>& special : GameManager::SpecialTowers) {
        const std::vector<int> saved = Numbers(preferences.GetString(SpecialKey(regionId, special->IsBomb())), 3);
        if (!saved.empty()) special->GridToPosition({saved[0], saved[1], saved[2]});
    }
}

} // namespace redoubt
