/*
 * Moves the level's camera outside a strike and answers what lies under a screen point. Each frame
 * `Update` picks `Orbit` or `Pan` by the current section; each works out a goal pose, and
 * `GlideTo` takes the camera part of the way there. `ChangeState` restarts the time that the glide
 * curves are read at, so it belongs with every change of section. `OnCreate` needs the camera, the
 * target and the start mark to be set already.
 */
#include "battle/level/BuildTimeCamera.h"

#include "battle/base/BaseObject.h"
#include "game/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

/// Radians a second.
constexpr float kDrift = 0.002f;
constexpr float kPickRange = 200, kStepInside = 0.05f;
/// The curves are tuned for this many frames a second.
constexpr float kCurveRate = 60;

} // namespace

void BuildTimeCamera::OnCreate() {
    const Vec3 start = PromoTransform->Position() - PromoTarget->Position();
    PromoCamInitDist = PromoCamDist = glm::length(start);
    PromoAngle = std::atan2(start.x, start.z);
    PromoHeight = Clamp(start.y, PromoMinHeight, PromoMaxHeight);
    Me->FieldOfView = PromoFOV;
    Owner().SetPose(HomePosition(), LookRotation(PromoTarget->Position() - HomePosition()));
}

void BuildTimeCamera::ChangeState() {
    _Timer = Time().Now;
}

void BuildTimeCamera::Update() {
    PromoHeight = Clamp(PromoHeight, PromoMinHeight, PromoMaxHeight);
    if (GUIManager::IsIn(SECTION::Home)) Orbit();
    if (GUIManager::IsIn(SECTION::EditLayout)) Pan();
}

// The radius, angle and height only give a direction, whose length is then set to `PromoCamDist`.
// With a radius of 38.18 and a height of 19 the vector is 42.65 long, so it shrinks by 0.895 and
// the camera stands about 17 above the target.
Vec3 BuildTimeCamera::HomePosition() const {
    const Vec3 orbit{PromoCamInitDist * std::sin(PromoAngle), PromoHeight, PromoCamInitDist * std::cos(PromoAngle)};
    return PromoTarget->Position() + Normalized(orbit) * PromoCamDist;
}

void BuildTimeCamera::Orbit() {
    Me->FieldOfView = Lerp(Me->FieldOfView, PromoFOV, Time().Delta);
    // At this rate a full circle takes about 3142 seconds, or 52 minutes.
    PromoAngle += kDrift * Time().Delta;
    const Vec3 goal = HomePosition();
    GlideTo(goal, LookRotation(PromoTarget->Position() - goal), Curve1);
}

void BuildTimeCamera::Pan() {
    Me->FieldOfView = Lerp(Me->FieldOfView, EditLayFOV, 10 * Time().Delta);
    const Vec2 step = AllowedPan() * EditLaySensitivity;
    // Cleared even if the bounds refused it, so that no pan is applied twice or saved up.
    EditLayDelta = Vec2(0);
    // It keeps its height, so that the ground does not come nearer on one side of the level.
    Object& rig = *EditLayTransform;
    // The rig moves against the pan. It must stay tilted, since a level rig's up vector has no
    // flat part to normalise.
    rig.SetPosition(rig.Position() - rig.Right() * step.x - Normalized(Flat(rig.Up())) * step.y);
    GlideTo(rig.Position(), rig.Rotation(), Curve2);
}

Vec2 BuildTimeCamera::AllowedPan() const {
    const auto seen = [this](const Ref<Object>& marker) { return Me->WorldToViewport(marker->Position()); };
    const Vec3 left = seen(LeftBound), right = seen(RightBound), top = seen(TopBound), bottom = seen(BottomBound);
    Vec2 pan = EditLayDelta;
    // A positive x moves the rig left, so the left marker decides. It counts as seen when it lies
    // ahead of the camera and inside the left edge of the view.
    if (pan.x > 0 ? left.z > 0 && left.x > 0 : right.z > 0 && right.x < 1) pan.x = 0;
    if (pan.y > 0 ? bottom.z > 0 && bottom.y > 0 : top.z > 0 && top.y < 1) pan.y = 0;
    return pan;
}

void BuildTimeCamera::GlideTo(Vec3 position, Quat rotation, const Curve& curve) {
    // Makes the glide independent of the frame rate. With a curve value of 0.09, one frame of 1/30
    // s covers 1 - 0.91² = 0.172, the same as two of 1/60 s. The curve must not exceed 1, or the
    // power has a negative base.
    const float share = 1 - std::pow(1 - curve.Evaluate(Time().Now - _Timer), Time().Delta * kCurveRate);
    Owner().SetPose(Lerp(Owner().Position(), position, share), Lerp(Owner().Rotation(), rotation, share));
}

std::optional<Vec3> BuildTimeCamera::GroundAt(Vec2 screenPos) const {
    const Physics& physics = System<Physics>();
    const LayerMask mask = GameManager::Me->LayerWorldCollision;
    const Ray ray = Me->ScreenRay(screenPos);
    // The invisible fence round the level is no place to stand, so the ray goes on from just inside it.
    for (Vec3 from = ray.Origin;;) {
        const auto hit = physics.Raycast(from, ray.Direction, kPickRange, mask);
        if (!hit) return std::nullopt;
        if (hit->Target().Name() != "Bounds") return hit->Point;
        from = hit->Point + ray.Direction * kStepInside;
    }
}

std::optional<Vec3> BuildTimeCamera::GroundInTheMiddle() const {
    return GroundAt(Me->PixelSize() / 2.0f);
}

// Scenery at the same distance counts as hiding the point, so ask about a spot above a surface,
// not on it.
bool BuildTimeCamera::Sees(Vec3 point) const {
    const Vec3 eye = Owner().Position();
    const std::optional<Vec3> scenery = GroundAt(Vec2(Me->WorldToScreen(point)));
    return !scenery || SquaredDistance(eye, *scenery) > SquaredDistance(eye, point);
}

BaseObject* BuildTimeCamera::ObjectAt(Vec2 screenPos) const {
    const LayerMask mask = GameManager::Me->LayerDefendTeamBuildTime;
    const auto hit = System<Physics>().Raycast(Me->ScreenRay(screenPos), kPickRange, mask);
    return hit ? hit->Target().Get<BaseObject>() : nullptr;
}

} // namespace redoubt
