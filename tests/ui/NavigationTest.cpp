/*
 * Drives the interface manager through sections, popups and toasts, using small recording widgets
 * in place of the real screens. Each navigation test starts on Home, asks for changes through the
 * manager's static calls and runs the engine so that they can finish. It then looks at which
 * probes are active and what data they received. The last test needs no engine and checks only how
 * durations are written.
 */
#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widgets.h"
#include "support/ShippedContent.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

/// A popup with one button, which closes it.
struct Probe : MenuWidget {
    void BuildLayout() override {
        Pay = kit::TextButton(kit::Popup(*this, {400, 300}).Body, "btnPay", {}, ButtonKind::Main, "Pay");
        Pay->Clicked.Connect([this] {
            ++Payments;
            Hide();
        });
    }
    void SetData(const std::string& serializedData) override {
        MenuWidget::SetData(serializedData);
        // One entry for each delivery, so a test sees both the order of the data and whether a
        // show brought any.
        Received.push_back(serializedData);
    }
    bool IsOn() const { return Owner().IsActive(); }

    Ref<Button> Pay;
    int Payments = 0;
    std::vector<std::string> Received;
};

class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        world.Get<Input>();
        world.Build([&] {
            GUIManager& gui = GUIManager::Build(world);
            gui.AddSection<Probe>({SECTION::SplashScreen});
            home = gui.AddSection<Probe>({SECTION::Home});
            guns = gui.AddSection<Probe>(
                {.Section = SECTION::Pistol, .BackSection = SECTION::Home, .SerializedData = "0#4"});
            // Rifle shares the widget of Pistol but has its own data, which lets a test move
            // between two sections that are one widget.
            gui.SectionStructs.push_back({.Section = SECTION::Rifle, .SerializedData = "5#9", .SectionWidget = guns});
            exit = gui.AddPopup<Probe>(POPUP::Exit);
            gift = gui.AddPopup<Probe>(POPUP::GiftCodePopup);
            gui.AddPopup<Probe>(POPUP::SpinWheel);
            consent = gui.AddPopup<Probe>(POPUP::PrivacyPolicy);
        });
        // Lets the start of the interface finish before Home is asked for; the second run finishes
        // the move there.
        engine.Run(1);
        GUIManager::GoToSection(SECTION::Home);
        engine.Run(1);
    }

    // Must stand before the engine: members are built in this order and destroyed in reverse, so
    // the content outlives the world that uses it.
    ShippedContent content{0};
    Engine engine;
    World& world = engine.GetWorld();
    Ref<Probe> home, guns, exit, gift, consent;
};

TEST_F(NavigationTest, DataArrivesOnlyOnAShowThatFollowsAHide) {
    // Stopped game time must not stop the widgets' fading, or the shows below would never be
    // complete.
    world.Time.Scale = 0;
    // The request's data is appended to the section's own: "0#4" and "#2" arrive as "0#4#2".
    GUIManager::GoToSection(SECTION::Pistol, "#2");
    engine.Run(1);
    // The widget is already shown, so this data never arrives. Going to Rifle hides and shows the
    // same widget, and "5#9" does.
    guns->Show(0, "dropped");
    engine.Run(1);
    GUIManager::GoToSection(SECTION::Rifle);
    engine.Run(1);
    EXPECT_THAT(guns->Received, ElementsAre("0#4#2", "5#9"));
    EXPECT_EQ(guns->ShowPercent, 1);
    EXPECT_FALSE(home->IsOn());
}

TEST_F(NavigationTest, TheLastRequestHoldsHoweverQuicklyTheyCome) {
    // No frame runs between the four requests, so each one interrupts the change before it.
    GUIManager::GoToSection(SECTION::Pistol);
    GUIManager::GoToSection(SECTION::Home);
    GUIManager::GoToSection(SECTION::Pistol);
    GUIManager::GoToSection(SECTION::Home);
    engine.Run(2);
    EXPECT_TRUE(home->IsFullyShown());
    EXPECT_FALSE(guns->IsOn());
}

TEST_F(NavigationTest, BackClosesStackedPopupsFromTheTopAndThenLeavesTheSection) {
    GUIManager::GoToSection(SECTION::Pistol);
    GUIManager::ShowPopup(POPUP::GiftCodePopup);
    GUIManager::ShowPopup(POPUP::Exit);
    // Runs before going back so that earlier changes are complete, and after it so that its own
    // is. The result tells whether the exit popup, the gift popup and Home are on.
    const auto back = [&] {
        engine.Run(1);
        GUIManager::GoBacK();
        engine.Run(1);
        return std::vector{exit->IsOn(), gift->IsOn(), home->IsOn()};
    };
    // The steps are: close Exit, which was opened last; close the gift popup; leave Pistol for its
    // BackSection, Home. On Home, which has no BackSection, going back opens the Exit popup.
    EXPECT_THAT(back(), ElementsAre(false, true, false));
    EXPECT_THAT(back(), ElementsAre(false, false, false));
    EXPECT_THAT(back(), ElementsAre(false, false, true));
    EXPECT_THAT(back(), ElementsAre(true, false, true));
}

TEST_F(NavigationTest, ASecondTapWhileAPopupFadesDoesNothing) {
    GUIManager::ShowPopup(POPUP::GiftCodePopup);
    engine.Run(1);
    // Both taps hit the same spot. Home has the same layout behind the popup, so its count would
    // show a tap that fell through.
    for (int taps = 0; taps < 2; ++taps) world.Get<Input>().InjectTap(gift->Pay->PixelRect().Centre());
    engine.Run(1);
    EXPECT_EQ(gift->Payments, 1);
    EXPECT_EQ(home->Payments, 0);
}

TEST_F(NavigationTest, TheWheelAsksForConsentFirst) {
    GUIManager::ShowPopup(POPUP::SpinWheel);
    engine.Run(1);
    // The wheel's request ends in the privacy popup, which is told "shop".
    EXPECT_THAT(consent->Received, ElementsAre("shop"));
}

TEST_F(NavigationTest, AToastIsNotReplacedWhileItShows) {
    const Label& text = *world.Find("lblMainText")->Get<Label>();
    GUIManager::ShowToast("first");
    GUIManager::ShowToast("second");
    engine.Run(1);
    EXPECT_EQ(text.Text, "first");
    EXPECT_TRUE(text.IsVisible());
    engine.Run(2);
    EXPECT_FALSE(text.IsVisible());
}

TEST(Durations, ShowTheirTwoLargestUnits) {
    // 90000 seconds are 86400 + 3600, a day and an hour. At 86460 the hours are zero and are left
    // out, and the spare minute does not take their place. 3661 and 61 share the digits "01:01",
    // once as hours and minutes and once as minutes and seconds. A negative time gives the
    // caller's text.
    const std::tuple<int, const char*, const char*> kCases[] = {
        {90000, "1 day(s) , 1 hour(s)", "1d 1h"}, {86460, "1 day(s)", "1d"}, {3661, "1 hour(s) , 1 min(s)", "01:01"},
        {61, "1 min(s) , 1 sec(s)", "01:01"},     {5, "5 sec(s)", "00:05"},  {-3, "over", "over"}};
    for (const auto& [seconds, words, digits] : kCases) {
        EXPECT_EQ(GUIManager::TimeToString(seconds, "over"), words);
        EXPECT_EQ(GUIManager::TimeToStringEn(seconds, "over"), digits);
    }
}

} // namespace
} // namespace redoubt
