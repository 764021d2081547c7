#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class BotBody;
class Rigidbody;

/// Sits beside each of a bot's hit boxes. At death the hit boxes become the limbs of its rag doll.
class BotBodyPart : public Component {
public:
    enum class BodyMaterial { Flesh, Metal };

    /// Seconds from a death until the body lies still for good.
    static constexpr float kFreezeDelay = 5;

    bool isHead = false;
    Ref<Rigidbody> RigidBodyComponent;
    Ref<BotBody> Bot;
    /// For the player's bullets.
    float DamageMult = 1;
    BodyMaterial BodyMat = BodyMaterial::Flesh;

    /// Back in its place on the figure, and on its first layer.
    void Reset();
    /// Goes limp.
    void FinishAndRest();

    void OnCreate() override;

private:
    Routine Freeze();

    bool Initialized = false;
    int MyInitLayer = 0;
    Vec3 InitLocalPosition{0};
    Quat InitLocalRotation = kNoRotation;
};

/// The plate of a riot shield. It is joined to nothing, so it falls from a dead bot's hand.
class BotShield final : public BotBodyPart {
public:
    BotShield() { BodyMat = BodyMaterial::Metal; }
};

} // namespace redoubt
