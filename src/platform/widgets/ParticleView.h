#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

/// A widget that shows, from its centre, the `ParticleSystem` on its own object. That one must be `OnCanvas`.
class ParticleView : public Widget {
public:
    float UnitsPerMetre = 100;

protected:
    void Draw(Painter& painter) override;
};

} // namespace redoubt
