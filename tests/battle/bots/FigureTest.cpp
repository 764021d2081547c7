/*
 * Poses soldier models in code and checks the result geometrically: hands against grips, feet
 * against steps, and the extent of the mesh. The test at the end pairs bot kinds with stances, and
 * CheckPoses builds one figure, lays clips over a pose, applies it through the rig and gathers the
 * worst gap and the joint bounds of a whole clip. The limits are asserted once per clip, so a
 * failure names the model and the clip but not the frame.
 */
#include <gtest/gtest.h>

#include "battle/bots/BotKinds.h"
#include "platform/animation/Rig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

const std::string kClips[] = {"Ready",     "Run",        "Run Back",  "Run Left",   "Run Right",
                              "Aim",       "Kneel Aim",  "Lean Left", "Lean Right", "Crouch",
                              "Wall Left", "Wall Right", "Kneel",     "Reload",     "Crouch Reload"};
constexpr int kFrames = 12;

// Vertices go through their renderer's owner into world space, so the bounds follow the pose
// applied last.
MeshBounds BoundsOf(const Object& figure) {
    MeshBounds bounds;
    for (const MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>())
        for (const MeshVertex& vertex : renderer->Geometry->Vertices)
            bounds.Add(renderer->Owner().PointToWorld(vertex.Position));
    return bounds;
}

float Gap(Object& figure, const char* limb, const char* target) {
    return glm::distance(figure.Child(limb).Position(), figure.Child(target).Position());
}

void CheckPoses(World& world, const BotKind& kind, const std::string& stance, bool onlyTowerClips) {
    Object& figure = SpawnModel(world.Create("Stand"), kind.Model).Owner();
    SpawnModel(figure.Child("Gun"), kind.Gun.Model);
    if (stance == "Pistol") SpawnModel(figure.Child("Shield"), BotKinds::kRiotShield);
    const ClipSetPtr clips = ClipSet::Load("soldier");
    const Rig rig(figure, clips);
    for (const std::string& name : kClips) {
        // Only "Crouch" and "Crouch Reload" match; "Kneel" does not, so it escapes the height and
        // depth limits below.
        const bool hidden = name.starts_with("Crouch");
        if (onlyTowerClips && !hidden && name != "Ready" && name != "Aim" && name != "Reload") continue;
        float gap = 0;
        MeshBounds all;
        for (int frame = 0; frame < kFrames; ++frame) {
            Pose pose(clips->Nodes.size());
            // The shared clip goes first and must exist; the stance's own, such as "Rifle Aim", is
            // laid over it if there is one. Time is a fraction of the clip, from 0 to 11/12.
            for (const Clip* clip : {&clips->Named(name), clips->Find(stance + " " + name)})
                if (clip) clip->LayOver(pose, static_cast<float>(frame) / kFrames);
            rig.Apply(pose);
            gap = std::max({gap, Gap(figure, "HandL", "GripL"), Gap(figure, "HandR", "GripR"),
                            Gap(figure, "FootL", "StepL"), Gap(figure, "FootR", "StepR")});
            const MeshBounds bounds = BoundsOf(figure);
            all.Add(bounds.Min);
            all.Add(bounds.Max);
        }
        SCOPED_TRACE(kind.Model + ", " + name);
        EXPECT_LT(gap, 0.015f);
        // This is the lowest point of all frames together, so one frame that sinks too far fails
        // the clip.
        EXPECT_NEAR(all.Min.y, 0, 0.035f);
        if (!hidden) continue;
        EXPECT_LT(all.Max.y, 1.15f);
        EXPECT_LT(all.Max.z, 0.55f);
    }
}

TEST(FigureTest, EverySoldierHoldsHisGunStandsOnTheGroundAndFitsBehindCover) {
    World world;
    const BotKinds kinds(world);
    const char* towerStances[] = {"Rifle", "Shotgun", "Pistol", "Sniper", "Minigun"};
    // Entries match kinds.Strikers by index, which is why "Rifle" stands twice.
    const char* strikerStances[] = {"Rifle", "Shotgun", "Pistol", "Rifle", "Sniper", "Heavy"};
    for (size_t i = 0; i < std::size(towerStances); ++i)
        CheckPoses(world, kinds.Defenders.at(i), towerStances[i], true);
    for (size_t i = 0; i < std::size(strikerStances); ++i)
        CheckPoses(world, kinds.Strikers.at(i), strikerStances[i], false);
}

} // namespace
} // namespace redoubt
