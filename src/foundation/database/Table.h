#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace redoubt {

/// The rows of a database table, or one row's values by level.
///
/// Indices come from player records, which may be damaged or newer than the tables, so `[]` takes any number and
/// answers the nearest entry. `Towers[kind - 1].UpCosts[level + 1]` is always safe; ask `Has` where it matters.
template <class T>
class Table {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    Table() = default;
    Table(std::initializer_list<T> entries) : entries_(entries) {}

    /// An empty table answers a blank entry.
    const T& operator[](std::int64_t index) const {
        static const T blank{};
        return entries_.empty() ? blank : entries_[Clamp(index)];
    }
    const T& Last() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Has(std::int64_t index) const { return index >= 0 && index < Count(); }

    /// The index whose entry `[]` answers.
    int Clamp(std::int64_t index) const {
        return static_cast<int>(std::clamp<std::int64_t>(index, 0, std::max(Count() - 1, 0)));
    }

    void Add(T entry) { entries_.push_back(std::move(entry)); }

    /// For building a table. Throws `std::out_of_range` for an index that it lacks.
    T& Edit(int index) { return entries_.at(index); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool operator==(const Table&) const = default;

private:
    std::vector<T> entries_;
};

} // namespace redoubt
