/*
 * Drives the two movement pads with injected finger events and reads the axes they report. The
 * fixed pad measures from its own centre, while the floating one takes the spot where a finger
 * lands as its centre. Distances are given in walk radii and scaled by the pad, so the tests do
 * not depend on its size in pixels. Both pads depend on the global game mode, which the tests set
 * to Strike and put back to Build at the end.
 */
#include <gtest/gtest.h>

#include "battle/player/controls/GUIMoveTouchPad.h"
#include "game/GameManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widgets.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

TEST(FixedMovePad, HasADeadZoneAndAnOuterLimitAndWorksOnlyInAStrike) {
    Engine engine;
    Object& screen = engine.GetWorld().Create("Screen");
    // The screen stays off until the pad's parts are assigned, so the pad never becomes active
    // half built.
    screen.SetActive(false);
    auto& pad = kit::Add<GUIMoveTouchPadSt>(screen.Add<WidgetRoot>(), "Pad");
    pad.Touchable = true;
    pad.Base = kit::Group(pad, "Base");
    // A marker's distance from the centre serves as a radius: 30 for the dead zone, 100 for
    // walking and 150 for sprinting.
    const auto marker = [&](float x) -> Widget& {
        return kit::Group(*pad.Base, "Marker", Anchors::Around(spot::kCenter, Vec2(0), {x, 0}));
    };
    pad.JoyStick = marker(0);
    pad.DeadZone = marker(30);
    pad.WalkLimit = marker(100);
    pad.SprintLimit = marker(150);
    screen.SetActive(true);

    const Vec2 centre = pad.SpotToScreen(spot::kCenter);
    Input& input = engine.GetWorld().Get<Input>();
    input.Inject(input_event::FingerDown{0, centre + Vec2(0, 80)});
    engine.Frame();
    const auto push = [&](float walkRadii) {
        input.Inject(input_event::FingerMove{0, centre + Vec2(walkRadii * pad.PxRadiusWalk(), 0)});
        engine.Run(0.5f);
        return pad.AxisX;
    };
    GameManager::GameMode = GameMODE::Strike;
    // 0.29 of the walk radius is 29, just inside the dead zone of 30.
    EXPECT_NEAR(push(0.29f), 0, 0.01f);
    // A push of 300 goes far beyond both limits: the axis stops at -1 and the stick at the sprint
    // radius.
    EXPECT_NEAR(push(-3), -1, 0.01f);
    EXPECT_NEAR(centre.x - pad.JoyStick->SpotToScreen(spot::kCenter).x, pad.PxRadiusSprint(), 0.1f);
    GameManager::GameMode = GameMODE::Build;
    EXPECT_EQ(push(1), 0);
}

class FloatingMovePad : public testing::Test {
protected:
    FloatingMovePad() {
        Object& screen = engine.GetWorld().Create("Screen");
        screen.SetActive(false);
        pad = kit::Add<GUIMoveTouchPadDy>(screen.Add<WidgetRoot>(), "Pad");
        pad->Touchable = true;
        pad->Base = kit::Group(*pad, "Base", Anchors::Around(spot::kCenter, Vec2(0)));
        pad->WalkLimit = kit::Group(*pad->Base, "WalkLimit", Anchors::Around(spot::kCenter, Vec2(0), {100, 0}));
        pad->JoyStick = kit::Group(*pad->Base, "JoyStick");
        pad->Background = kit::Group(*pad->Base, "Background");
        screen.SetActive(true);
        GameManager::GameMode = GameMODE::Strike;
        centre = pad->CenterTouchPos();
    }
    // The game mode outlives the fixture, so it is put back for whichever test runs next.
    ~FloatingMovePad() override { GameManager::GameMode = GameMODE::Build; }

    // Delivers one event and gives the axis half a second to settle. Events meant for the same
    // frame go through input() instead.
    void Inject(InputEvent event) {
        input().Inject(std::move(event));
        engine.Run(0.5f);
    }
    Input& input() { return engine.GetWorld().Get<Input>(); }
    Vec2 Radii(float x, float y) const { return Vec2(x, y) * pad->PxRadiusWalk(); }

    Engine engine;
    Ref<GUIMoveTouchPadDy> pad;
    Vec2 centre{0};
};

TEST_F(FloatingMovePad, ASecondFingerNeitherTakesNorEndsTheWalk) {
    const Vec2 landing = centre + Radii(-1.5f, 0);
    Inject(input_event::FingerDown{0, landing});
    Inject(input_event::FingerMove{0, landing + Radii(0, 1)});
    EXPECT_NEAR(pad->AxisY, 1, 0.01f);

    // The second finger lands within the first one's reach. It must not move the centre, and
    // lifting it must not stop the walk.
    Inject(input_event::FingerDown{1, landing + Radii(1, 0.3f)});
    EXPECT_NEAR(pad->AxisY, 1, 0.01f);
    EXPECT_EQ(pad->CenterTouchPos(), landing);
    Inject(input_event::FingerUp{1});
    EXPECT_NEAR(pad->AxisY, 1, 0.01f);
    Inject(input_event::FingerUp{0});
    EXPECT_EQ(pad->AxisY, 0);
}

TEST_F(FloatingMovePad, OfFingersThatLandTogetherTheNearestToTheCentreWalks) {
    // Nothing runs between these three events, so the pad sees them in one frame. Finger 1, at 0.4
    // radii, beats those at 1.5 and 1.2, though it is neither first nor last.
    input().Inject(input_event::FingerDown{0, centre + Radii(-1.5f, 0)});
    input().Inject(input_event::FingerDown{1, centre + Radii(0.4f, 0)});
    input().Inject(input_event::FingerDown{2, centre + Radii(1.2f, 0)});
    engine.Frame();
    EXPECT_EQ(pad->CenterTouchPos(), centre + Radii(0.4f, 0));
    Inject(input_event::FingerMove{1, centre + Radii(0.4f, -1)});
    EXPECT_NEAR(pad->AxisY, -1, 0.01f);
}

TEST_F(FloatingMovePad, AFingerLostToTheGameStopsTheWalk) {
    Inject(input_event::FingerDown{0, centre});
    Inject(input_event::FingerMove{0, centre + Radii(1, 0)});
    EXPECT_NEAR(pad->AxisX, 1, 0.01f);
    // No FingerUp is sent: losing focus alone must end the touch.
    Inject(input_event::FocusLost{});
    EXPECT_EQ(pad->AxisX, 0);
    EXPECT_FALSE(pad->IsTouched);
}

} // namespace
} // namespace redoubt
