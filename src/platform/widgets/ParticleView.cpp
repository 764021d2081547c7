/*
 * Passes the particle system on the widget's own object to the painter, and draws nothing when
 * there is none.
 */
#include "platform/widgets/ParticleView.h"

#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/widgets/art/Painter.h"

namespace redoubt {

void ParticleView::Draw(Painter& painter) {
    if (const auto* particles = Owner().Get<ParticleSystem>()) painter.Particles(*particles, UnitsPerMetre);
}

} // namespace redoubt
