#pragma once

#include <array>
#include <vector>

#include "platform/widgets/Sprite.h"

namespace redoubt {

/// The crosshair, whose arms open with the gun's spread, and the marks that answer a hit and a kill.
class GUICrossHair : public Component {
public:
    static GUICrossHair& Build(Widget& parent);

    /// Tints the arms, the dot and the hit mark.
    void SetMyColor(Color color);

    /// The arms' distance from the centre in UI units: its limit, what it is now, and what it eases to.
    float MaxReticleDist = 40, ReticleDistance = 0, DesReticleDist = 0;
    float DesMainCrossHairAlpha = 1, MainCrossHairAlpha = 1;
    /// Set one to 1 to flash its mark.
    float HitCrossHairAlpha = 0, KillCrossHairAlpha = 0;

private:
    void Update() override;

    /// Right, left, up, down.
    std::array<Ref<Sprite>, 4> FixedReticles;
    Ref<Sprite> sprCenterReticle;
    Ref<Widget> MainCrosshair, HitCrosshair, KillCrosshair;
};

} // namespace redoubt
