#include <gtest/gtest.h>

#include "platform/core/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Widget.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"

namespace redoubt {
namespace {

TEST(SettingsScreen, AThreeStateButtonIsSplitInThirdsAtEveryScreenSize) {
    PlayedGame game;
    RunScript(game, "until section Home\ntap btnSetting\nuntil section Setting");
    const std::pair<float, int> presses[] = {{0.3f, 1}, {0.36f, 2}, {0.7f, 3}, {0.64f, 2}};
    for (const std::string size : {"640x360", "2560x1440"}) {
        RunScript(game, "resize " + size);
        const Vec2 pixels = game.GetWorld().Get<Screen>().Size();
        for (const auto& [across, state] : presses) {
            game.Tap(game.FindWidgets("btnGraphics").at(0)->SpotToScreen({across, 0.5f}) / pixels);
            EXPECT_EQ(game.GetWorld().Get<Preferences>().GetInt("Graphic"), state) << size << " at " << across;
        }
    }
}

} // namespace
} // namespace redoubt
