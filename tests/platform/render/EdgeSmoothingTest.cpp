/*
 * Holds EdgeSmoothing to plain reference versions of its three operations: smoothing a picture,
 * laying a half-size layer over it, and halving a depth buffer. Seeded input goes through the
 * reference and through the class; colours may then differ by one level, while depths must match
 * exactly. Two instances do the same work, one built by default and one with 3, and must agree
 * exactly. Both are kept through a test's list of sizes, so a result that leaned on the size
 * before would show. Two further tests look at hand-picked pixels, where the outcome follows from
 * the geometry.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/render/EdgeSmoothing.h"

namespace redoubt {
namespace {

/// The filter as written down, one pixel at a time in colours of 0..1: both neighbours on each axis, the edge
/// pixels standing in for those beyond the border.
Image SmoothedOneByOne(const Image& picture) {
    // Clamping here lets the loop ask for x - 1 or y + 1 at a border. In a picture of 1 x 1 all
    // four neighbours are then the pixel itself, so its colour stays.
    const auto colour = [&](int x, int y) {
        const Pixel pixel = picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    };
    // The weights add up to 1, so black against white gives 1. The faint step in Scene, of 5, 4
    // and 3 levels, gives (0.35 * 5 + 0.45 * 4 + 0.2 * 3) / 255, about 0.016.
    const auto contrast = [](Vec3 a, Vec3 b) { return glm::dot(glm::abs(a - b), Vec3(0.35f, 0.45f, 0.2f)); };
    Image smoothed(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Vec3 here = colour(x, y), left = colour(x - 1, y), right = colour(x + 1, y);
            const Vec3 down = colour(x, y - 1), up = colour(x, y + 1);
            const float acrossX = contrast(left, here) + contrast(right, here);
            const float acrossY = contrast(down, here) + contrast(up, here);
            // The more of the contrast lies across x, the more is taken from the pixels above and
            // below, which is along the edge and not over it. The 0.0001 keeps flat ground, where
            // both contrasts are 0, from dividing by zero.
            const Vec3 along = 0.5f * glm::mix(left + right, down + up, acrossX / (acrossX + acrossY + 0.0001f));
            // Nothing is blended up to a total contrast of 0.05, and the full 0.56 from 0.16 on; a
            // total of 0.105 gives half of that.
            const float blend = std::clamp((acrossX + acrossY - 0.05f) / (0.16f - 0.05f), 0.0f, 1.0f);
            const Vec3 level = glm::round(glm::mix(here, along, 0.56f * blend) * 255.0f);
            smoothed.At(x, y) = {static_cast<std::uint8_t>(level.r), static_cast<std::uint8_t>(level.g),
                                 static_cast<std::uint8_t>(level.b), 255};
        }
    return smoothed;
}

/// A picture whose pixels `paint(x, y, random)` gives, from a generator seeded alike each time.
template <class Paint>
Image Painted(int width, int height, unsigned seed, Paint paint) {
    // The generator is made anew on each call and handed on by reference, row after row, so equal
    // arguments give equal pictures. Drawing more or fewer numbers for one pixel shifts the random
    // values of those after it.
    std::mt19937 random(seed);
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.At(x, y) = paint(x, y, random);
    return picture;
}

/// A slanted edge across a noisy band, a faint step and flat ground, touching every border.
Image Scene(int width, int height) {
    return Painted(width, height, 7, [&](int x, int y, std::mt19937& random) {
        // Alpha is 0 here, 128 in the noise and 255 on the ground, so a filter that passed alpha
        // through would fail: ExpectWithinALevel wants 255.
        if (3 * x > 2 * y + width) return Pixel{230, 40, 25, 0};
        if (y < height / 3)
            return Pixel{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                         static_cast<std::uint8_t>(random()), 128};
        return x < width / 4 ? Pixel{90, 120, 60, 255} : Pixel{95, 124, 63, 255};
    });
}

// The loops follow meant, so seen must be at least as large. Colours are compared with meant but
// alpha with 255. The count goes up just for pixels that are off, and the first four are reported,
// which keeps the log short when a whole picture is wrong.
void ExpectWithinALevel(const Image& seen, const Image& meant) {
    int wrong = 0;
    for (int y = 0; y < meant.Height(); ++y)
        for (int x = 0; x < meant.Width(); ++x) {
            const Pixel a = seen.At(x, y), b = meant.At(x, y);
            const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), 255 - a.a});
            if (off > 1 && ++wrong < 5)
                ADD_FAILURE() << "at " << x << ", " << y << ": " << +a.r << ' ' << +a.g << ' ' << +a.b << ' ' << +a.a
                              << " where the formula gives " << +b.r << ' ' << +b.g << ' ' << +b.b;
        }
}

TEST(EdgeSmoothingTest, FollowsTheFormulaAtAnySizeInOneBandOrSeveral) {
    EdgeSmoothing alone, together(3);
    for (const glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(1, 6), glm::ivec2(7, 1), glm::ivec2(16, 16),
                                  glm::ivec2(37, 23), glm::ivec2(70, 9)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        const Image picture = Scene(size.x, size.y);
        Image smoothed = picture;
        // Smooth works in place, so it gets a copy and the untouched picture feeds the reference.
        alone.Smooth(smoothed.Pixels(), size);
        ExpectWithinALevel(smoothed, SmoothedOneByOne(picture));

        Image inBands = picture;
        together.Smooth(inBands.Pixels(), size);
        EXPECT_TRUE(std::ranges::equal(inBands.Pixels(), smoothed.Pixels()));
    }
}

// At 37 x 23 the red begins where 3x exceeds 2y + 37. At (25, 19) both are 75, so that pixel is
// ground, while (26, 19) and (25, 18) are red. With two red neighbours out of four, the formula
// takes 0.28 of the red, and the first channel goes from 95 to about 133.
TEST(EdgeSmoothingTest, SoftensAStepAndLeavesFlatGroundAndFaintStepsAlone) {
    const Image picture = Scene(37, 23);
    Image smoothed = picture;
    EdgeSmoothing().Smooth(smoothed.Pixels(), {37, 23});
    // The slanted edge steps between (25, 19) and (25, 18), which take on some of each other's colour; where it runs
    // straight, blending along it changes nothing.
    EXPECT_NE(smoothed.At(25, 19), (Pixel{95, 124, 63, 255}));
    EXPECT_NE(smoothed.At(25, 18), (Pixel{230, 40, 25, 255}));
    // The red neighbour here is on the right, at (26, 20); those above and below are ground, so
    // the blend gives ground again.
    EXPECT_EQ(smoothed.At(25, 20), (Pixel{95, 124, 63, 255}));
    // Plain ground, the two sides of the faint step between columns 8 and 9, and two pixels on the
    // border. The expected alpha is set to 255 because the scene's red has 0.
    for (const glm::ivec2 flat :
         {glm::ivec2(2, 15), glm::ivec2(8, 15), glm::ivec2(9, 15), glm::ivec2(20, 22), glm::ivec2(36, 0)}) {
        Pixel pixel = picture.At(flat.x, flat.y);
        pixel.a = 255;
        EXPECT_EQ(smoothed.At(flat.x, flat.y), pixel) << flat.x << ", " << flat.y;
    }
}

/// The layer filtered up as written down: each pixel of the picture lies a quarter of a layer's pixel from the
/// nearest on each axis, the border pixels standing in for those beyond.
Image LaidOneByOne(const Image& picture, const Image& layer) {
    const auto at = [&](int x, int y) {
        const Pixel pixel = layer.At(std::clamp(x, 0, layer.Width() - 1), std::clamp(y, 0, layer.Height() - 1));
        return Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    };
    Image laid = picture;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // For x = 0 the place is -0.25, so low is -1 and share 0.75, and clamping makes both
            // columns the layer's first. For x = 2 it is 0.75: a quarter of column 0 and three
            // quarters of column 1. A cast without floor would turn -0.25 into 0.
            const Vec2 place = Vec2(x, y) / 2.0f - 0.25f, low = glm::floor(place), share = place - low;
            const int left = static_cast<int>(low.x), below = static_cast<int>(low.y);
            const Vec4 over = glm::mix(glm::mix(at(left, below), at(left + 1, below), share.x),
                                       glm::mix(at(left, below + 1), at(left + 1, below + 1), share.x), share.y);
            Pixel& pixel = laid.At(x, y);
            // The layer's colours are already multiplied by its alpha, so they are added whole and
            // the picture alone is dimmed.
            const Vec3 level =
                glm::min(glm::round(Vec3(over) + Vec3(pixel.r, pixel.g, pixel.b) * (1 - over.a / 255)), Vec3(255));
            pixel = {static_cast<std::uint8_t>(level.r), static_cast<std::uint8_t>(level.g),
                     static_cast<std::uint8_t>(level.b), pixel.a};
        }
    return laid;
}

/// Patches of premultiplied smoke with clear ground between them.
Image Smoke(int width, int height) {
    return Painted(width, height, 11, [](int x, int y, std::mt19937& random) {
        if ((x / 3 + y / 2) % 3 == 0) return Pixel{0, 0, 0, 0};
        const auto alpha = static_cast<std::uint8_t>(random() % 256);
        // Premultiplied colour may not exceed its alpha, so ink runs from 0 to alpha. The sum
        // alpha + 1 is an int: 255 does not wrap round to 0, and alpha 0 gives a remainder by 1.
        const auto ink = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1)); };
        return Pixel{ink(), ink(), ink(), alpha};
    });
}

TEST(EdgeSmoothingTest, LaysALayerOfHalfTheSizeOverAtAnySizeInOneBandOrSeveral) {
    EdgeSmoothing alone, together(3);
    for (const glm::ivec2 size :
         {glm::ivec2(1, 1), glm::ivec2(2, 2), glm::ivec2(7, 5), glm::ivec2(37, 23), glm::ivec2(70, 9)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        // Rounds up, so that an odd last row or column has a layer pixel too: 7 x 5 gets 4 x 3.
        const glm::ivec2 layerSize = (size + 1) / 2;
        const Image picture = Scene(size.x, size.y), layer = Smoke(layerSize.x, layerSize.y);
        // One surface, at one depth but for a step too small to count as an edge.
        std::vector<float> depths(picture.Pixels().size(), 0.9f);
        std::vector<float> layerDepths(layer.Pixels().size(), 0.9f);
        for (std::size_t i = 0; i < depths.size(); i += 5) depths[i] = 0.901f;
        Image laid = picture;
        alone.Lay(laid.Pixels(), size, layer.Pixels(), layerSize, depths, layerDepths);
        const Image meant = LaidOneByOne(picture, layer);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const Pixel a = laid.At(x, y), b = meant.At(x, y);
                ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
                    << "at " << x << ", " << y;
            }

        Image inBands = picture;
        together.Lay(inBands.Pixels(), size, layer.Pixels(), layerSize, depths, layerDepths);
        EXPECT_TRUE(std::ranges::equal(inBands.Pixels(), laid.Pixels()));
    }
}

TEST(EdgeSmoothingTest, LaysSmokeBehindAnEdgeUpToItAndNotOverWhatIsInFront) {
    // A post over the left columns up to an odd one, so that pixels of the layer straddle its edge, in front of
    // ground under even smoke. The layer's depth is the farthest of each four, and the smoke drawn where that lies
    // behind the post.
    constexpr glm::ivec2 kSize{40, 6}, kLayerSize = kSize / 2;
    constexpr int kPostEnd = 13;
    constexpr Pixel kPost{200, 30, 30, 255}, kGround{20, 90, 40, 255}, kSmoke{100, 100, 100, 128};
    Image picture(kSize.x, kSize.y), layer(kLayerSize.x, kLayerSize.y);
    std::vector<float> depths(picture.Pixels().size()), layerDepths(layer.Pixels().size());
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x) {
            picture.At(x, y) = x < kPostEnd ? kPost : kGround;
            depths[y * kSize.x + x] = x < kPostEnd ? 0.3f : 0.99f;
        }
    for (int y = 0; y < kLayerSize.y; ++y)
        for (int x = 0; x < kLayerSize.x; ++x) {
            // Layer column 6 covers picture columns 12 and 13. As 2 * 6 + 1 = 13 reaches the
            // ground, it holds smoke at 0.99 although column 12 is post. The plain filter would
            // put three quarters of that smoke on column 12 and a quarter on column 11.
            const bool behind = 2 * x + 1 >= kPostEnd;
            layer.At(x, y) = behind ? kSmoke : Pixel{};
            layerDepths[y * kLayerSize.x + x] = behind ? 0.99f : 0.3f;
        }
    EdgeSmoothing().Lay(picture.Pixels(), kSize, layer.Pixels(), kLayerSize, depths, layerDepths);
    // The ground keeps 1 - 128 / 255 of itself, about 0.498, under the smoke's 100: 20, 90 and 40
    // become 110, 145 and 120.
    const Pixel smoky{110, 145, 120, 255};
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x) EXPECT_EQ(picture.At(x, y), x < kPostEnd ? kPost : smoky) << x << ", " << y;
}

TEST(EdgeSmoothingTest, TakesTheFarthestOfEachFourDepthsAtAnySizeInOneBandOrSeveral) {
    std::mt19937 random(5);
    EdgeSmoothing alone, together(3);
    for (const glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(3, 2), glm::ivec2(37, 23), glm::ivec2(70, 9)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        std::vector<float> depths(static_cast<std::size_t>(size.x) * size.y);
        std::uniform_real_distribution<float> anywhere(0, 1);
        for (float& depth : depths) depth = anywhere(random);
        const glm::ivec2 half = (size + 1) / 2;
        std::vector<float> meant(static_cast<std::size_t>(half.x) * half.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // Starts from the vector's 0, and no depth lies below that. At an odd size the
                // last groups are smaller: for 3 x 2 the second holds just the two depths of
                // column 2.
                float& farthest = meant[(y / 2) * half.x + x / 2];
                farthest = std::max(farthest, depths[y * size.x + x]);
            }
        std::vector<float> inOne(meant.size()), inSeveral(meant.size());
        alone.FarthestOfFour(depths, size, inOne);
        together.FarthestOfFour(depths, size, inSeveral);
        // A maximum picks one of the depths and does no arithmetic on it, so the comparison can be
        // exact.
        EXPECT_EQ(inOne, meant);
        EXPECT_EQ(inSeveral, meant);
    }
}

} // namespace
} // namespace redoubt
