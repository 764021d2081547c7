/*
 * Checks two things on the settings screen: which graphics state a press on a three-part button
 * stores, and that both privacy links lead to a page which the game's server delivers. Presses are
 * read back from Preferences, links from the captured log and then through a plain HTTP request.
 */
#include <gtest/gtest.h>

#include "bench/server/LoopbackClient.h"
#include "platform/core/Files.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Widget.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

TEST(SettingsScreen, AThreeStateButtonIsSplitInThirdsAtEveryScreenSize) {
    PlayedGame game;
    RunScript(game, "until section Home\ntap btnSetting\nuntil section Setting");
    // The borders lie at 0.333 and 0.667. The states run 1, 2, 3, 2 and start again at 1, so from
    // the second press on each one has to change the stored value and cannot pass by doing
    // nothing.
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

TEST(SettingsScreen, BothPrivacyLinksOpenTheNoticeOnTheGamesOwnServer) {
    PlayedGame game;
    const CapturedLog log;
    RunScript(game,
              "until section Home\ntap btnSetting\nuntil section Setting\ntap btnPrivacyPolicy\n"
              "open popup PrivacyPolicy shop\ntap btnMoreInfo\ntap btnFullPrivacyPolicy");
    const std::string page = "/games/redoubt/privacy.html";
    EXPECT_EQ(log.Count("No display to open http://" + game.ServerAddress() + page), 2)
        << testing::PrintToString(log.Lines);

    const std::string& address = game.ServerAddress();
    // The port is what follows the last colon.
    LoopbackClient client(ParseInt(address.substr(address.rfind(':') + 1)));
    client.Write("GET " + page + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    const LoopbackClient::Reply reply = client.ReadReply();
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, ReadFile(ContentPath("privacy.html")));
}

} // namespace
} // namespace redoubt
