/*
 * Plays a step when VerticalBob finishes a cycle, with a clip chosen by a ray down to the surface.
 * The audio source is made on the first frame, so no step may be asked for earlier.
 */
#include "battle/player/motion/Footsteps.h"

#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/MaterialType.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Metres down from the middle of the body.
constexpr float kGroundReach = 2;

} // namespace

void Footsteps::OnFirstFrame() {
    aSource = Owner().Add<AudioSource>();
}

void Footsteps::FootstepSfx() {
    footStepClip = ClipUnderfoot();
    aSource->PlayOneShot(footStepClip, dirtStepVol);
}

const AudioClip& Footsteps::ClipUnderfoot() const {
    using enum MaterialType::MaterialTypeEnum;
    const auto ground =
        System<Physics>().Raycast(Owner().Position(), -kUp, kGroundReach, GameManager::Me->LayerWorldCollision);
    const MaterialType* material = ground ? ground->Target().Get<MaterialType>() : nullptr;
    // Ground without a MaterialType, or none in reach, counts as dirt, so a step always has a
    // clip.
    switch (material ? material->TypeOfMaterial : Dirt) {
    case Dirt:
    case Folliage:
    case Water: return dirtSteps;
    case Snow: return snowSteps;
    default: return stoneSteps;
    }
}

} // namespace redoubt
