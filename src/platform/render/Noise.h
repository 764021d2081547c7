#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace redoubt {

/// Stateless randomness for art: the same arguments always give the same result, and the game's dice stay untouched.
std::uint32_t HashMix(std::uint32_t seed, std::uint32_t value);
/// Places within a millimetre of each other usually hash alike.
std::uint32_t HashMix(std::uint32_t seed, const Vec3& place);
/// 0..1.
float HashUnit(std::uint32_t seed, std::uint32_t value);
/// -1..1.
float HashSigned(std::uint32_t seed, std::uint32_t value);
Vec3 HashSigned3(std::uint32_t seed);

/// Smooth, -1..1, with one feature for each unit; it repeats after `period` units.
float ValueNoise(std::uint32_t seed, Vec2 place, glm::ivec2 period = {4096, 4096});

} // namespace redoubt
