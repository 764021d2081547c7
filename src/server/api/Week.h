#pragma once

#include <cstdint>

// A weekly competition runs from Monday 00:00 UTC. Its number counts the weeks since the start of 1970.
namespace redoubt {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
inline constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;

/// 1970 began on a Thursday.
inline constexpr std::int64_t kStartOfWeekZero = -3 * kSecondsPerDay;

constexpr int WeekAt(std::int64_t time) {
    return static_cast<int>((time - kStartOfWeekZero) / kSecondsPerWeek);
}

constexpr std::int64_t EndOfWeek(int week) {
    return kStartOfWeekZero + (week + 1) * kSecondsPerWeek;
}

} // namespace redoubt
