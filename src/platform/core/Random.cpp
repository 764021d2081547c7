/*
 * Each result is drawn from one 64-bit state that Next() advances and scrambles, so equal seeds
 * and equal calls in the same order repeat exactly.
 */
#include "platform/core/Random.h"

namespace redoubt {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because high - low can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces fix the order of the three draws.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

} // namespace redoubt
