/*
 * Builds the sky as one mesh of coloured corners around a viewer at the origin: first the dome,
 * then the sun with its halo, then the clouds. SkyColor colours the dome, and the sun and clouds
 * blend toward that same colour. Cloud shapes and places are hashed from the cloud's index, so
 * equal environments give equal skies.
 */
#include "platform/render/Sky.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Noise.h"
#include "platform/render/model/Shape.h"

namespace redoubt {
namespace {

constexpr int kDomeSides = 36;
/// Degrees above the horizon, closer together where the colour changes fastest. Below the horizon the sky is the
/// horizon's colour, to which the picture is cleared, so the dome stops there: half of it would only have been
/// depth-tested away behind the ground.
constexpr float kDomeRings[] = {0, 2, 4.5f, 7.5f, 11, 15, 20, 26, 33, 41, 50, 60, 73, 90};
constexpr float kSunDegrees = 2.2f;
constexpr float kHaloDegrees = 9;

Color SkyColor(const Environment& air, Vec3 direction) {
    const float height = std::max(direction.y, 0.0f);
    const Color gradient = Lerp(air.Horizon, air.Zenith, 1.06f * (1 - std::exp(-4.2f * height)));
    // The low power spreads a wide glow and the high one a tight one: 30 degrees off the sun they
    // come to 0.12 and 0.01.
    const float towardSun = std::max(glm::dot(direction, air.ToSun), 0.0f);
    // The glow fades out at the horizon, where the sky has to match the fog.
    const float glow = (0.22f * std::pow(towardSun, 4.0f) + 0.4f * std::pow(towardSun, 24.0f)) * Ease(height * 14);
    return Lerp(gradient, air.SunGlow, glow);
}

std::uint32_t AddCorner(Mesh& mesh, Vec3 position, Color color) {
    mesh.Vertices.push_back({.Position = position, .Tint = ToPixel(color)});
    return static_cast<std::uint32_t>(mesh.Vertices.size() - 1);
}

/// Rings of corners, each joined to the one before.
template <class Corner>
void AddRings(Mesh& mesh, int rings, Corner corner) {
    for (int ring = 0; ring < rings; ++ring) {
        // The last corner repeats the first one's place to close the ring, so a ring takes 37
        // corners and the one below is 37 back. In ring 0 that index means nothing and goes
        // unused.
        for (int side = 0; side <= kDomeSides; ++side) {
            const auto [direction, color] = corner(ring, 360.0f * (side % kDomeSides) / kDomeSides);
            const std::uint32_t here = AddCorner(mesh, direction, color), below = here - kDomeSides - 1;
            if (ring == 0 || side == 0) continue;
            mesh.AddTriangle(below - 1, here - 1, here);
            mesh.AddTriangle(below - 1, here, below);
        }
        mesh.EndPiece();
    }
}

void AddSun(Mesh& mesh, const Environment& air) {
    const Color disc = Lerp(air.SunGlow, kWhite, 0.7f);
    const float degrees[] = {0, kSunDegrees, kSunDegrees + 0.25f, 4.5f, kHaloDegrees};
    // How much of the disc's colour covers the sky at each ring. It falls to 0 at the halo's rim,
    // where the corners take the sky's own colour.
    const float shares[] = {1, 1, 0.6f, 0.25f, 0};
    AddRings(mesh, static_cast<int>(std::size(degrees)), [&](int ring, float angle) {
        // Read from the right: tilt off the axis, spin round it, then turn toward the sun.
        const Vec3 direction = LookRotation(air.ToSun) * Euler(0, 0, angle) * Euler(degrees[ring], 0, 0) * kForward;
        return std::pair(direction, Lerp(SkyColor(air, direction), disc, shares[ring]));
    });
}

struct CloudFacet {
    std::array<Vec3, 3> Corners;
    Color Shade;
};

/// A row of faceted puffs on one flat base, largest in the middle.
void CollectCloud(std::vector<CloudFacet>& facets, const Environment& air, int index) {
    const auto roll = [&](int which) { return HashUnit(index, which); };
    // Each cloud's middle keeps to the first 80% of its own sector, which is about 26 degrees wide
    // for 14 clouds.
    const float yaw = (index + 0.8f * roll(0)) * 360 / air.Clouds;
    // Steps of 0.618 scatter the heights of neighbours, and the power favours low ones: cloud 1
    // goes from 0.618 to 0.46, which gives a height of 0.31.
    const float height = Lerp(0.1f, 0.55f, std::pow(glm::fract(index * 0.618f), 1.6f));
    const float size = Lerp(0.035f, 0.06f, roll(1)) * (0.65f + 1.5f * height);
    const Quat facing = Euler(0, yaw, 0);
    const Shape puff = SphereShape({1.45f, 0.95f, 1.1f}, 7, true);
    const int puffs = 3 + static_cast<int>(roll(2) * 4);
    for (int i = 0; i < puffs; ++i) {
        // Three puffs sit at -0.67, 0 and 0.67, and the outer two shrink to 0.72 before the random
        // part.
        const float along = (i + 0.5f) / puffs * 2 - 1;
        const float scale = size * (1 - 0.62f * along * along) * Lerp(0.7f, 1.15f, roll(10 + i));
        const Vec3 base(along * size * puffs * 0.55f, height, 1 + size * (roll(20 + i) - 0.5f));
        const auto place = [&](std::uint32_t corner) {
            const Vec3 point = puff.Points[corner];
            // The shift is hashed from the corner's own place, so faces that share a corner move
            // it alike and stay joined. Corners at or below y = 0 keep their height, which leaves
            // the base flat.
            const Vec3 stray =
                HashSigned3(HashMix(index * 16 + i, point)) * Vec3(0.16f, point.y > 0 ? 0.12f : 0, 0.16f);
            return facing * (base + (point + stray) * scale);
        };
        for (const Shape::Face& face : puff.Faces) {
            for (std::size_t corner = 2; corner < face.Corners.size(); ++corner) {
                const std::array points{place(face.Corners[0]), place(face.Corners[corner - 1]),
                                        place(face.Corners[corner])};
                const Vec3 normal = glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0]));
                const float light = 0.62f + 0.3f * glm::dot(normal, air.ToSun) + 0.3f * normal.y;
                // Only facets that face the origin, where the viewer is, are kept.
                if (glm::dot(normal, points[0]) < 0)
                    facets.push_back({points, Lerp(air.CloudShade, air.CloudColor, light)});
            }
        }
    }
}

} // namespace

MeshPtr BuildSky(const Environment& air) {
    const auto mesh = std::make_shared<Mesh>();
    AddRings(*mesh, static_cast<int>(std::size(kDomeRings)), [&](int ring, float angle) {
        const Vec3 direction = Euler(-kDomeRings[ring], angle, 0) * kForward;
        return std::pair(direction, SkyColor(air, direction));
    });
    AddSun(*mesh, air);

    std::vector<CloudFacet> facets;
    for (int cloud = 0; cloud < air.Clouds; ++cloud) CollectCloud(facets, air, cloud);
    // Farthest first. The sum of the corners is three times the centre, which sorts the same
    // without a division.
    std::ranges::sort(facets, std::greater(), [](const CloudFacet& facet) {
        return glm::length(facet.Corners[0] + facet.Corners[1] + facet.Corners[2]);
    });
    for (const CloudFacet& facet : facets) {
        std::uint32_t last = 0;
        for (const Vec3& point : facet.Corners) {
            const Vec3 direction = glm::normalize(point);
            // Low clouds sink into the sky's colour: a corner whose direction has y = 0.1 is 68%
            // its own shade.
            last = AddCorner(*mesh, point, Lerp(SkyColor(air, direction), facet.Shade, 0.55f + 1.3f * direction.y));
        }
        mesh->AddTriangle(last - 2, last - 1, last);
    }
    mesh->EndPiece();
    return mesh;
}

} // namespace redoubt
