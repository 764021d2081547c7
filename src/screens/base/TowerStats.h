#pragma once

#include "foundation/record/ClientItems.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StatRow.h"

namespace redoubt {

struct TowerData;

/// The player's tower in that slot, with a finished upgrade resolved. Throws for a slot that no record has.
const ClientTower& PlayersTower(int towerNo);
/// The sprite of a kind of tower in the layout's screens.
std::string TowerPicture(ClientTowerID kind);
float AttackPerSecond(const TowerData& row, int level);

/// The three rows in which the screens show a tower's strength.
class TowerStats {
public:
    static constexpr int kCount = 3;
    /// The values at which the bars are full.
    struct Scale {
        float MaxPower, MaxAccuracy, MaxHealth;
    };

    /// `addRow(name, english)` makes each row.
    template <class AddRow>
    void Build(AddRow addRow) {
        attack_ = addRow("Attack", "Attack per second");
        accuracy_ = addRow("Accuracy", "Accuracy");
        health_ = addRow("Health", "Health");
    }
    void Build(Widget& parent, Stack& rows);

    /// Against the kind's top level, with what `nextLevel` adds.
    void Show(const TowerData& row, int level, int nextLevel) const;
    void Show(const TowerData& row, int level, int nextLevel, Scale scale) const;

private:
    Ref<StatRow> attack_, accuracy_, health_;
};

} // namespace redoubt
