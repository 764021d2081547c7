#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// Throws the muzzle up and a little aside at each shot, and lets it settle. It moves the gun, never the aim.
class Recoil final : public Component {
public:
    void Jolt(float degrees);

    void OnEnable() override { angles_ = velocity_ = Vec3(0); }
    void Update() override;

private:
    Vec3 angles_{0}, velocity_{0};
    /// A harder kick takes longer to settle.
    float settleSeconds_ = 0.1f;
};

} // namespace redoubt
