#include <gtest/gtest.h>

#include <random>

#include "platform/render/EdgeSmoothing.h"

namespace redoubt {
namespace {

/// The filter as written down, one pixel at a time in colours of 0..1: both neighbours on each axis, the edge
/// pixels standing in for those beyond the border.
Image SmoothedOneByOne(const Image& picture) {
    const auto colour = [&](int x, int y) {
        const Pixel pixel = picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    };
    const auto contrast = [](Vec3 a, Vec3 b) { return glm::dot(glm::abs(a - b), Vec3(0.35f, 0.45f, 0.2f)); };
    Image smoothed(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Vec3 here = colour(x, y), left = colour(x - 1, y), right = colour(x + 1, y);
            const Vec3 down = colour(x, y - 1), up = colour(x, y + 1);
            const float acrossX = contrast(left, here) + contrast(right, here);
            const float acrossY = contrast(down, here) + contrast(up, here);
            const Vec3 along = 0.5f * glm::mix(left + right, down + up, acrossX / (acrossX + acrossY + 0.0001f));
            const float blend = std::clamp((acrossX + acrossY - 0.05f) / (0.16f - 0.05f), 0.0f, 1.0f);
            const Vec3 level = glm::round(glm::mix(here, along, 0.56f * blend) * 255.0f);
            smoothed.At(x, y) = {static_cast<std::uint8_t>(level.r), static_cast<std::uint8_t>(level.g),
                                 static_cast<std::uint8_t>(level.b), 255};
        }
    return smoothed;
}

/// A slanted edge across a noisy band, a faint step and flat ground, touching every border.
Image Scene(int width, int height) {
    std::mt19937 random(7);
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = picture.At(x, y);
            if (3 * x > 2 * y + width)
                pixel = {230, 40, 25, 0};
            else if (y < height / 3)
                pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                         static_cast<std::uint8_t>(random()), 128};
            else
                pixel = x < width / 4 ? Pixel{90, 120, 60, 255} : Pixel{95, 124, 63, 255};
        }
    return picture;
}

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
        alone.Smooth(smoothed.Pixels(), size);
        ExpectWithinALevel(smoothed, SmoothedOneByOne(picture));

        Image inBands = picture;
        together.Smooth(inBands.Pixels(), size);
        EXPECT_TRUE(std::ranges::equal(inBands.Pixels(), smoothed.Pixels()));
    }
}

TEST(EdgeSmoothingTest, SoftensAStepAndLeavesFlatGroundAndFaintStepsAlone) {
    const Image picture = Scene(37, 23);
    Image smoothed = picture;
    EdgeSmoothing().Smooth(smoothed.Pixels(), {37, 23});
    // The slanted edge steps between (25, 19) and (25, 18), which take on some of each other's colour; where it runs
    // straight, blending along it changes nothing.
    EXPECT_NE(smoothed.At(25, 19), (Pixel{95, 124, 63, 255}));
    EXPECT_NE(smoothed.At(25, 18), (Pixel{230, 40, 25, 255}));
    EXPECT_EQ(smoothed.At(25, 20), (Pixel{95, 124, 63, 255}));
    for (const glm::ivec2 flat :
         {glm::ivec2(2, 15), glm::ivec2(8, 15), glm::ivec2(9, 15), glm::ivec2(20, 22), glm::ivec2(36, 0)}) {
        Pixel pixel = picture.At(flat.x, flat.y);
        pixel.a = 255;
        EXPECT_EQ(smoothed.At(flat.x, flat.y), pixel) << flat.x << ", " << flat.y;
    }
}

} // namespace
} // namespace redoubt
