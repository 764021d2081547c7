/*
 * Starts games against a server and checks what a launch leads to: a new account, a version
 * dialog, a locked account, a refused folder or a restored record. SharedServer outlives its
 * games, so a test can close one device, change or stop the server, and open the same or another
 * device on it. A game must be gone before its folder is opened again, hence the inner scopes.
 * Several tests follow progress through the amount of gold.
 */
#include <gmock/gmock.h>

#include "app/SharedServer.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LevelManager.h"
#include "foundation/GameDic.h"
#include "game/Account.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/outside/desktop/StandIns.h"
#include "playtest/Script.h"
#include "server/Admin.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

// Must match the text in CommonDB.info exactly: SharedServer replaces it, and without a match the
// shipped versions would be served.
constexpr const char* kVersions = "com.example.redoubt, 1, 1, 1";

// Waits until the device shows a dialog and returns it by reference, so read it before a tap
// closes it.
const DeviceDialog& AwaitDialog(PlayedGame& game) {
    const DeviceDialogs& dialogs = game.GetWorld().Get<StandIns>().Dialogs;
    game.Until("a dialog", [&] { return dialogs.Top() != nullptr; });
    return *dialogs.Top();
}

TEST(StartUp, ANewPlayerLooksRoundTheBaseAndComesBackToTheSameAccount) {
    PlayedGame game;
    RunScript(game, "until section Home\nuntil synced\nwait 2");
    const auto stands = [](const auto& object) { return object->Owner().IsActive(); };
    EXPECT_EQ(std::ranges::count_if(GameManager::DefendTowers, stands), 2);
    EXPECT_EQ(std::ranges::count_if(GameManager::SpecialTowers, stands), 2);

    const Object& camera = LevelManager::Me->BuildCamera->Owner();
    const auto cameraMoveDuring = [&](const std::string& script) {
        const Vec3 before = camera.Position();
        RunScript(game, script);
        return glm::distance(before, camera.Position());
    };
    // The camera may move by itself, so the drag has to beat an idle wait by more than 5 units.
    const float drift = cameraMoveDuring("wait 1.5");
    EXPECT_GT(cameraMoveDuring("drag 0.3 0.5 0.85 0.5\nwait 1"), drift + 5);

    ASSERT_TRUE(Account::HasId());
    const std::string id = Account::MainId();
    RunScript(game, "restart\nuntil section Home\nuntil synced");
    EXPECT_EQ(Account::MainId(), id);
}

TEST(StartUp, AVersionBelowTheMinimumStaysOnTheSplashScreen) {
    const SharedServer server(kVersions, "com.example.redoubt, 2, 2, 2");
    PlayedGame game(server.Device("old"));
    const DeviceDialog& dialog = AwaitDialog(game);
    EXPECT_EQ(dialog.Title, GameDic::tr(Dic::app_upgrade_title));
    RunScript(game, "back\nwait 10");
    EXPECT_TRUE(GUIManager::IsIn(SECTION::SplashScreen));
    EXPECT_FALSE(Account::HasId());
}

TEST(StartUp, AnOptionalUpgradeCanBeDeclined) {
    // The first number stays at 1, unlike in the test above, and that makes the upgrade optional.
    const SharedServer server(kVersions, "com.example.redoubt, 1, 2, 2");
    PlayedGame game(server.Device("oldish"));
    EXPECT_EQ(AwaitDialog(game).Choices.size(), 2);
    // Choices count from 0, so btnChoice1 is the second.
    RunScript(game, "tap btnChoice1\nuntil section Home\ntap btnSetting");
}

TEST(StartUp, ALockedAccountIsToldAndLeaves) {
    const SharedServer server;
    PlayedGame game(server.Device("cheat"));
    RunScript(game, "until section Home\nuntil synced");
    const std::string id = Account::MainId();
    // The lock is set while the server runs, and the game meets it at its next start.
    SetPlayerLocked(server.DataDir(), id, true);
    game.Restart();
    EXPECT_EQ(AwaitDialog(game).Title, id);
    RunScript(game, "tap btnChoice0\nexpect quit");
}

TEST(StartUp, WhatIsDoneWithoutTheServerReachesItAtTheNextStart) {
    SharedServer server;
    std::string code;
    {
        PlayedGame game(server.Device("first"));
        RunScript(game, "until section Home\nuntil synced");
        code = Account::MainUsername();
        server.Stop();
        // A new player's 60 gold and a reward of 20 make 80. The restart without a server shows
        // that the reward was kept on the device.
        RunScript(game, R"(
            tap btnDailyReward
            tap btnCloseBox
            restart
            until section Home
            until shown lblNoConnection
            expect record gold 80)");
        server.Start();
        RunScript(game, "restart\nuntil section Home\nuntil synced");
    }

    PlayedGame game(server.Device("second"));
    // The eight \b erase the eight letters of "nonsense" before the real code is typed. The gold
    // stays 60 after the wrong code and becomes the first device's 80 after the right one.
    RunScript(game, R"(
        until section Home
        tap btnSetting
        tap btnManualRecovery
        tap lblUserIDRestore
        type nonsense\n
        expect record gold 60
        tap lblUserIDRestore
        type \b\b\b\b\b\b\b\b)" +
                        code + R"(
        tap btnRecover
        until section Home
        expect record gold 80
        tap btnDefenders
        until section EditLayout)");
}

TEST(Restore, AnAnswerThatComesOnTheWayIntoAStrikeChangesNothing) {
    const SharedServer server;
    int number = 0, password = 0;
    {
        PlayedGame other(server.Device("other"));
        RunScript(other, "until section Home\nuntil synced");
        number = Account::MainNo();
        password = ParseInt(Split(Account::MainUsername(), '-').back());
    }
    PlayedGame game(server.Device("hasty"));
    RunScript(game, R"(
        until section Home
        tap btnAttack
        tap Mission0
        tap btnStartOperation
        until section OppBase
        tap 0.75 0.15
        wait 0.5
        tap OppBase/btnAttack)");
    // Sent right after the attack is tapped, so that the answer comes while the strike is loading.
    // Taking it then would swap the account under the battle.
    PacketManager::ClientRestore(number, password);
    RunScript(game, "until shown lblNoConnection\nuntil mode Strike");
    EXPECT_NE(Account::MainNo(), number);
}

TEST(StartUp, ASecondGameOnTheSameFolderIsRefused) {
    const TemporaryFolder folder;
    // Holds the folder as a running game would, and has to live until the second opener has
    // failed.
    const Preferences firstGame(folder.Location());
    EXPECT_THROW(Game({.DataDir = folder.Location()}), FileError);
}

TEST(Codes, AnInvitationPaysBothPlayersAndAGiftPaysOnce) {
    const SharedServer server("support, none,", "support, Dunes26,");
    std::string code;
    {
        PlayedGame host(server.Device("host"));
        RunScript(host, "until section Home\nuntil synced");
        code = Account::InviteCode();
    }
    {
        PlayedGame guest(server.Device("guest"));
        RunScript(guest, R"(
            until section Home
            remember gold
            tap btnSetting
            tap btnInviteFriend
            tap lblInput
            type )" + code + R"(
            tap btnRedeem
            until synced
            expect change gold 25)");
    }

    PlayedGame host(server.Device("host"));
    // 60 and 25 for the invitation make 85, and 30 for the gift make 115. The same code in other
    // letter case is accepted the first time and pays nothing more the second.
    RunScript(host, R"(
        until popup GiftCodePopup
        until synced
        expect record gold 85
        tap btnRedeem
        tap lblInput
        type DUNES26 \n
        expect record gold 115
        tap btnSetting
        tap btnGiftCode
        tap lblInput
        type dunes26\n
        expect record gold 115
        restart
        until section Home)");
    EXPECT_EQ(GUIManager::TopPopup(), nullptr) << "a gift that was taken is offered again";
}

} // namespace
} // namespace redoubt
