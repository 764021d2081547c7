/*
 * Drives Input with scripted events, one frame at a time, and compares the touches, buttons, text
 * and wheel it reports. Fingers, the mouse and, once pads are set, the keys all come out as
 * touches, so most checks list the touches of a frame in order. State carries over between frames
 * within a test, which makes the order of the Frame calls part of each expectation.
 */
#include "platform/input/Input.h"

#include <gmock/gmock.h>

namespace redoubt {
namespace {

using namespace input_event;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(Finger, phase, position, "") {
    // Positions are compared exactly, without a tolerance; Delta is not looked at.
    return arg.Phase == phase && arg.Position == position;
}

const Vec2 kMovePad(200, 150), kLookPad(800, 400), kReload(1100, 300);

class InputTest : public testing::Test {
protected:
    std::vector<Touch> Frame(std::initializer_list<InputEvent> events = {}) {
        // Events go in before BeginFrame so that they count for the frame it starts. The touches
        // are returned as a copy, which a later frame cannot change.
        for (const InputEvent& event : events) input.Inject(event);
        input.BeginFrame();
        return {input.Touches().begin(), input.Touches().end()};
    }

    void ShowPads() {
        input.SetDesktopControls({.MovePad = kMovePad,
                                  .MoveRadius = 50,
                                  .LookPad = kLookPad,
                                  .LookPixelsPerCount = 0.25f,
                                  .Buttons = {{Key::R, kReload}}});
    }

    Input input;
};

TEST_F(InputTest, FingersKeepTheirOwnPhases) {
    Frame({FingerDown{0, {10, 10}}, FingerDown{1, {50, 50}}});
    // Two moves in one frame add up to one: from (50, 50) to (60, 45), a Delta of (10, -5).
    EXPECT_THAT(Frame({FingerMove{1, {55, 50}}, FingerMove{1, {60, 45}}}),
                ElementsAre(Finger(Stationary, Vec2(10, 10)), Finger(Moved, Vec2(60, 45))));
    EXPECT_EQ(input.FindTouch(1)->Delta, Vec2(10, -5));
    EXPECT_THAT(Frame({FingerUp{0}}), ElementsAre(Finger(Ended, Vec2(10, 10)), Finger(Stationary, Vec2(60, 45))));
    // Finger 7 never went down, so its release adds no touch; finger 0 ended a frame earlier and
    // is gone.
    EXPECT_THAT(Frame({FingerUp{7}, FocusLost{}}), ElementsAre(Finger(Canceled, Vec2(60, 45))));
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeenWhereTheyHappened) {
    const KeyDown down{Key::MouseLeft};
    const KeyUp up{Key::MouseLeft};
    // The second click waits its turn: the four changes are spread over four frames, and each
    // touch keeps the place of its own press although the pointer is already at (9, 9).
    EXPECT_THAT(Frame({MouseMove{{1, 1}}, down, up, MouseMove{{9, 9}}, down, up}),
                ElementsAre(Finger(Began, Vec2(1, 1))));
    // Buttons follow the latest event, not the touches still being played out.
    EXPECT_FALSE(input.ButtonHeld(NamedButton::Fire1));
    EXPECT_THAT(Frame(), ElementsAre(Finger(Ended, Vec2(1, 1))));
    EXPECT_THAT(Frame(), ElementsAre(Finger(Began, Vec2(9, 9))));
    EXPECT_THAT(Frame(), ElementsAre(Finger(Ended, Vec2(9, 9))));
}

TEST_F(InputTest, TextWheelAndButtonDownLastOneFrame) {
    Frame({Text{"ab"}, Text{"\b"}, Wheel{1}, Wheel{2}, KeyDown{Key::Escape}});
    EXPECT_EQ(input.TypedText(), "ab\b");
    EXPECT_EQ(input.Wheel(), 3);
    EXPECT_TRUE(input.ButtonDown(NamedButton::Pause));
    Frame();
    EXPECT_EQ(input.TypedText(), "");
    EXPECT_EQ(input.Wheel(), 0);
    EXPECT_FALSE(input.ButtonDown(NamedButton::Pause));
    EXPECT_TRUE(input.ButtonHeld(NamedButton::Pause));
}

TEST_F(InputTest, LentFingersLandOneAtATimeAndNoShortPressIsLost) {
    ShowPads();
    // R is pressed and released before its finger has landed, yet it still gets a Began and an
    // Ended in later frames.
    EXPECT_THAT(Frame({MouseMove{{}, {8, 4}}, KeyDown{Key::W}, KeyDown{Key::A}, KeyDown{Key::R}, KeyUp{Key::R}}),
                ElementsAre(Finger(Began, kLookPad)));
    // The look finger moves (8, 4) counts * 0.25 = (2, 1) pixels. W and A push the full radius of
    // 50 along each axis; the diagonal is not shortened.
    const Vec2 look = kLookPad + Vec2(2, 1), push = kMovePad + Vec2(-50, 50);
    EXPECT_THAT(Frame(), ElementsAre(Finger(Moved, look), Finger(Began, kMovePad)));
    EXPECT_THAT(Frame(), ElementsAre(Finger(Stationary, look), Finger(Moved, push), Finger(Began, kReload)));
    EXPECT_THAT(Frame({KeyUp{Key::W}, KeyUp{Key::A}}),
                ElementsAre(Finger(Stationary, look), Finger(Ended, push), Finger(Ended, kReload)));
}

TEST_F(InputTest, TheSameSweepAimsEquallyFarAtAnyFrameRateAndWithAnyPauses) {
    ShowPads();
    // Each pair is the number of moving frames and the idle frames after each of them. The shares,
    // such as 9600 / 240 = 40 counts or 10 pixels, are exact in binary, so the sum can be compared
    // without a tolerance.
    for (const auto& [frames, pause] : {std::pair{1, 0}, {8, 0}, {240, 0}, {6, 29}, {6, 30}, {6, 31}}) {
        Vec2 dragged(0);
        const auto follow = [&](const std::vector<Touch>& touches) {
            for (const Touch& touch : touches) dragged += touch.Delta;
        };
        for (int frame = 0; frame < frames; ++frame) {
            follow(Frame({MouseMove{{}, Vec2(9600, -240) / static_cast<float>(frames)}}));
            for (int rest = 0; rest < pause; ++rest) follow(Frame());
        }
        // A finger lands on its pad first and moves a frame later, so one more frame is needed to
        // collect the last movement.
        follow(Frame());
        EXPECT_EQ(dragged, Vec2(2400, -60)) << frames << " frames, pausing " << pause;
    }
}

TEST_F(InputTest, TheLeftButtonFiresOnlyWhileThePointerIsCaptured) {
    Frame({MouseMove{{5, 5}}, KeyDown{Key::MouseLeft}});
    ShowPads();
    // Setting the pads takes the pointer away: the touch made by the held button is canceled and
    // there is no hover position.
    EXPECT_THAT(Frame(), ElementsAre(Finger(Canceled, Vec2(5, 5))));
    EXPECT_FALSE(input.HoverPosition());

    // With the pads up, a new left press sets Fire1 but makes no touch; the one that begins
    // belongs to W.
    EXPECT_THAT(Frame({KeyUp{Key::MouseLeft}, KeyDown{Key::MouseLeft}, KeyDown{Key::W}}),
                ElementsAre(Finger(Began, kMovePad)));
    EXPECT_TRUE(input.ButtonHeld(NamedButton::Fire1));

    // Empty controls give the pointer back. Fire1 ends without a KeyUp, and hovering resumes at
    // the last known position.
    input.SetDesktopControls({});
    EXPECT_THAT(Frame(), ElementsAre(Finger(Canceled, kMovePad)));
    EXPECT_FALSE(input.ButtonHeld(NamedButton::Fire1));
    EXPECT_EQ(input.HoverPosition(), Vec2(5, 5));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEveryKey) {
    ShowPads();
    Frame({KeyDown{Key::W}, KeyDown{Key::MouseLeft}});
    // No KeyUp follows for W or the button, so the loss of focus alone must release them.
    Frame({FocusLost{}});
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_FALSE(input.ButtonHeld(NamedButton::Fire1));
}

} // namespace
} // namespace redoubt
