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
    screen.SetActive(false);
    auto& pad = kit::Add<GUIMoveTouchPadSt>(screen.Add<WidgetRoot>(), "Pad");
    pad.Touchable = true;
    pad.Base = kit::Group(pad, "Base");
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
    EXPECT_NEAR(push(0.29f), 0, 0.01f);
    EXPECT_NEAR(push(-3), -1, 0.01f);
    EXPECT_NEAR(centre.x - pad.JoyStick->SpotToScreen(spot::kCenter).x, pad.PxRadiusSprint(), 0.1f);
    GameManager::GameMode = GameMODE::Build;
    EXPECT_EQ(push(1), 0);
}

} // namespace
} // namespace redoubt
