/*
 * Polls once per frame until AndroidPlugin has an activity, then hands it FabricID a single time,
 * so the creation order of the two components does not matter.
 */
#include "services/FabricVelko.h"

#include "platform/scene/World.h"
#include "services/AndroidPlugin.h"
#include "services/Guarded.h"

namespace redoubt {

void FabricVelko::OnCreate() {
    GetWorld().KeepAcrossLoads(Owner());
    StartRoutine(StartWhenBound());
}

Routine FabricVelko::StartWhenBound() {
    while (!AndroidPlugin::MainActivity) co_await NextFrame{};
    Guarded("KVX## Unable to FabricVelkoInit : ",
            [this] { AndroidPlugin::MainActivity->Call("FabricVelkoInit", {FabricID}); });
}

} // namespace redoubt
