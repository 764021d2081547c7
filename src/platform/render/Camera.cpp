/*
 * Converts points between world, viewport and pixels, and builds view rays and the clip matrix.
 * The pixel forms scale by PixelSize and leave the rest to the viewport forms. HalfExtent gives
 * both the conversions and the matrix their field of view, so a change there keeps picking and
 * picture in step.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Screen.h"

namespace redoubt {

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // In perspective the extent at depth 0 is zero, so the centre is returned instead of a
    // division by it.
    if (local.z == 0 && !Orthographic) return {0.5f, 0.5f, 0};
    // With a 90 degree field of view, a point 10 ahead and 5 up has y = 5 / 10 * 0.5 + 0.5 = 0.75.
    return {Vec2(local) / HalfExtent(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(point / PixelSize());
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 local = Orthographic ? kForward : glm::normalize(Vec3((point * 2.0f - 1.0f) * HalfExtent(1), 1));
    return {ViewportToWorld({point, Near}), Owner().Rotation() * local};
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Width(), Target->Height()) : Vec2(System<Screen>().Size());
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent(Near);
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
    // Applied to a point from right to left: moved by the position, turned, then projected.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec2 Camera::HalfExtent(float depth) const {
    // The clamp keeps the slope above zero and finite.
    const float slope = std::tan(glm::radians(Clamp(FieldOfView, 1.0f, 179.0f)) / 2);
    const Vec2 size = PixelSize();
    return Vec2(size.x / size.y, 1) * (Orthographic ? OrthographicSize : slope * depth);
}

} // namespace redoubt
