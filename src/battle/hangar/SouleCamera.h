#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/Object.h"

namespace redoubt {

class Camera;

/// Circles the table in the headquarters, and looks at the vault in the income building's section.
class SouleCamera : public Component {
public:
    /// In UI units: the panels at the right of the headquarters. The table is centred in what they leave free.
    static constexpr float kPanelWidth = 320;

    /// On a child, which is shifted sideways to make room for those panels.
    Ref<Camera> Lens;
    Ref<Object> TableTarget, ATMTransform;

    /// Radians about the table.
    float TableCamAngle = 0;
    /// Above the target, at the distance CamDist: it sets the pitch, and the camera stays CamDist away.
    float TableCamHeight = 10, TableCamMinHeight = 10, TableCamMaxHeight = 20;
    float CamDist = 10;

    /// Glides to the section's pose instead of cutting to it.
    void ChangeState() { _Timer = Time().Now; }

private:
    void LateUpdate() override;
    void Circle();
    void Approach(Vec3 position, Quat rotation, float lensShift, float weight);

    /// How far the camera closes in each frame, by the seconds since ChangeState: on the table, and on the vault.
    Curve Curve1{{0, 0}, {0.9f, 0.14f}, {1.3f, 1}}, Curve2 = Curve1;
    float _Timer = -10;
};

} // namespace redoubt
