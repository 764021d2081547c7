/*
 * Drives an engine by hand, frame by frame, and compares the order of what happened with an
 * expected list. Recorder components and the fixture's routines append short strings to one shared
 * list; the tests build objects, step time with Frame or Run, and then read that list. Errors,
 * scene loads and poses are checked directly instead. The lists are matched exactly, so an extra,
 * absent or reordered step fails a test.
 */
#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

struct Recorder : Component {
    Recorder(Events& events, std::string name) : Log(events), Name(std::move(name)) {}

    // Peer counts as true once it refers to something, so the note tells whether it was set before
    // creation ran.
    void OnCreate() override { Note(Peer ? "create wired" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& step) { Log.push_back(Name + step); }

    Events& Log;
    std::string Name;
    Ref<Recorder> Peer;
};

class WorldTest : public testing::Test {
protected:
    // Empties the list as it hands it over, so that the next check sees only what happened since.
    Events Taken() { return std::exchange(events, {}); }
    Component& Idle() { return world.Create("idle").Add<Component>(); }

    Routine Count() {
        events.push_back("begun");
        co_await Seconds{1};
        events.push_back("game second");
    }
    // Needs a real second and then, through Count, a game second; "returned" follows only once the
    // inner routine has ended.
    Routine CountTwice() {
        co_await RealSeconds{1};
        co_await Count();
        events.push_back("returned");
    }
    Routine Fail() {
        // Without this wait the exception would be thrown inside StartRoutine, which runs a
        // routine up to its first wait.
        co_await NextFrame{};
        throw std::runtime_error("from a routine");
    }
    Routine AwaitFailure() { co_await Fail(); }

    // Members are destroyed in reverse order, so the list outlives the engine, whose recorders
    // hold a reference to it.
    Events events;
    Engine engine;
    World& world = engine.GetWorld();
};

TEST_F(WorldTest, AComponentLivesItsStepsInOrder) {
    Object& object = world.Create("a");
    // Switched off before the component is added, so that even its creation has to wait.
    object.SetActive(false);
    auto& recorder = object.Add<Recorder>(events, "");
    engine.Frame();
    EXPECT_THAT(Taken(), IsEmpty());

    object.SetActive(true);
    recorder.CallAfter(0, [&] { recorder.Note("call"); });
    // One fixed step falls into these 0.021 seconds and none into the 0.001 of the next frame. The
    // call without delay runs between Update and LateUpdate.
    engine.Frame(0.021f);
    EXPECT_THAT(Taken(), ElementsAre("create", "enable", "first", "fixed", "update", "call", "late"));

    object.SetActive(false);
    object.SetActive(true);
    // Destruction waits for the frame: update and late still come before disable and destroy.
    // Switching on again repeats enable, but neither create nor first.
    object.Destroy();
    engine.Frame(0.001f);
    EXPECT_THAT(Taken(), ElementsAre("disable", "enable", "update", "late", "disable", "destroy"));
}

TEST_F(WorldTest, ATemplateIsWiredBeforeAnyOfItIsCreated) {
    world.Build([&] {
        auto& first = world.Create("a").Add<Recorder>(events, "a ");
        // Creation waits until the whole function has run, so "a" finds its peer set although "b"
        // was made after it.
        first.Peer = world.Create("b").Add<Recorder>(events, "b ");
    });
    EXPECT_THAT(Taken(), ElementsAre("a create wired", "a enable", "b create", "b enable"));
}

TEST_F(WorldTest, SwitchingOffEndsRoutinesButNotTimedCalls) {
    Component& owner = Idle();
    owner.StartRoutine(Count());
    owner.CallAfter(1, [&] { events.push_back("call"); });
    owner.Cancel(owner.CallAfter(1, [&] { events.push_back("cancelled"); }));
    owner.CallAfter(3, [&] { events.push_back("after its owner"); });
    // "begun" was noted within StartRoutine. The routine ends here and does not resume when its
    // owner is switched on again, while the call due after one second still comes.
    owner.Owner().SetActive(false);
    engine.Run(2);
    owner.Owner().SetActive(true);
    // Two seconds have passed, so the call due at three is dropped together with its owner.
    owner.Owner().Destroy();
    engine.Run(2);
    EXPECT_THAT(events, ElementsAre("begun", "call"));
}

TEST_F(WorldTest, OnlyRealWaitsPassWhileTimeStandsStill) {
    Component& owner = Idle();
    world.Time.Scale = 0;
    owner.StartRoutine(CountTwice());
    owner.CallEvery(0.5f, 0.5f, [&] { events.push_back("tick"); });
    // The real second passes and Count begins, but its game second and the ticks get no time at
    // all.
    engine.Run(5);
    EXPECT_THAT(Taken(), ElementsAre("begun"));

    world.Time.Scale = 1;
    // The ticks fall due at 0.5 and 1 second. The routine's wait ends at 1 as well and is noted
    // after them.
    engine.Run(1);
    EXPECT_THAT(Taken(), ElementsAre("tick", "tick", "game second", "returned"));
}

TEST_F(WorldTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const CapturedLog log;
    Component& owner = Idle();
    // The exception passes from Fail through the routine that awaits it, and must be logged once,
    // not once for each of them.
    owner.StartRoutine(AwaitFailure());
    // Following an empty reference throws, and the call after this one must still get its turn in
    // the same frame.
    owner.CallAfter(0, [] { Ref<Object>()->Destroy(); });
    owner.CallAfter(0, [&] { events.push_back("next"); });
    engine.Frame();
    EXPECT_EQ(log.Count("from a routine"), 1);
    EXPECT_EQ(log.Count("followed a reference"), 1);
    EXPECT_THAT(events, ElementsAre("next"));
}

TEST_F(WorldTest, AReplacingLoadSparesOnlyWhatWasKept) {
    world.DefineScene("yard", [](World& into) { into.Create("wall"); });
    world.DefineScene("shed", [](World& into) { into.Create("door"); });
    const Ref<Object> plain = world.Create("plain"), kept = world.Create("kept"), movedOut = kept->AddChild("moved");
    const Ref<Component> part = plain->AddChild("child").Add<Component>();
    world.KeepAcrossLoads(*kept);
    // The child leaves after its parent was marked as kept, and still has to survive the load.
    movedOut->SetParent(nullptr);

    // Both loads happen in later frames, so neither is done yet. The first replaces the scene and
    // the second adds to it, which leaves "yard" the active one.
    const auto yard = world.LoadScene("yard"), shed = world.LoadScene("shed", SceneLoad::Mode::Add);
    EXPECT_FALSE(yard->IsDone);
    engine.Run(0.2f);
    EXPECT_TRUE(shed->IsDone);
    EXPECT_FALSE(plain || part);
    EXPECT_TRUE(kept && movedOut && world.Find("wall") && world.Find("door"));
    EXPECT_EQ(world.ActiveScene(), "yard");
    EXPECT_THROW(world.LoadScene("nowhere"), std::invalid_argument);
}

TEST_F(WorldTest, APoseFollowsItsParentsAndSurvivesReparenting) {
    Object& parent = world.Create("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition(kForward);
    EXPECT_EQ(child.Position(), kForward);

    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    // The turn points forward to the right and the scale doubles the child's distance of 1, so x
    // is 10 + 2 * 1 = 12.
    EXPECT_LT(glm::distance(child.Position(), Vec3{12, 0, 0}), 1e-5f);
    // Leaving the parent keeps the pose in the world, so the local position becomes what the world
    // position was.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3{12, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
    // An object below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&parent.AddChild("below")), std::logic_error);
}

} // namespace
} // namespace redoubt
