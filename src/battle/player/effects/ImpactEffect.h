#pragma once

#include "platform/scene/DisableLater.h"

namespace redoubt {

/// Marks the picture and sound of a hit: they play each time their object is switched on, for `LifeTime`.
class ImpactEffect final : public DisableLater {
public:
    using DisableLater::DisableLater;
};

} // namespace redoubt
