/*
 * Bakes a level's standing boxes and lamps into one square texture seen from above, with lamp
 * light in the colour channels and obstacle height in alpha. Both are first gathered as arrays of
 * kTexels by kTexels, row by row along z, through the same Grid, so equal indices mean equal
 * places. The level's colliders, lights and ShadowBounds must be complete by then, and the bounds
 * need some width in x and z because positions are divided by it.
 */
#include "platform/render/model/GroundMap.h"

#include "platform/render/Lighting.h"

namespace redoubt {
namespace {

constexpr int kTexels = 512;
constexpr float kBlurMetres = 0.55f;
constexpr int kBlurPasses = 2;

/// The texels of the map, and where they lie.
struct Grid {
    template <class Visit>
    void ForEachIn(const MeshBounds& area, Visit visit) const {
        // Both ends of the range are visited, so even an area smaller than a texel reaches one.
        // Clamping moves an area outside the bounds onto the border texels.
        const Vec3 low = (area.Min - Bounds.Min) / Bounds.Size(), high = (area.Max - Bounds.Min) / Bounds.Size();
        const auto texel = [](float share) { return Clamp(FloorToInt(share * kTexels), 0, kTexels - 1); };
        for (int z = texel(low.z); z <= texel(high.z); ++z)
            for (int x = texel(low.x); x <= texel(high.x); ++x)
                visit(z * kTexels + x, Flat(Bounds.Min + Bounds.Size() * Vec3(x + 0.5f, 0, z + 0.5f) / float{kTexels}));
    }

    MeshBounds Bounds;
};

/// The height of what stands on each texel. A box counts for less the higher it hangs, and a ramp not at all.
std::vector<float> ObstacleHeights(const Level& level, const Grid& grid) {
    std::vector<float> heights(kTexels * kTexels);
    const float margin = grid.Bounds.Size().x / kTexels / 2;
    for (const ColliderBox& box : level.Colliders) {
        const glm::mat3 axes = glm::mat3_cast(box.Rotation);
        // One axis must point within about 8 degrees of straight up or down, whichever it is, so a
        // box laid on its side still counts.
        const bool upright = std::max({std::abs(axes[0].y), std::abs(axes[1].y), std::abs(axes[2].y)}) > 0.99f;
        if (box.Node != 0 || !upright) continue;
        MeshBounds area;
        area.Add({-box.Size / 2.0f - margin, box.Size / 2.0f + margin}, Mat4(axes));
        area = {area.Min + box.Center, area.Max + box.Center};
        // The margin only widens the search and is taken off again here. A box whose underside
        // hangs at half of kGroundMapHeight counts for 0.6 of its height.
        const float height = std::min(area.Max.y - margin, Lighting::kGroundMapHeight) *
                             Lerp(1, 0.2f, (area.Min.y + margin) / Lighting::kGroundMapHeight);
        grid.ForEachIn(area, [&](int texel, Vec3 place) {
            const Vec3 outside = glm::abs(Flat(place - box.Center) * axes) - box.Size / 2.0f;
            // Softens the edge over one texel: a centre on the box's side gets 0.5, half a texel
            // inside 1, half a texel outside 0.
            const float cover = Clamp01(0.5f - std::max({outside.x, outside.y, outside.z}) / (2 * margin));
            heights[texel] = std::max(heights[texel], height * cover);
        });
    }
    return heights;
}

/// Blurs each row and writes it out as a column, so that two calls blur both ways.
std::vector<float> BlurAndTranspose(const std::vector<float>& values, int radius) {
    std::vector<float> result(values.size());
    for (int row = 0; row < kTexels; ++row) {
        float sum = 0;
        // Keeps a running sum, so the cost does not grow with the radius. Starting at -radius
        // fills the window before the first result; places beyond the row count as 0 yet still
        // divide, so values fade toward the border.
        for (int x = -radius; x < kTexels; ++x) {
            if (x + radius < kTexels) sum += values[row * kTexels + x + radius];
            if (x - radius > 0) sum -= values[row * kTexels + x - radius - 1];
            if (x >= 0) result[x * kTexels + row] = sum / (2 * radius + 1);
        }
    }
    return result;
}

std::vector<Vec3> LampLight(const Level& level, const Grid& grid) {
    std::vector<Vec3> light(kTexels * kTexels, Vec3(0));
    for (const ModelLight& lamp : level.Lights) {
        if (lamp.Node != 0) continue;
        const Vec3 color = Vec3(lamp.Tint.R, lamp.Tint.G, lamp.Tint.B) * lamp.Intensity;
        grid.ForEachIn({lamp.Position - lamp.Range, lamp.Position + lamp.Range}, [&](int texel, Vec3 place) {
            const float nearness = Clamp01(1 - glm::length(place - Flat(lamp.Position)) / lamp.Range);
            light[texel] += color * nearness * Ease(nearness);
        });
    }
    return light;
}

} // namespace

TexturePtr PaintGroundMap(const Level& level) {
    const Grid grid{level.ShadowBounds};
    std::vector<float> heights = ObstacleHeights(level, grid);
    // Bounds 100 m wide give 0.55 * 512 / 100 = 2.8, so 3 texels. The number of passes must stay
    // even, or the map would end up transposed.
    const int radius = Clamp(RoundToInt(kBlurMetres * kTexels / grid.Bounds.Size().x), 1, kTexels / 8);
    for (int pass = 0; pass < 2 * kBlurPasses; ++pass) heights = BlurAndTranspose(heights, radius);
    const std::vector<Vec3> light = LampLight(level, grid);

    // The border stays clear, because it is stretched to the horizon.
    Image image(kTexels, kTexels);
    for (int z = 1; z < kTexels - 1; ++z) {
        for (int x = 1; x < kTexels - 1; ++x) {
            const Vec3 lamp = light[z * kTexels + x] / Lighting::kGroundMapLight;
            image.At(x, z) = ToPixel({lamp.r, lamp.g, lamp.b, heights[z * kTexels + x] / Lighting::kGroundMapHeight});
        }
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->HoldsData = true;
    return texture;
}

} // namespace redoubt
