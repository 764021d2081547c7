/*
 * Plays the tutorial with scripted taps and checks where it leads after a retreat, a death, a
 * restart, a resize or a control that stays away. The fixture's helpers build on one another:
 * Greet passes the first dialogs, ReachThePreview goes on to OppBase and ReachTheStrike from there
 * to Strike, so each needs a game that shows the greeting. Progress lives in the preference Tut
 * and outlasts a restart, which lets the tests quit halfway.
 */
#include <gtest/gtest.h>

#include "app/SharedServer.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "playtest/Script.h"

namespace redoubt {
namespace {

class Tutorial : public testing::Test {
protected:
    void Play(const std::string& script) { RunScript(game, script); }
    /// Presses what the adviser points at, that many steps in a row.
    void Follow(int steps) {
        while (steps-- > 0) Play("until shown btnTutorial\nwait 0.5\ntap btnTutorial");
    }
    void Greet() { Play("until shown btnContinue\ntap btnContinue\nuntil shown lblInput\ntap btnOK"); }
    void ReachThePreview() {
        Greet();
        Follow(2);
        Play("until section OppBase");
    }
    void ReachTheStrike() {
        ReachThePreview();
        Follow(2);
        Play("until section Strike");
    }
    void ExpectAdvice(const std::string& words) {
        Play("until section Home\nuntil shown lblAdvice\nexpect text lblAdvice " + words);
    }
    // The six seconds give advice time to turn up, so that finding no lblAdvice means that there
    // is none, not that it is late.
    void LeaveTheResult() {
        Play("until section StrikeEnd\nwait 6");
        EXPECT_TRUE(game.FindWidgets("lblAdvice").empty());
        Follow(1);
        ExpectAdvice("another defender");
    }

    PlayedGame game{LaunchOptions{}};
};

TEST_F(Tutorial, NeedsNoServer) {
    SharedServer server;
    server.Stop();
    // The options point at a server that has already stopped. They take effect with the restart,
    // so it has to follow them.
    game.Options().Server = server.Device("").Server;
    game.Restart();
    ReachTheStrike();
    EXPECT_EQ(GameManager::Opponent.client_id, "Tutorial");
}

TEST_F(Tutorial, ARetreatBeforeTheFirstAdviceLeadsOnToTheLastChapter) {
    ReachTheStrike();
    Play("tap btnRetreat\ntap btnFinishSooner");
    LeaveTheResult();
}

TEST_F(Tutorial, SoDoesADeath) {
    ReachTheStrike();
    Play("until shown btnContinue\nwait 0.5");
    EXPECT_EQ(game.GetWorld().Time.Scale, 0);
    Play("tap btnContinue");
    EXPECT_EQ(game.GetWorld().Time.Scale, 1);
    FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
    // With no kevlar left, nothing but hit points can take the damage.
    player.KevlarPercent = 0;
    player.ApplyDamage(1e5f, false, nullptr, nullptr, {}, BotBodyPart::BodyMaterial::Flesh);
    LeaveTheResult();
}

TEST_F(Tutorial, QuittingRepeatsTheGreetingButNotTheStrike) {
    ReachThePreview();
    game.Restart();
    ExpectAdvice("Welcome");

    ReachTheStrike();
    game.Restart();
    ExpectAdvice("another defender");

    // With the recruit bought, the last chapter has nothing left to teach.
    Follow(4);
    Play("restart\nuntil section Home\nexpect preference Tut -1\ntap btnSetting");
}

TEST_F(Tutorial, ItsLandingPointSurvivesAResizeOfThePreview) {
    for (const std::string size : {"900x720", "3840x1080"}) {
        SCOPED_TRACE(size);
        game.Restart();
        ReachThePreview();
        Play("resize " + size);
        // ReachTheStrike needs two steps from here, so after this one the game is still in the
        // preview and shows its next advice.
        Follow(1);
        Play("until shown btnTutorial\nexpect text lblAdvice Give the word");
    }
}

TEST_F(Tutorial, GivesUpWhenAControlNeverComes) {
    Greet();
    Play("open section Pistol\nwait 6\nexpect preference Tut -1\ntap btnBack");
}

TEST_F(Tutorial, AVeteranIsLeftAlone) {
    // The experience is set while the greeting is still open. Tut staying at 0 shows that the
    // tutorial neither moved on nor gave up, which would have stored -1.
    Play("until shown btnContinue\nset xp 101\nrestart\nuntil section Home\ntap btnSetting\nexpect preference Tut 0");
}

} // namespace
} // namespace redoubt
