#pragma once

#include "platform/render/Stage.h"
#include "platform/render/Texture.h"

namespace redoubt {

/// Films along its object's forward axis, onto the screen or into a texture.
class Camera : public OnStage<Camera> {
public:
    enum class Clearing {
        Sky,
        Color,
        Depth, ///< keeps the picture of the cameras before it and draws in front of it
    };

    /// Pixels from the bottom left, and in z the depth in metres, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same with x and y as fractions of the picture.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// From the near plane.
    Ray ScreenRay(Vec2 point) const;
    Ray ViewportRay(Vec2 point) const;

    /// The size of the target, or else of the window.
    Vec2 PixelSize() const;
    /// World to clip space. The object's scale plays no part.
    Mat4 ViewProjection() const;

    float FieldOfView = 60; ///< vertical
    bool Orthographic = false;
    float OrthographicSize = 5; ///< half the height seen
    float Near = 0.1f;
    float Far = 1500;

    LayerMask Mask = kAllLayers;
    float Depth = 0; ///< cameras draw in rising order
    Clearing Clear = Clearing::Sky;
    Color Background = kBlack; ///< for `Clearing::Color`; `kClear` leaves a target see-through
    TexturePtr Target;         ///< null for the screen. Edges in a target are always smoothed.
    Color Tint = kWhite;       ///< multiplies the whole picture so far, by up to 2
    Ref<Lighting> LitBy;

private:
    /// Half the width and height seen at `depth`.
    Vec2 HalfExtent(float depth) const;
};

} // namespace redoubt
