#include "battle/Layers.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {

void SetUpCollisions(World& world) {
    // Nothing collides with a hit box: a walker would catch on moving limbs, and each step would have to place them
    // all.
    constexpr LayerMask kSolid = MaskOf(Layers::WorldCollision, Layers::Barrier);
    Physics& physics = world.Get<Physics>();
    for (int layer = 0; layer < 32; ++layer)
        if (!(kSolid & MaskOf(layer))) physics.SetCollidingLayers(layer, kSolid);
}

} // namespace redoubt
