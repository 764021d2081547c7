#include <gtest/gtest.h>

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
    add({{200, 200}, {250, 250}});
    ASSERT_EQ(canvas.Batches().size(), 1u);

    add({{280, 280}, {320, 320}}); // cut by its clip
    canvas.PopClip();
    add({{0, 0}, {400, 400}}); // crosses the clip of the batch before it
    ASSERT_EQ(canvas.Batches().size(), 3u);
    EXPECT_EQ(canvas.Batches()[1].Clip, (Box{{50, 50}, {300, 300}}));
    EXPECT_EQ(canvas.Batches()[2].Clip, std::nullopt);
    EXPECT_EQ(canvas.Batches()[0].IndexCount, 18u);
}

} // namespace
} // namespace redoubt
