#pragma once

#include <array>

#include "platform/render/Stage.h"
#include "platform/render/effects/EffectSprite.h"

namespace redoubt {

/// A see-through quad in the world.
struct EffectQuad {
    /// Bottom left, top left, top right, bottom right of the sprite.
    static std::array<Vec3, 4> CornersAround(Vec3 center, Vec3 halfRight, Vec3 halfUp) {
        return {center - halfRight - halfUp, center - halfRight + halfUp, center + halfRight + halfUp,
                center + halfRight - halfUp};
    }

    std::array<Vec3, 4> Corners;
    EffectSprite Sprite = EffectSprite::Soft;
    Color Tint = kWhite;
    bool Additive = false;
    bool OnSurface = false; ///< drawn before all that floats
};

/// What an effect needs to know of the camera that is drawing it.
struct EffectView {
    Vec3 Eye;
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;
    Color Daylight;   ///< what smoke and dust are multiplied by
    bool RealShadows; ///< moving figures cast shadows of their own
};

/// Something made of quads afresh for every camera, on its object's layer.
class Effect : public OnStage<Effect> {
public:
    virtual void AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const = 0;
};

/// One sprite in the world: a decal, a muzzle flash, a glow. It lies in its object's x-y plane, takes its object's
/// scale, and shows from both sides.
class SpriteQuad : public Effect {
public:
    enum class Facing {
        Object,
        Camera,
        Surface, ///< a decal: point the object's forward axis out of the surface
    };

    void AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const override;

    EffectSprite Sprite = EffectSprite::Soft;
    Vec2 Size{1};
    Color Tint = kWhite;
    bool Additive = false;
    Facing Faces = Facing::Object;
};

/// A band between two world points that turns to the camera: a tracer, a laser, a link.
class LineRenderer : public Effect {
public:
    void AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const override;

    Vec3 From{0};
    Vec3 To{0};
    float Width = 0.03f;
    Color Tint = kWhite;
    bool Additive = true;
    EffectSprite Sprite = EffectSprite::Beam; ///< `Tracer` fades toward `From`; `Square` is a hard line
};

/// A soft dark patch at its object's feet. It is fainter where the figure also casts a real shadow.
class BlobShadow : public Effect {
public:
    explicit BlobShadow(float radius = 0.55f) : Radius(radius) {}

    void AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const override;

    float Radius;
    Ref<Object> Follows; ///< optional: the patch lies below this part, such as the hips of a rag doll
};

/// The corners of a band that faces `eye`; the sprite's top is at `to`.
std::array<Vec3, 4> BandCorners(Vec3 from, Vec3 to, float width, Vec3 eye);

} // namespace redoubt
