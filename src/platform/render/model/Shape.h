#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace redoubt {

/// Bare polygons, before they are placed and painted. The makers below build along the y axis.
struct Shape {
    struct Face {
        std::vector<std::uint32_t> Corners;   ///< wound as `Mesh::AddTriangle` asks
        std::vector<std::uint32_t> Cuts = {}; ///< triangles, as places in `Corners`; empty means a fan
    };

    /// Exchanges y with `axis` (0 or 2; 1 changes nothing).
    void LayAlong(int axis);
    float Bottom() const;

    std::vector<Vec3> Points;
    std::vector<Face> Faces;
    std::vector<Mat4> Solids; ///< collider boxes, each as a transform of the unit cube
    Vec3 Jitter{};            ///< how far each copy's points may stray
    float Bevel = 0;          ///< how far its edges are cut back
    /// The same shape with its edges left sharp, which costs fewer triangles; null when it has no bevel.
    std::shared_ptr<const Shape> Coarse = nullptr;
};

/// A cross-section of a loft.
struct ShapeSection {
    float Y = 0;
    Vec2 Size{};
    Vec2 Offset{};
};

Shape BoxShape(const Vec3& size, float bevel, Vec2 taper, Vec2 lean);
/// `profile` holds (radius, y).
Shape LatheShape(std::span<const Vec2> profile, int sides, bool capped);
Shape CylinderShape(float radius, float topRadius, float height, int sides, float bevel);
Shape SphereShape(const Vec3& radii, int sides, bool half);
Shape RockShape(const Vec3& size, int sides, float rough);
/// With 0 sides, rectangles whose corners are cut by `bevel`.
Shape LoftShape(std::span<const ShapeSection> sections, int sides, float bevel);
/// `outline` holds (x, z) and may run either way round.
Shape ExtrudedShape(std::vector<Vec2> outline, float depth, float bevel);
/// One face that looks up.
Shape FlatShape(std::vector<Vec2> outline);
/// One radius for each point.
Shape TubeShape(std::span<const Vec3> path, std::span<const float> radii, int sides);
Shape SheetShape(std::vector<Vec3> corners);

} // namespace redoubt
