#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace redoubt {

/// The nearest int. Sums and products of numbers from outside are made in 64 bits and come back through this.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace redoubt
