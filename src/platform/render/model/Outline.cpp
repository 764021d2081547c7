/*
 * Cleans, triangulates and insets flat outlines. TidyOutline comes first: the others count on
 * counter-clockwise order and on neighbouring points that differ. CutIntoTriangles clips ears
 * until two points are left, and InsetOutline moves each point along its Mitre.
 */
#include "platform/render/model/Outline.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace redoubt {
namespace {

constexpr float kNoArea = 1e-9f;

// Twice the signed area of the triangle, positive when it runs counter-clockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> left, Vec2 a, Vec2 b, Vec2 c) {
    if (Turn(a, b, c) < -kNoArea) return false;
    // A flat corner counts as an ear, so that points along a straight edge get used up.
    if (Turn(a, b, c) < kNoArea) return true;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2 p = outline[index];
        // Corners are compared by position, so another point at the same place does not block the
        // ear.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

} // namespace

void TidyOutline(std::vector<Vec2>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) throw std::invalid_argument("an outline needs three different points");
    float area = 0;
    // Signed areas cancel where the fan leaves the outline, so the sum is right for hollow shapes
    // too.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
}

std::vector<std::uint32_t> CutIntoTriangles(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (IsEar(outline, left, outline[ear[0]], outline[ear[1]], outline[ear[2]])) {
            triangles.insert(triangles.end(), ear.begin(), ear.end());
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::invalid_argument("the outline crosses itself");
        }
    }
    return triangles;
}

// Left is inward on a counter-clockwise outline, so a negative distance makes it grow.
std::vector<Vec2> InsetOutline(std::span<const Vec2> outline, float distance) {
    std::vector<Vec2> inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = glm::normalize(outline[(i + 1) % count] - outline[i]);
        inset.push_back(outline[i] + Mitre(before, after) * distance);
    }
    return inset;
}

Vec2 Mitre(Vec2 before, Vec2 after) {
    // A square corner, (1,0) then (0,1), gives (-1,1). The floor of 0.3 also prevents a division
    // by zero when the path doubles back.
    const Vec2 sum = before + after;
    return Vec2(-sum.y, sum.x) / std::max(1 + glm::dot(before, after), 0.3f);
}

} // namespace redoubt
