/*
 * Remembers where a hit box sits on the living figure, gives it to physics at death and puts it
 * back at the next reset.
 */
#include "battle/bots/body/BotBodyPart.h"

#include "game/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

namespace redoubt {

void BotBodyPart::OnCreate() {
    if (!Initialized) Reset();
}

void BotBodyPart::Reset() {
    Object& part = Owner();
    // Only the first call records the pose and the layer; a later one would record those of a
    // fallen body.
    if (!std::exchange(Initialized, true)) {
        MyInitLayer = part.Layer();
        InitLocalPosition = part.LocalPosition();
        InitLocalRotation = part.LocalRotation();
    }
    // A pending Freeze would otherwise put the restored part on the neutral layer.
    StopRoutines();
    RigidBodyComponent->IsKinematic = true;
    part.SetLayer(MyInitLayer);
    part.SetLocalPosition(InitLocalPosition);
    part.SetLocalRotation(InitLocalRotation);
}

void BotBodyPart::FinishAndRest() {
    RigidBodyComponent->IsKinematic = false;
    // In other modes the part stays under physics until Reset.
    if (GameManager::GameMode == GameMODE::Strike) StartRoutine(Freeze());
}

Routine BotBodyPart::Freeze() {
    co_await Seconds{kFreezeDelay};
    RigidBodyComponent->IsKinematic = true;
    Owner().SetLayer(Layers::NeuteralObjects);
}

} // namespace redoubt
