#pragma once

#include <optional>

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Camera;
class BaseObject;

/// The level's camera: it circles the base on the home screen, and looks down on it while the layout is edited.
class BuildTimeCamera final : public Component {
public:
    /// The share of the way to the home pose, and to the editing pose, that is covered in a sixtieth of a second,
    /// over the time since the section changed.
    Curve Curve1, Curve2;

    float PromoFOV = 50;
    Ref<Object> PromoTarget;
    /// Its place sets the orbit's radius, angle and height.
    Ref<Object> PromoTransform;
    /// Radians.
    float PromoAngle = 0;
    float PromoHeight = 0, PromoMinHeight = 10, PromoMaxHeight = 20;

    float EditLayFOV = 50;
    /// The pose that a pan moves and the camera follows.
    Ref<Object> EditLayTransform;
    /// Metres for each unit of `EditLayDelta`.
    Vec2 EditLaySensitivity{1};
    /// A pan stops toward a side whose marker is already on screen.
    Ref<Object> LeftBound, RightBound, TopBound, BottomBound;
    /// This frame's pan; it is used up each frame.
    Vec2 EditLayDelta{0};

    Ref<Camera> Me;

    /// Starts the glide to the current section's pose afresh.
    void ChangeState();

    /// The scenery under a screen point, and under the middle of the screen.
    std::optional<Vec3> GroundAt(Vec2 screenPos) const;
    std::optional<Vec3> GroundInTheMiddle() const;
    /// No scenery stands before that point of the world.
    bool Sees(Vec3 point) const;
    /// The tower, bomb case or safe under a screen point, or null.
    BaseObject* ObjectAt(Vec2 screenPos) const;

    void OnCreate() override;
    void Update() override;

private:
    void Orbit();
    void Pan();
    Vec2 AllowedPan() const;
    Vec3 HomePosition() const;
    void GlideTo(Vec3 position, Quat rotation, const Curve& curve);

    /// The orbit's radius, and the camera's distance from the target.
    float PromoCamInitDist = 0, PromoCamDist = 0;
    float _Timer = 0;
};

} // namespace redoubt
