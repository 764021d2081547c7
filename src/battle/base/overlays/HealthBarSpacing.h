#pragma once

#include "platform/scene/Component.h"

namespace redoubt {

/// Hangs each defender's health bar over his head in a strike, and keeps the bars from covering one another: where
/// they crowd, the farther bar rises above the nearer one, so that every name stays readable.
class HealthBarSpacing final : public Component {
public:
    void LateUpdate() override;
};

} // namespace redoubt
