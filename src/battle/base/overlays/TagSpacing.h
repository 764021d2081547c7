#pragma once

#include "platform/scene/Component.h"

namespace redoubt {

/// Keeps the tags of the base's overlays below its object from covering one another. Where they crowd, towers show
/// only their level; where even those would touch, the farther one shows nothing.
class TagSpacing final : public Component {
public:
    void Update() override;
};

} // namespace redoubt
