/*
 * Adds polygons to a Canvas without drawing them and inspects the batches it forms. One test
 * covers when clipping splits a batch, the other when a batch may skip texture filtering and how
 * joining polygons changes that.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/render/Canvas.h"

namespace redoubt {
namespace {

using Box = Canvas::Box;

TEST(CanvasTest, OnlyAClipThatCutsAPolygonKeepsItOutOfItsNeighboursDrawCall) {
    Canvas canvas;
    const auto add = [&](Box box) { canvas.AddBox(nullptr, box, kWhite); };
    canvas.PushClip({{0, 0}, {100, 100}});
    add({{10, 10}, {20, 20}});
    canvas.PopClip();
    canvas.PushClip({{50, 50}, {300, 300}});
    add({{60, 60}, {90, 90}}); // inside both clips
    // This box lies outside the first clip but wholly inside its own. Since neither clip has cut
    // anything so far, all three boxes can share one batch.
    add({{200, 200}, {250, 250}});
    ASSERT_EQ(canvas.Batches().size(), 1u);

    add({{280, 280}, {320, 320}}); // cut by its clip
    canvas.PopClip();
    // This box needs no clip itself, but the batch before it is cut at 300 and would cut it too,
    // so it starts a third one.
    add({{0, 0}, {400, 400}}); // crosses the clip of the batch before it
    ASSERT_EQ(canvas.Batches().size(), 3u);
    EXPECT_EQ(canvas.Batches()[1].Clip, (Box{{50, 50}, {300, 300}}));
    EXPECT_EQ(canvas.Batches()[2].Clip, std::nullopt);
    // Three boxes of two triangles each: 3 * 6 = 18 indices.
    EXPECT_EQ(canvas.Batches()[0].IndexCount, 18u);
}

TEST(CanvasTest, OnlyTexelsThatFallOnPixelsOrStretchEvenlyGoUnfiltered) {
    const auto picture = std::make_shared<Texture>(64, 32);
    // Across, texels 8 to 24 of 64; down, 4 to 12 of 32. A box of 16 by 8 pixels therefore shows
    // them one to one.
    const Box texels{{8 / 64.0f, 4 / 32.0f}, {24 / 64.0f, 12 / 32.0f}}; // 16 x 8 texels
    struct Case {
        const char* name;
        Box box;
        Box uv;
        glm::bvec2 even;
        bool unfiltered;
    };
    // Whole-pixel corners at one to one need no filter, even mirrored, while half a pixel's shift
    // does. Stretching 16 texels over 40 pixels passes because the picture is marked even across;
    // stretching 8 over 20 upwards fails because that direction is not.
    const Case cases[] = {
        {"one to one on whole pixels", {{100, 50}, {116, 58}}, texels, glm::bvec2(false), true},
        {"mirrored", {{116, 50}, {100, 58}}, texels, glm::bvec2(false), true},
        {"half a pixel over", {{100.5f, 50}, {116.5f, 58}}, texels, glm::bvec2(false), false},
        {"twice the size", {{100, 50}, {132, 66}}, texels, glm::bvec2(false), false},
        {"stretched across where it is even", {{100, 50}, {140, 58}}, texels, {true, false}, true},
        {"stretched up where only across is even", {{100, 50}, {116, 70}}, texels, {true, false}, false},
    };
    for (const Case& test : cases) {
        // A new canvas for each case keeps polygons from joining, so batch 0 shows the answer for
        // this case alone.
        Canvas canvas;
        canvas.AddPolygon(
            picture,
            std::array<CanvasVertex, 4>{{{test.box.Min, test.uv.Min},
                                         {{test.box.Min.x, test.box.Max.y}, {test.uv.Min.x, test.uv.Max.y}},
                                         {test.box.Max, test.uv.Max},
                                         {{test.box.Max.x, test.box.Min.y}, {test.uv.Max.x, test.uv.Min.y}}}},
            CanvasBlend::Alpha, test.even);
        EXPECT_EQ(canvas.Batches().at(0).Unfiltered, test.unfiltered) << test.name;
    }

    // A filtered polygon joins the batch before it and takes its filter along, rather than costing a draw of its own.
    Canvas canvas;
    canvas.AddBox(picture, {{100, 50}, {116, 58}}, kWhite, texels);
    EXPECT_TRUE(canvas.Batches().back().Unfiltered);
    // 16 by 8 texels on 32 by 16 pixels need the filter, and the flag belongs to the batch, so the
    // box added before loses its unfiltered drawing as well.
    canvas.AddBox(picture, {{200, 50}, {232, 66}}, kWhite, texels);
    ASSERT_EQ(canvas.Batches().size(), 1u);
    EXPECT_FALSE(canvas.Batches().back().Unfiltered);
    picture->Repeat = true;
    // After clearing, the same box that went unfiltered above is added again, so Repeat is the one
    // thing that differs.
    canvas.Clear();
    canvas.AddBox(picture, {{100, 50}, {116, 58}}, kWhite, texels);
    EXPECT_FALSE(canvas.Batches().back().Unfiltered) << "a repeating picture may be drawn from beyond its edges";
}

} // namespace
} // namespace redoubt
