/*
 * Checks where widgets end up on the screen, and whether they can be seen and touched there. Edges
 * are given in units relative to the parent, while PixelRect gives the result in pixels after
 * every parent's pose.
 */
#include "WidgetFixture.h"

namespace redoubt {
namespace {

using WidgetLayout = WidgetFixture;

TEST_F(WidgetLayout, AnchorsFollowTheParentAndTheScreensShape) {
    Widget& band = Add<Widget>(root, Anchors::TopBand(100, 10, 20));
    // An object without a widget in between must not break the chain; the corner is laid out
    // against the band.
    Widget& corner = band.Owner().AddChild("group without a widget").AddChild("corner").Add<Widget>();
    corner.Edges = Anchors::At(spot::kBottomRight, {40, 30}, {-5, 5});
    ExpectRect(corner.PixelRect(), {1215, 615, 40, 30});

    screen.Resize({1920, 1440});
    // Twice the height makes a unit two pixels, so the screen is 960 units wide, less 20 on either
    // side.
    EXPECT_EQ(band.Size(), Vec2(920, 100));
    ExpectRect(corner.PixelRect(), {1790, 1230, 80, 60});
}

TEST_F(WidgetLayout, PoseAppliesAboutThePivotAndCarriesChildren) {
    Widget& arm = Add<Widget>(root, Box(100, 100, 200, 20));
    Widget& tip = Add<Widget>(arm, Anchors::RightBand(20));
    arm.Pivot = spot::kLeft;
    arm.Owner().SetLocalPosition({50, 0, 0});
    arm.Owner().SetLocalRotation(Euler(0, 0, 90));
    arm.Owner().SetLocalScale(Vec3(2));
    // The pivot (100, 110) moves to (150, 110). The tip lies 180 to 200 units along the arm,
    // doubled to 360 to 400 and turned upwards: 110 + 360 = 470.
    ExpectRect(tip.PixelRect(), {130, 470, 40, 40});

    tip.MoveToScreen({600, 300});
    ExpectRect(tip.PixelRect(), {580, 280, 40, 40});
}

TEST_F(WidgetLayout, TellsAScriptedPlayerWhatCanBeSeenAndReached) {
    Widget& panel = Add<Widget>(root);
    Button& button = Add<Button>(panel, Box(100, 100, 200, 100));
    EXPECT_EQ(widgets.TouchPoint(button), Vec2(200, 150));

    Widget& cover = Add<Widget>(root, Box(0, 0, 250, 300));
    cover.Touchable = true;
    // The cover hides the button up to x = 250, which leaves a strip on the right to touch.
    EXPECT_GT(widgets.TouchPoint(button).value().x, 250);
    cover.Edges = {};
    EXPECT_FALSE(widgets.TouchPoint(button));
    // Being covered prevents a touch but does not count as being out of sight.
    EXPECT_TRUE(button.IsVisible());
    cover.Owner().SetActive(false);

    const auto isOutOfSight = [&] {
        return !button.IsVisible() && !widgets.TouchPoint(button) &&
               !std::ranges::count(widgets.VisibleWidgets(), &button);
    };
    EXPECT_FALSE(isOutOfSight());
    panel.Alpha = 0;
    EXPECT_TRUE(isOutOfSight());
    // Each cause is undone before the next, so that it is tested alone.
    panel.Alpha = 1;
    panel.Owner().SetLocalScale(Vec3(0));
    EXPECT_TRUE(isOutOfSight());
    panel.Owner().SetLocalScale(Vec3(1));
    panel.Owner().SetLocalPosition({-300, 0, 0});
    EXPECT_TRUE(isOutOfSight());
}

} // namespace
} // namespace redoubt
