/*
 * Puts each weapon from the tuning list into the player's hands and checks its clips on the posed
 * nodes. HeldGun joins hands, gun, clip set and rig; Strike poses them at a moment of a clip, and
 * Place reads where a node ended up. One test follows the hands through the clips, the other
 * compares the last pose with the model at rest.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/player/weapons/WeaponTuning.h"
#include "platform/animation/Rig.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kTolerance = 0.005f;

/// A gun in the player's hands, which sit at the origin.
struct HeldGun {
    HeldGun(World& world, const std::string& model)
        : Hands(SpawnModel(world.Create("Holder"), "guns/hands").Owner()),
          Gun(SpawnModel(Hands.Child("Gun"), model)),
          Clips(ClipSet::Load(Gun.Source->Nodes.front().Data.Text("clips"))),
          Arms(Hands, Clips) {}

    void Strike(const Clip& clip, float seconds) const {
        Pose pose(Clips->Nodes.size());
        // The clip takes a fraction, so passing the clip's full length gives 1, its last pose.
        clip.LayOver(pose, seconds / clip.Length);
        Arms.Apply(pose);
    }
    Vec3 Place(std::string_view node) const { return Hands.Child(node).Position(); }

    // The order of these members matters: the gun is attached to a child of Hands, the clip set's
    // name is read from the gun's first node, and the rig needs both Hands and Clips.
    Object& Hands;
    ModelInstance& Gun;
    ClipSetPtr Clips;
    Rig Arms;
};

TEST(GunModels, TheArmsReachTheirGripsThroughEveryClip) {
    World world;
    for (const WeaponTuning& tuning : LoadWeaponTunings()) {
        const HeldGun held(world, tuning.Model);
        for (const Clip& clip : held.Clips->Clips) {
            float gap = 0;
            for (float time = 0; time < clip.Length; time += kFrame) {
                held.Strike(clip, time);
                gap = std::max(gap, glm::distance(held.Place("HandR"), held.Place("GripR")));
                // With a shield, the left hand is not measured against the gun's grip.
                if (!tuning.HasShield) gap = std::max(gap, glm::distance(held.Place("HandL"), held.Place("GripL")));
            }
            EXPECT_LT(gap, kTolerance) << tuning.Model << " " << clip.Name;
        }
    }
}

// The sights are lined up once, from the model at rest, and a finished clip holds its last pose.
TEST(GunModels, EveryClipLeavesTheGunAsItIsModelled) {
    World world;
    for (const WeaponTuning& tuning : LoadWeaponTunings()) {
        const HeldGun held(world, tuning.Model);
        // Recorded before any clip is applied, so these are the places at rest. The model's first
        // node is skipped.
        std::map<std::string, Vec3> modelled;
        for (const ModelNode& node : std::span(held.Gun.Source->Nodes).subspan(1))
            modelled[node.Name] = held.Place(node.Name);
        for (const Clip& clip : held.Clips->Clips) {
            held.Strike(clip, clip.Length);
            for (const auto& [name, place] : modelled)
                EXPECT_LT(glm::distance(held.Place(name), place), 0.0005f)
                    << fmt::format("{} {} {}", tuning.Model, clip.Name, name);
        }
    }
}

} // namespace
} // namespace redoubt
