#pragma once

#include "platform/scene/Component.h"

namespace redoubt {

/// A turntable for a model on show. It turns by itself, and drags add to its angle.
class ShowCaseRotatableItems final : public Component {
public:
    /// Degrees a second.
    float SpeedMultiplyer = 0;
    /// Its yaw in degrees.
    float Angle = 0;

    void Update() override;
};

} // namespace redoubt
