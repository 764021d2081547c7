#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace redoubt {

/// Drops repeated points and makes the outline run counter-clockwise, as the functions below expect.
void TidyOutline(std::vector<Vec2>& outline);
/// Three places in the outline for each triangle. Throws when no triangle can be cut off, as when it crosses itself.
std::vector<std::uint32_t> CutIntoTriangles(std::span<const Vec2> outline);
std::vector<Vec2> InsetOutline(std::span<const Vec2> outline, float distance);
/// From the joint of two unit directions to where their left-hand parallels at distance 1 meet; sharp joints are
/// capped.
Vec2 Mitre(Vec2 before, Vec2 after);

} // namespace redoubt
