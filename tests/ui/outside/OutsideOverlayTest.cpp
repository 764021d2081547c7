/*
 * Checks which taps the overlay for ads, dialogs and toasts keeps and which reach the game below.
 * The game is a single button that counts its taps, so a tap that gets through shows in gameTaps.
 * Ads and dialogs are opened through the services and then tapped by object name.
 */
#include "ui/outside/OutsideOverlay.h"

#include "platform/input/Input.h"
#include "platform/outside/desktop/StandIns.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widgets.h"
#include "services/AndroidPlugin.h"
#include "services/ServicesFixture.h"

namespace redoubt {
namespace {

/// The overlay above a game that is one big button.
class Overlay : public ServicesFixture {
protected:
    Overlay() {
        InstallDesktopStandIns(GetWorld());
        database.ADSystems = {ADSystem::AdMob};
        Launch().AdManager.InitADSystems();
        OutsideOverlay::Build(GetWorld());

        Object& root = GetWorld().Create("Interface");
        root.Add<WidgetRoot>();
        root.AddChild("Game").Add<Button>().Clicked.Connect([this] { ++gameTaps; });
    }

    void TapMiddleOf(std::string_view name) {
        // A frame first, so that what the last call opened is in place before it is looked up and
        // measured.
        engine->Frame();
        Object* object = GetWorld().Find(name);
        // This leaves only the helper: the test fails but goes on with its next line.
        ASSERT_TRUE(object) << name;
        GetWorld().Get<Input>().InjectTap(object->Get<Widget>()->SpotToScreen(spot::kCenter));
        engine->Run(0.1f);
    }

    bool CoversGame() { return OutsideOverlay::CoversGame(GetWorld()); }

    int gameTaps = 0;
};

TEST_F(Overlay, AVideoKeepsTouchesFromTheGameUntilItIsClosed) {
    VideoADManager::ShowRewardVideo(ADReason::Gold, 0);
    TapMiddleOf("LoadingAdPanel");
    engine->Run(1);
    // Too early: the button does not close the ad yet. The tap on the game after the wait shows
    // that the ad is still up.
    TapMiddleOf("btnCloseAd");
    engine->Run(PlaceholderAd::kClosableAfter);
    TapMiddleOf("Game");
    EXPECT_TRUE(CoversGame());
    EXPECT_EQ(gameTaps, 0);

    TapMiddleOf("btnCloseAd");
    EXPECT_FALSE(CoversGame());
    TapMiddleOf("Game");
    EXPECT_EQ(gameTaps, 1);
    // The ad was closed, yet no payment was recorded.
    EXPECT_EQ(paid, Texts{});
}

TEST_F(Overlay, DialogsAnswerTapsAndToastsLetThemThrough) {
    AndroidPlugin::Log("A toast");
    TapMiddleOf("Toast");
    EXPECT_EQ(gameTaps, 1);

    AndroidPlugin::ShowOptionalUpgradeMessage("New", "Update?");
    TapMiddleOf("btnClose");
    EXPECT_FALSE(CoversGame());
    // Closing the offer must not open the game's store page; accepting it below does, once.
    EXPECT_EQ(log.Count("org.maker.game"), 0);

    AndroidPlugin::ShowExitMessage("Error", "Sorry");
    AndroidPlugin::ShowOptionalUpgradeMessage("New", "Update?");
    // The upgrade dialog, opened last, answers first. The second tap reaches the exit message
    // beneath it, and only that one quits.
    TapMiddleOf("btnChoice0");
    EXPECT_EQ(log.Count("org.maker.game"), 1);
    EXPECT_FALSE(GetWorld().IsQuitting());
    TapMiddleOf("btnChoice0");
    EXPECT_TRUE(GetWorld().IsQuitting());
    EXPECT_EQ(gameTaps, 1);
}

} // namespace
} // namespace redoubt
