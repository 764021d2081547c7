/*
 * Plays clips written as JSON text on a small jointed figure and compares its joints with values
 * that can be worked out by hand. One parsed ClipSet serves all three ways of posing: the
 * Animation component, StrikePose for a single moment, and the Animator, which picks clips through
 * a controller. The engine is stepped by fixed times, so the expected angles follow from the key
 * values, the speeds and the joint offsets; changing one of these means working the numbers out
 * again. The last two tests read clips without a figure.
 */
#include "platform/animation/Animation.h"

#include <cstring>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/core/JsonField.h"
#include "support/Near.h"

namespace redoubt {
namespace {

// The second argument is only the name that error messages carry; no such file is opened.
ClipSetPtr ReadClips(std::string_view text) {
    return ClipSet::Read(JsonField::Parse(text, "clips.json"));
}

// Angles are in degrees and a .pos is an offset from rest: Hips rests at 1, so -0.2 puts it at
// 0.8. A "~" mirrors left and right. The steps must match "move" or feet slide: in Walk, StepL
// goes from 0.3 to -0.3 in half a second, which is 1.2 a second, and in Right from 0.2 to -0.2,
// which is 0.8.
constexpr const char* kClips = R"({
  "ik": [{"chain": ["ThighL", "ShinL", "FootL"], "target": "StepL", "pole": [0, 0, 1]}],
  "poses": {"ahead": {"StepL.pos": [0, 0, 0.3], "StepR.pos": [0, 0, -0.3]},
            "aside": {"StepL.pos": [0.2, 0, 0]}},
  "clips": {
    "Idle": {"pose": {"Hips.pos": [0, -0.2, 0]}},
    "Walk": {"pose": {"Hips.pos": [0, -0.2, 0]}, "loop": true, "length": 1, "ease": "linear", "move": [0, 0, 1.2],
             "keys": {"0": "ahead", "0.5": "~ahead"}},
    "Right": {"pose": {"Hips.pos": [0, -0.2, 0]}, "loop": true, "length": 1, "ease": "linear", "move": [0.8, 0, 0],
              "keys": {"0": "aside", "0.5": {"StepL.pos": [-0.2, 0, 0]}}},
    "Left": "~Right",
    "Bow": {"ease": "linear", "keys": {"0": {"Chest": [0, 0, 0]}, "2": {"Chest": [80, 0, 0]}}},
    "Lean": {"pose": {"Chest": [0, 0, 30], "Hips.pos": [0, -0.5, 0]}},
    "Other Lean": "~Lean",
    "Heavy Idle": {"pose": {"Chest": [20, 0, 0]}}
  }})";

// The second layer repeats the states of layer 0 with clips whose names carry the prefix, such as
// "Heavy Idle" for "Idle". It and the additive layer start at weight 0, so neither shows until a
// test raises it. Every condition in "when" must hold at once.
constexpr const char* kController = R"({
  "parameters": {"X": "float", "Y": "float", "Greet": "trigger", "Stance": "int", "Busy": "bool"},
  "layers": [
    {"states": {"Walking": {"x": "X", "y": "Y", "pace": 2, "gait": ["Idle", "Walk", "Walk", "Left", "Right"]},
                "Bowing": {"clip": "Bow", "speed": 2}},
     "transitions": [{"to": "Bowing", "when": "Greet Stance=10 !Busy", "fade": 0},
                     {"from": "Bowing", "to": "Walking", "after": 1}]},
    {"follow": 0, "prefix": "Heavy ", "weight": 0},
    {"states": {"Leaning": "Lean"}, "mask": ["Chest"], "additive": true, "weight": 0}
  ]})";

// The leg is two bones of 0.5 below hips at height 1, so at rest it is straight and just touches
// the ground. The clips lower the hips to give the knee room to bend. They also move StepR, which
// this figure does not have.
struct Figure : testing::Test {
    static Object& Joint(Object& parent, std::string name, Vec3 at) {
        Object& joint = parent.AddChild(std::move(name));
        joint.SetLocalPosition(at);
        return joint;
    }

    Animator& AddAnimator() {
        return Root.Add<Animator>(Controller::Read(JsonField::Parse(kController, "controller.json"), Clips));
    }
    // EulerAngles reports a slight backward tilt as nearly 360; DeltaAngle makes it a small
    // negative number, so comparisons with 0 work.
    float Bow() const { return DeltaAngle(0, EulerAngles(Chest.LocalRotation()).x); }

    Engine Game;
    // Parsed once and shared. The joints below are created parent first, in the order of the
    // members.
    ClipSetPtr Clips = ReadClips(kClips);
    Object& Root = Game.GetWorld().Create("Figure");
    Object& Hips = Joint(Root, "Hips", {0, 1, 0});
    Object& Chest = Joint(Hips, "Chest", {0, 0.3f, 0});
    Object& Shin = Joint(Joint(Hips, "ThighL", {-0.1f, 0, 0}), "ShinL", {0, -0.5f, 0});
    Object& Foot = Joint(Shin, "FootL", {0, -0.5f, 0});
    Object& Step = Joint(Root, "StepL", {-0.1f, 0, 0});
};

TEST_F(Figure, ClipsPlayAtTheirSpeedEitherWayAndHoldTheirEnds) {
    auto& animation = Root.Add<Animation>(Clips);
    // Bow turns 80 degrees in 2 seconds. At double speed, half a second covers one second of the
    // clip, hence 40; after a further second it has stopped and keeps its last pose.
    animation.State("Bow").Speed = 2;
    animation.Play("Bow");
    Game.Run(0.5f);
    EXPECT_NEAR(Bow(), 40, 0.1f);
    Game.Run(1);
    EXPECT_NEAR(Bow(), 80, 0.1f);
    EXPECT_FALSE(animation.IsPlaying("Bow"));

    // A negative speed starts from the end: half a second back from 2 is 1.5, and 1.5 times 40 is
    // 60.
    animation.State("Bow").Speed = -1;
    animation.Play("Bow");
    Game.Run(0.5f);
    EXPECT_NEAR(Bow(), 60, 0.1f);

    animation.CrossFade("Other Lean", 1);
    Game.Run(0.5f);
    // Halfway through the fade the hips are between their rest at 1 and the 0.5 of the lean, hence
    // 0.75.
    EXPECT_NEAR(Hips.Position().y, 0.75f, 0.01f);
    Game.Run(0.6f);
    EXPECT_THAT(Chest.Up(), IsNear(Euler(0, 0, -30) * kUp, 1e-3f));
    EXPECT_THROW(animation.Play("Dance"), std::invalid_argument);
}

TEST_F(Figure, ALegReachesItsTargetWithTheKneeForwardOnItsHinge) {
    // Moving and turning the root reveals any mix-up of local and world space in the leg's
    // solving.
    Root.SetPose({5, 0, 5}, Euler(0, 70, 0));
    StrikePose(Root, Clips, "Walk", 0.1f);
    // At 0.1 StepL has gone a fifth of the way from 0.3 to -0.3, which is 0.18.
    EXPECT_THAT(Foot.Position(), IsNear(Root.PointToWorld({-0.1f, 0, 0.18f}), 1e-3f));
    EXPECT_THAT(Foot.Up(), IsNear(kUp, 1e-3f));
    // The pole points along +z, so the knee must lie ahead of both hip and foot.
    EXPECT_GT(Root.PointToLocal(Shin.Position()).z, 0.3f);
    // The hinge turns about x alone, so the x axis must come out unchanged.
    EXPECT_THAT(Shin.LocalRotation() * kRight, IsNear(kRight, 1e-3f));
    EXPECT_LT(Root.PointToLocal(Shin.Position() - Shin.Up()).z, 0.3f);
}

TEST_F(Figure, AGaitCoversItsVelocityWithoutSliding) {
    Animator& animator = AddAnimator();
    animator.ApplyRootMotion = true;
    for (const Vec2 wish : {Vec2(0, 1), Vec2(0.3f, 0.4f), Vec2(0, 0.1f)}) {
        // Clears what the previous velocity left behind, so each one starts from the same moment
        // of the gait.
        animator.Restart();
        animator.SetFloat("X", wish.x);
        animator.SetFloat("Y", wish.y);
        // One frame puts the foot where the gait wants it; only then is there a planted position
        // to compare with.
        Game.Frame();
        const Vec3 start = Root.Position(), planted = Foot.Position();
        Game.Run(0.2f);
        // With a pace of 2, a parameter of 1 means 2 units a second, or 0.4 in 0.2 seconds. The
        // foot stays put only if its step moves back exactly as fast as the root advances.
        EXPECT_THAT(Root.Position() - start, IsNear(Vec3(wish.x, 0, wish.y) * 0.4f, 1e-3f));
        EXPECT_THAT(Foot.Position(), IsNear(planted, 2e-3f));
    }
}

TEST_F(Figure, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = AddAnimator();
    // Stance is not 10 yet, so the trigger has to stay set until the transition can take it.
    animator.SetTrigger("Greet");
    Game.Run(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Walking");
    animator.SetInteger("Stance", 10);
    Game.Run(0.5f);
    // Layer 1 has no states of its own and reports those of layer 0. With no fade, half a second
    // at double speed gives 40 degrees.
    EXPECT_EQ(animator.CurrentState(1), "Bowing");
    EXPECT_NEAR(Bow(), 40, 0.1f);
    Game.Run(1);
    // Stance is still 10, so a trigger that had not been used up would start the bow again.
    EXPECT_EQ(animator.CurrentState(), "Walking");
    EXPECT_NEAR(Bow(), 0, 0.1f);
}

TEST_F(Figure, LayersReplaceOrAddByWeightWithinTheirMask) {
    Animator& animator = AddAnimator();
    animator.SetLayerWeight(1, 0.5f);
    Game.Frame();
    // Half the weight of Heavy Idle's 20 degrees over an upright chest.
    EXPECT_NEAR(Bow(), 10, 0.1f);
    animator.SetLayerWeight(1, 1);
    animator.SetLayerWeight(2, 1);
    Game.Frame();
    // The 30 degree lean is added on top of the 20. Lean lowers the hips too, but its mask holds
    // only the chest, so they stay at the 0.8 of Idle.
    EXPECT_THAT(Chest.Up(), IsNear(Euler(20, 0, 30) * kUp, 1e-3f));
    EXPECT_NEAR(Hips.Position().y, 0.8f, 1e-3f);
}

TEST(ClipFiles, ATrackNotedStillLaysWhatSamplingItWould) {
    const ClipSetPtr clips = ReadClips(kClips);
    // Without at least one noted track the comparison below would prove nothing.
    EXPECT_TRUE(clips->Named("Lean").Tracks.front().Still);
    for (const char* name : {"Idle", "Walk", "Bow", "Lean"}) {
        const Clip& noted = clips->Named(name);
        Clip sampled = noted;
        // Only the copy loses its notes, which forces every track through its curves. Progress 1.7
        // covers looping as well as holding the end.
        for (Track& track : sampled.Tracks) track.Still.reset();
        for (const float progress : {0.0f, 0.3f, 0.5f, 0.99f, 1.7f}) {
            Pose fromNote(clips->Nodes.size()), fromCurves(clips->Nodes.size());
            noted.LayOver(fromNote, progress);
            sampled.LayOver(fromCurves, progress);
            // To the bit: a game replays only if every frame does.
            EXPECT_EQ(std::memcmp(fromNote.data(), fromCurves.data(), fromNote.size() * sizeof(NodePose)), 0)
                << name << " at " << progress;
        }
    }
}

TEST(ClipFiles, MistakesNameTheFileAndTheField) {
    // Each text has one mistake, paired with words its message must contain. In the fourth, for
    // example, a key at 2 lies beyond a length of 1.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"clips": {"A": {"pose": "gone"}}})", "clips.A.pose"},
        {R"({"clips": {"A": "~A"}})", "refers to itself"},
        {R"({"clips": {"A": {"keys": {"soon": {}}}}})", "keys.soon"},
        {R"({"clips": {"A": {"keys": {"2": {}}, "length": 1}}})", "A.length"},
        {R"({"clips": {"A": {"pose": {"Arm.turn": [0, 0, 0]}}}})", "Arm.turn"},
        {R"({"ik": [{"chain": ["A"], "target": "B", "pole": [0, 0, 1]}]})", "ik[0].chain"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { ReadClips(mistake.first); },
                    testing::ThrowsMessage<FileError>(
                        testing::AllOf(testing::HasSubstr("clips.json"), testing::HasSubstr(mistake.second))));
}

} // namespace
} // namespace redoubt
