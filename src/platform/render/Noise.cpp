/*
 * Derives repeatable values from a seed by integer mixing, with no stored state. The unit and
 * signed forms scale one hash, and ValueNoise blends the signed hashes of the four grid corners
 * around a place.
 */
#include "platform/render/Noise.h"

#include <cmath>

namespace redoubt {

std::uint32_t HashMix(std::uint32_t seed, std::uint32_t value) {
    std::uint32_t x = seed * 0x9E3779B1u + value + 0x7F4A7C15u;
    x = (x ^ x >> 16) * 0x85EBCA6Bu;
    x = (x ^ x >> 13) * 0xC2B2AE35u;
    return x ^ x >> 16;
}

std::uint32_t HashMix(std::uint32_t seed, const Vec3& place) {
    for (int axis = 0; axis < 3; ++axis)
        seed = HashMix(seed, static_cast<std::uint32_t>(std::llround(place[axis] * 1000)));
    return seed;
}

float HashUnit(std::uint32_t seed, std::uint32_t value) {
    // A float holds the 24 bits that are left exactly, so the result stays below 1.
    return static_cast<float>(HashMix(seed, value) >> 8) / (1 << 24);
}

float HashSigned(std::uint32_t seed, std::uint32_t value) {
    return HashUnit(seed, value) * 2 - 1;
}

Vec3 HashSigned3(std::uint32_t seed) {
    return {HashSigned(seed, 0), HashSigned(seed, 1), HashSigned(seed, 2)};
}

float ValueNoise(std::uint32_t seed, Vec2 place, glm::ivec2 period) {
    const float cellX = std::floor(place.x), cellY = std::floor(place.y);
    const auto corner = [&](int dx, int dy) {
        // The remainder of a negative value is not positive, hence the second step: with a size of
        // 4, -1 becomes 3.
        const auto wrap = [](int value, int size) { return static_cast<std::uint32_t>((value % size + size) % size); };
        return HashSigned(
            seed, wrap(static_cast<int>(cellX) + dx, period.x) | wrap(static_cast<int>(cellY) + dy, period.y) << 16);
    };
    // Smoothstep is flat at both ends, so the slopes meet without a crease at the cell borders.
    const float u = glm::smoothstep(0.0f, 1.0f, place.x - cellX), v = glm::smoothstep(0.0f, 1.0f, place.y - cellY);
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), u), glm::mix(corner(0, 1), corner(1, 1), u), v);
}

} // namespace redoubt
