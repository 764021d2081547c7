#include "platform/outside/desktop/StandIns.h"
#include "services/AndroidPlugin.h"
#include "services/ServicesFixture.h"

namespace redoubt {
namespace {

class Bridge : public ServicesFixture {
protected:
    Bridge() {
        database.TelegramChannelID = "news";
        database.TelegramSupportID = "example_support";
        // Contains a space, slashes, dots and other special characters, to show that an id cannot
        // change the path or add a query.
        database.InstagramID = "a b/../?x=$(y)";
        Launch({.DeveloperPage = "https://example.com/us"});
    }

    // Gives an empty text when no toast is showing.
    std::string LastToast() const { return standIns.Toasts.Shown().empty() ? "" : standIns.Toasts.Shown()[0].Text; }

    Texts opened;
    std::string clipboard;
    StandIns& standIns = InstallDesktopStandIns(GetWorld(), {[this](const std::string& url) { opened.push_back(url); },
                                                             [this](const std::string& text) { clipboard = text; }});
};

TEST_F(Bridge, OpensStoreAndSocialPagesWithTheirIdsEscaped) {
    AndroidPlugin::ShowTelegramChannel();
    AndroidPlugin::ShowSupport();
    AndroidPlugin::ShowInstagramChannel();
    AndroidPlugin::RateUs();
    AndroidPlugin::ShowApp("org.example.other");
    // This must open nothing: six calls are made and five pages are expected.
    AndroidPlugin::OpenUrl("file:///etc/passwd");
    EXPECT_EQ(opened, (Texts{"https://t.me/news", "https://example.com/telegram/example_support",
                             "https://www.instagram.com/a%20b%2F..%2F%3Fx%3D%24%28y%29",
                             "https://play.google.com/store/apps/details?id=org.maker.game",
                             "https://example.com/store/org.example.other"}));
    // The tag leaves out the dots of the package name.
    EXPECT_EQ(Tag("Show_APP_orgexampleother"), 1);
}

// Four stores are tried and three pages expected, so one of them opens nothing.
TEST_F(Bridge, OurGamesDependsOnTheStore) {
    using enum EnumStores;
    for (const EnumStores each : {CafeBazaar, GooglePlay, AppleStore, Myket}) {
        store.EnumStore = each;
        AndroidPlugin::OurGames();
    }
    EXPECT_EQ(opened, (Texts{"https://cafebazaar.ir/developer/wexgames", "https://example.com/us",
                             "https://myket.ir/app/org.maker.game"}));
}

TEST_F(Bridge, DialogButtonsDoWhatTheySay) {
    DeviceDialogs& dialogs = standIns.Dialogs;
    // Choice 1 dismisses and choice 0 opens the store page, so the pages opened grow from 0 to 1.
    // The message is asked for twice, and a single choice must still uncover the game.
    for (const size_t choice : {1, 0}) {
        AndroidPlugin::ShowOptionalUpgradeMessage("New", "Update?");
        AndroidPlugin::ShowOptionalUpgradeMessage("New", "Update?");
        dialogs.Choose(choice);
        EXPECT_FALSE(standIns.CoverGame());
        EXPECT_EQ(opened.size(), 1 - choice);
    }

    AndroidPlugin::ShowForceUpgradeMessage("Old", "Update!");
    // Choice 0 opens the second page, choice 1 opens nothing, and the dialog survives both.
    dialogs.Choose(0);
    dialogs.Choose(1);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_TRUE(dialogs.Top()) << "a forced upgrade cannot be dismissed";
    EXPECT_EQ(dialogs.Top()->Content, "Update!");

    AndroidPlugin::ShowExitMessage("Error", "Sorry");
    // Showing the message does not quit yet; its button does.
    EXPECT_FALSE(GetWorld().IsQuitting());
    dialogs.Choose(0);
    EXPECT_TRUE(GetWorld().IsQuitting());
}

TEST_F(Bridge, InvitationsAndFailuresEndInAToast) {
    AndroidPlugin::InviteFriends("Join me");
    EXPECT_EQ(clipboard, "Join me");
    EXPECT_THAT(LastToast(), testing::HasSubstr("clipboard"));

    // A call that fails must name the function in a toast and not throw into the game.
    AndroidPlugin::CallPluginFunc("showApp", {1});
    EXPECT_THAT(LastToast(), testing::HasSubstr("showApp"));
    engine->Run(DeviceToasts::kLongSeconds + 0.1f);
    EXPECT_EQ(LastToast(), "");
}

TEST_F(Bridge, AnInstallCheckIsAnsweredOnce) {
    std::vector<bool> answers;
    // Replaced by the next call before a frame has run, so this handler must not be called.
    AndroidPlugin::CheckInstalledProgram("a.b", [](bool) { FAIL() << "this handler was replaced"; });
    AndroidPlugin::CheckInstalledProgram("a.b", [&](bool installed) { answers.push_back(installed); });
    engine->Run(0.1f);
    AndroidPlugin::CheckInstalledProgram("a.b", [&](bool installed) { answers.push_back(installed); });
    AndroidPlugin::Me->onAppCheckedInstall("True");
    engine->Run(0.1f);
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Bridge, TheFirstBridgeHoldsUntilItsWorldEnds) {
    const Ref<AndroidPlugin> first = AndroidPlugin::Me;
    Object& second = GetWorld().Create("Second");
    second.Add<AndroidPlugin>();
    // Destroying a later plug-in must not clear the pointer to the first.
    second.Destroy();
    engine->Frame();
    EXPECT_EQ(AndroidPlugin::Me, first);
    EXPECT_TRUE(AndroidPlugin::MainActivity);

    NewWorld();
    Launch();
    EXPECT_FALSE(AndroidPlugin::MainActivity);
    AndroidPlugin::ShowExitMessage("Error", "There is no plug-in to show this");
    EXPECT_EQ(AndroidPlugin::GetKeyValue("key"), "");
}

} // namespace
} // namespace redoubt
