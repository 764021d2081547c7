#pragma once

#include <array>

#include "ui/kit/StatRow.h"

namespace redoubt {

struct EquiptData;
struct WeaponData;

// The statistics that a showcase and its upgrade popup share. Each fills `box` from the top.

/// A weapon's attack, rate of fire and magazine.
class WeaponStats {
public:
    void Build(Widget& box, float gap);
    void Show(const WeaponData& row, int level);
    /// With what the level after it adds.
    void ShowGain(const WeaponData& row, int level);

private:
    void MarkEndlessMagazine(const WeaponData& row);

    Ref<StatRow> attack_, speed_, magazine_;
    Ref<Widget> lblInfMagazine;
};

/// The properties that a piece of equipment has, of up to three.
class EquipmentStats {
public:
    void Build(Widget& box, float gap);
    void Show(const EquiptData& row, int level);
    /// With what the level after it adds. A property that is 0 there is left out.
    void ShowGain(const EquiptData& row, int level);

    StatRow& First() const { return *rows_[0]; }

private:
    void Fill(const EquiptData& row, int level, bool withGain);

    std::array<Ref<StatRow>, 3> rows_;
    float gap_ = 0;
};

} // namespace redoubt
