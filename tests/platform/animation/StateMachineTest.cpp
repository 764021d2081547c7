/*
 * Runs a graph of states against a component whose methods are the states' steps and which sends
 * events back to the machine that called it. That loop is what the tests press on: an event sent
 * from inside a step may change the state before the remaining steps have run.
 */
#include "platform/animation/StateMachine.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

// Fire uses up one bullet a call and reports only when the last is gone; Yawn counts how often the
// step after Look is reached.
struct Gunner : Component {
    void Look() {
        if (SeesEnemy) Graph->SendEvent("Enemy");
    }
    void Yawn() { ++Yawns; }
    void Fire() {
        if (--Bullets > 0) return;
        // No state listens for this, so it must pass without effect and leave the next event to
        // work.
        Graph->SendEvent("Unheard of");
        Graph->SendEvent("Empty");
    }

    StateMachine* Graph = nullptr;
    bool SeesEnemy = false;
    int Bullets = 100, Yawns = 0;
};

// Firing returns to itself after each wait, which makes it a repeating shot, until Empty or Cease
// leads out. Resting has no way out.
const GraphState kGraph[] = {
    {.Name = "Watching",
     .Enter = {Do<&Gunner::Look>, Do<&Gunner::Yawn>},
     .EachFrame = {Do<&Gunner::Look>},
     .On = {{"Enemy", "Firing"}}},
    {.Name = "Firing",
     .Enter = {Do<&Gunner::Fire>},
     .WaitFor = "RateOfFire",
     .On = {{GraphState::kDone, "Firing"}, {"Empty", "Resting"}, {"Cease", "Watching"}}},
    {.Name = "Resting"},
};

struct Deciding : testing::Test {
    Deciding() {
        Subject.Graph = &Machine;
        Machine.SetFloat("RateOfFire", 0.07f);
    }

    Engine Game;
    Gunner& Subject = Game.GetWorld().Create("Gunner").Add<Gunner>();
    StateMachine& Machine = Subject.Owner().Add<StateMachine>(kGraph, Subject);
};

TEST_F(Deciding, EventsMoveItOnAndCutAStatesStepsShort) {
    Game.Run(0.1f);
    Machine.SendEvent("Empty");
    EXPECT_EQ(Machine.ActiveStateName(), "Watching");
    Subject.SeesEnemy = true;
    Game.Frame();
    EXPECT_EQ(Machine.ActiveStateName(), "Firing");
    // Watching is entered again, but Look sends Enemy at once, so Yawn is skipped and stays at 1.
    // The return to Firing shoots the second bullet, hence 98.
    Machine.SendEvent("Cease");
    EXPECT_EQ(Subject.Bullets, 98);
    EXPECT_EQ(Subject.Yawns, 1);
    Game.Run(10);
    EXPECT_EQ(Machine.ActiveStateName(), "Resting");
    EXPECT_EQ(Subject.Bullets, 0);
}

TEST_F(Deciding, WaitsKeepTheirRateAtAnyFrameRate) {
    Subject.SeesEnemy = true;
    for (const int rate : {25, 60, 144}) {
        Machine.Restart();
        Subject.Bullets = 100;
        // Three seconds at 0.07 hold 43 shots with the one at the start, leaving 57. Waits rounded
        // up to whole frames would take 0.08 at 25 frames a second and leave about 62.
        for (int frame = 0; frame < 3 * rate; ++frame) Game.Frame(1.0f / rate);
        EXPECT_NEAR(Subject.Bullets, 57, 1) << rate;
    }
}

TEST_F(Deciding, ABrokenGraphIsReportedInsteadOfHanging) {
    static const GraphState kDangling[] = {{.Name = "A", .On = {{"Enemy", "Nowhere"}}}};
    // Entering A sends the event that enters A again, with no wait between.
    static const GraphState kCircle[] = {{.Name = "A", .Enter = {Do<&Gunner::Look>}, .On = {{"Enemy", "A"}}}};
    EXPECT_THROW(StateMachine(kDangling, Subject), std::invalid_argument);

    const CapturedLog log;
    // Look sends to whichever machine Graph points at, so the first is switched off and Graph
    // moved to the second.
    Machine.SetEnabled(false);
    Subject.SeesEnemy = true;
    Subject.Graph = &Subject.Owner().Add<StateMachine>(kCircle, Subject);
    Game.Frame();
    EXPECT_EQ(log.Count("runs in a circle"), 1);
}

} // namespace
} // namespace redoubt
