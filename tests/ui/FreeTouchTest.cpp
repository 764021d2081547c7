/*
 * Feeds finger events to a free touch area in a real engine and counts the signals that come out.
 * The fixture turns begins, taps, steps and zoom into plain numbers, which the tests compare after
 * a set number of frames.
 */
#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widgets.h"
#include "ui/elements/GUIFreeTouch.h"

namespace redoubt {
namespace {

using namespace input_event;

class FreeTouch : public testing::Test {
protected:
    FreeTouch() {
        touch.BeginMove.Connect([this](Vec2) { ++begins; });
        touch.Move.Connect([this](Vec2 smooth, Vec2, Vec2) { steps.push_back(smooth.x); });
        touch.Tap.Connect([this](Vec2) { ++taps; });
        touch.Zoom.Connect([this](float change) { zoom += change; });
    }

    // The event is injected once, then the frames run, so `frames` is how long a finger stays in
    // that state.
    void Do(InputEvent event, int frames = 1) {
        input.Inject(std::move(event));
        while (frames-- > 0) engine.Frame();
    }

    Engine engine;
    World& world = engine.GetWorld();
    Input& input = world.Get<Input>();
    GUIFreeTouch& touch = GUIFreeTouch::Build(world.Create("Root").Add<WidgetRoot>());
    int begins = 0, taps = 0;
    float zoom = 0;
    std::vector<float> steps;
};

TEST_F(FreeTouch, OnlyAShortStillPressIsATap) {
    // Seven frames still make a tap, eight do not. The third press is short enough but moves 100
    // pixels.
    Do(FingerDown{0, {100, 100}}, 7);
    Do(FingerUp{0});
    EXPECT_EQ(taps, 1);
    Do(FingerDown{0, {100, 100}}, 8);
    Do(FingerUp{0});
    Do(FingerDown{0, {100, 100}});
    Do(FingerMove{0, {200, 100}});
    Do(FingerUp{0});
    EXPECT_EQ(taps, 1);
}

TEST_F(FreeTouch, AReleasedDragGlidesOutAndAPressThatCatchesItBeginsAnew) {
    Do(FingerDown{0, {100, 100}});
    Do(FingerMove{0, {200, 100}});
    const float last = steps.back();
    Do(FingerUp{0}, 2);
    // Two frames after the release the step has shrunk twice, to 0.81 of the last dragged one.
    EXPECT_NEAR(steps.back(), last * 0.9f * 0.9f, 1e-3f);
    Do(FingerDown{0, {100, 100}});
    EXPECT_EQ(begins, 2);
}

TEST_F(FreeTouch, TwoFingersPinchInsteadOfMoving) {
    Do(FingerDown{0, {100, 100}});
    Do(FingerDown{1, {110, 100}});
    // Drops steps from the first finger's time alone, so only the pinch is judged.
    steps.clear();
    Do(FingerMove{1, {120, 100}});
    // Zoom reports the change of the squared distance: the fingers go from 10 to 20 apart, which
    // gives 400 - 100 = 300.
    EXPECT_EQ(zoom, 20 * 20 - 10 * 10);
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace redoubt
