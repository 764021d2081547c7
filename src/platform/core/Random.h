#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/Math.h"

namespace redoubt {

/// Seeded random numbers that are the same on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    /// From 0 up to but not including 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    /// One element of a container, which must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint64_t state_;
};

} // namespace redoubt
