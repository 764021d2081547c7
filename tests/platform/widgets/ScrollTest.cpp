/*
 * Moves a list of buttons by finger, wheel, scroll bar and code, and checks how far it went and
 * which buttons were clicked. Clicks add a button's sign to one string, so it shows both which
 * rows were clicked and which gestures were not taken for clicks.
 */
#include "WidgetFixture.h"
#include "platform/widgets/ScrollBar.h"

namespace redoubt {
namespace {

/// Ten rows of 100, "0" at the top, in a view 400 high that reaches from y = 100 to y = 500.
class WidgetScroll : public WidgetFixture {
protected:
    WidgetScroll() {
        Widget& group = Add<Widget>(view);
        for (char i = 0; i < 10; ++i) rows.push_back(&AddButton(group, Anchors::TopBand(100, i * 100.0f), '0' + i));
    }

    // Leaves the finger down, so that a test can look at the drag before it calls Up.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    }
    // The first row starts at y = 400, so this is how far the content has moved up: from 0 to 1000
    // - 400 = 600 at rest.
    float Scrolled() const { return rows[0]->PixelRect().Y - 400; }

    ScrollView& view = Add<ScrollView>(root, Box(100, 100, 300, 400));
    std::vector<Button*> rows;
};

TEST_F(WidgetScroll, ADragMovesTheRowsWithTheFingerAndCancelsTheClick) {
    Swipe({200, 150}, {203, 156}, 2);
    Up();
    // Row 4 lies here but below the view's edge at 100, so it must not be clicked. The few pixels
    // of the swipe before still counted as a tap.
    Tap({200, 50});
    EXPECT_EQ(clicks, "3");

    Swipe({200, 150}, {200, 350}, 10);
    EXPECT_FALSE(rows[3]->IsHeld());
    // The finger rests before it lifts, so no fling adds to the 200.
    engine.Run(0.5f);
    Up();
    engine.Run(0.5f);
    EXPECT_NEAR(Scrolled(), 200, 0.5f);
    Tap({200, 150});
    EXPECT_EQ(clicks, "35");
    EXPECT_FALSE(rows[0]->IsVisible());
}

TEST_F(WidgetScroll, ADragAcrossTheAxisStaysWithTheRow) {
    Swipe({200, 150}, {600, 160}, 10);
    // The sideways start has settled the matter, so moving up afterwards does not scroll.
    Move({600, 400});
    EXPECT_TRUE(rows[3]->IsHeld());
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(WidgetScroll, AFlingGlidesWhileTimeStandsStillAndAFingerCatchesIt) {
    world.Time.Scale = 0;
    Swipe({200, 150}, {200, 250}, 5);
    Up();
    engine.Run(0.1f);
    // The touch that stops the glide is not a click.
    Tap({200, 300});
    const float caught = Scrolled();
    engine.Run(0.5f);
    EXPECT_GT(caught, 150);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(clicks, "");
}

TEST_F(WidgetScroll, ComesToRestWithinItsContent) {
    Swipe({200, 450}, {200, 150}, 10);
    EXPECT_LT(Scrolled(), 0);
    // Past its end the content follows by less than half of the finger's 300.
    EXPECT_GT(Scrolled(), -150);
    Up();
    engine.Run(1);
    EXPECT_EQ(Scrolled(), 0);

    Swipe({200, 110}, {200, 490}, 3);
    Up();
    engine.Run(1.5f);
    EXPECT_EQ(Scrolled(), 600);
    EXPECT_FALSE(view.IsMoving());

    // Three rows make 300, less than the view's 400, so there is nothing left to scroll.
    for (std::size_t i = 3; i < rows.size(); ++i) rows[i]->Owner().SetActive(false);
    engine.Run(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(view.VisibleFraction(), 1);
    EXPECT_EQ(view.Value(), 0);
}

TEST_F(WidgetScroll, TheWheelTheBarAndCodeMoveIt) {
    Send(input_event::MouseMove{{200, 450}});
    EXPECT_EQ(rows[0]->State(), ButtonState::Hover);
    Send(input_event::Wheel{-50});
    engine.Run(1);
    EXPECT_NEAR(Scrolled(), 600, 0.01f);

    view.ScrollTo(*rows[1]);
    EXPECT_NEAR(Scrolled(), 100, 0.01f);
    view.ScrollTo(*rows[6]);
    // Row 6 ends at 700 and needs 700 - 400 = 300. Row 4 is then already in full view, so nothing
    // moves.
    view.ScrollTo(*rows[4]);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);

    ScrollBar& bar = Add<ScrollBar>(root, Box(420, 100, 10, 400));
    bar.View = view;
    bar.Thumb = Add<Widget>(bar);
    bar.SetValue(0);
    // The thumb is 400 / 1000 of the bar, 160 high, which leaves 240 to travel. Dragging it 120
    // down is half of that, and half of 600 is 300.
    Swipe({425, 480}, {425, 360}, 4);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
    ExpectRect(bar.Thumb->PixelRect(), {420, 220, 10, 160});
}

TEST_F(WidgetScroll, ARowOfCardsScrollsSidewaysAtAnyResolution) {
    screen.Resize({2560, 1440});
    ScrollView& row = Add<ScrollView>(root, Box(500, 100, 300, 100));
    row.Axis = ScrollAxis::Horizontal;
    row.EndPadding = 20;
    Widget& card = Add<Widget>(row, Anchors::LeftBand(80));
    card.Owner().SetLocalPosition({400, 0, 0});
    Swipe({1500, 300}, {1300, 300}, 5);
    // The content is 400 + 80 + 20 = 500 wide in a view of 300. At two pixels to the unit the
    // finger moved 100 of the remaining 200.
    EXPECT_NEAR(row.Value(), 0.5f, 1e-4f);
    ExpectRect(card.PixelRect(), {1600, 200, 160, 200});
}

} // namespace
} // namespace redoubt
