/*
 * Shows the figures of a weapon or a piece of equipment at one level, alone or beside those of the
 * next. Build has to run first, as it creates the rows that the other methods write to. Weapon
 * rows have fixed places, while equipment rows are placed again on each call because the set of
 * properties varies.
 */
#include "screens/armoury/GearStats.h"

#include "foundation/database/ItemRows.h"
#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// The tables hold seconds between shots: 0.25 becomes 4 shots a second. A time of 0 gives 0
// instead of a division by zero.
float ShotsPerSecond(float secondsPerShot) {
    return secondsPerShot > 0 ? 1 / secondsPerShot : 0;
}

} // namespace

void WeaponStats::Build(Widget& box, float gap) {
    Stack rows(Stack::From::Top, 0, gap);
    attack_ = StatRow::Build(box, "Attack", rows.Next(StatRow::kHeight), "Attack");
    speed_ = StatRow::Build(box, "Speed", rows.Next(StatRow::kHeight), "Rate of fire");
    magazine_ = StatRow::Build(box, "Magazine", rows.Next(StatRow::kHeight), "Magazine");
    // Lies exactly over the number, so only one of the two may be shown at a time.
    lblInfMagazine =
        kit::Text(*magazine_, "lblInfMagazine", magazine_->lblValue->Edges, {Type::Value, Align::End}, "Unlimited");
}

void WeaponStats::Show(const WeaponData& row, int level) {
    attack_->Show("{0}", row.AttackPower[level], row.AttackPower.Last());
    speed_->Show("{0:N1}", ShotsPerSecond(row.Speed[level]), ShotsPerSecond(row.Speed.Last()));
    magazine_->Show("{0}", row.Magazine[level], row.Magazine.Last());
    MarkEndlessMagazine(row);
}

void WeaponStats::ShowGain(const WeaponData& row, int level) {
    const std::int64_t next = level + 1LL;
    attack_->ShowGain("{0:N2}", row.AttackPower[level], row.AttackPower[next], row.AttackPower.Last());
    speed_->ShowGain("{0:N2}", ShotsPerSecond(row.Speed[level]), ShotsPerSecond(row.Speed[next]),
                     ShotsPerSecond(row.Speed.Last()));
    magazine_->ShowGain("{0:N0}", row.Magazine[level], row.Magazine[next], row.Magazine.Last());
    MarkEndlessMagazine(row);
}

// Sets both labels each time, since the same rows may have shown another category before.
void WeaponStats::MarkEndlessMagazine(const WeaponData& row) {
    SetShown(*lblInfMagazine, row.Category == WeaponCat::MachGuns);
    SetShown(*magazine_->lblValue, row.Category != WeaponCat::MachGuns);
}

void EquipmentStats::Build(Widget& box, float gap) {
    gap_ = gap;
    // The rows get no place or title yet; Fill gives them both.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i] = StatRow::Build(box, Format("Prop{0}", i + 1), {}, "");
}

void EquipmentStats::Show(const EquiptData& row, int level) {
    Fill(row, level, false);
}

void EquipmentStats::ShowGain(const EquiptData& row, int level) {
    Fill(row, level, true);
}

void EquipmentStats::Fill(const EquiptData& row, int level, bool withGain) {
    const std::array names{&row.Prop1Name, &row.Prop2Name, &row.Prop3Name};
    const std::array tables{&row.Prop1, &row.Prop2, &row.Prop3};
    Stack places(Stack::From::Top, 0, gap_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Table<float>& values = *tables[i];
        // `withGain` adds 0 or 1: from level 2 it reads entry 2 or 3. Without a gain `next`
        // therefore equals the current value.
        const float next = values[std::int64_t{level} + withGain];
        const bool shown = !names[i]->empty() && (!withGain || next != 0);
        StatRow& stat = *rows_[i];
        SetShown(stat, shown);
        // A hidden row takes no place, so those after it move up: without a second property, the
        // third stands second.
        if (!shown) continue;
        stat.Edges = places.Next(StatRow::kHeight);
        stat.Owner().Child("Name").Get<Label>()->Text = *names[i];
        stat.ShowGain("{0}", values[level], next, values.Last());
    }
}

} // namespace redoubt
