/*
 * Turns a tower's data row and two levels into three bars: attack per second, accuracy and health.
 * `Build` must fill the row references before either `Show` runs, since both end in the overload
 * that writes through them.
 */
#include "screens/base/TowerStats.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"

namespace redoubt {

const ClientTower& PlayersTower(int towerNo) {
    Funcs::TwrUpdateCondition(GameManager::Client, towerNo, GameManager::CurrentTimeRough());
    return GameManager::Client.towers_data.at(towerNo);
}

std::string TowerPicture(ClientTowerID kind) {
    return Format("editLay defender {0}", CommonDB::Tower(kind).UID);
}

float AttackPerSecond(const TowerData& row, int level) {
    // `ROF` divides, so it acts as the time between attacks: an attack of 30 with a `ROF` of 1.5
    // gives 20 per second.
    return row.ROF > 0 ? row.Attacks[level] / row.ROF : 0; // No row, when the database has no towers.
}

void TowerStats::Build(Widget& parent, Stack& rows) {
    // Capturing by reference is enough because the template calls this three times before it
    // returns and keeps no copy.
    Build([&](const std::string& name, std::string_view english) -> StatRow& {
        return StatRow::Build(parent, name, rows.Next(StatRow::kHeight), english);
    });
}

void TowerStats::Show(const TowerData& row, int level, int nextLevel) const {
    Show(row, level, nextLevel, {row.Attacks.Last() / row.ROF, row.Accuracys.Last(), row.Healths.Last()});
}

void TowerStats::Show(const TowerData& row, int level, int nextLevel, Scale scale) const {
    attack_->ShowGain("{0:N1}", AttackPerSecond(row, level), AttackPerSecond(row, nextLevel), scale.MaxPower);
    accuracy_->ShowGain("{0:N1}", row.Accuracys[level], row.Accuracys[nextLevel], scale.MaxAccuracy);
    health_->ShowGain("{0:N0}", row.Healths[level], row.Healths[nextLevel], scale.MaxHealth);
}

} // namespace redoubt
