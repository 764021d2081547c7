/*
 * Turns each kind of effect into one quad per call, appended to the caller's list. Sprites and
 * bands can turn to the camera through the EffectView, while blob shadows lie flat on the ground.
 */
#include "platform/render/effects/Effect.h"

namespace redoubt {
namespace {

/// Enough to clear a wall, and the patches on the ground.
constexpr float kDecalLift = 0.012f;
constexpr float kGroundLift = 0.035f;
constexpr Color kBlobColor{0.05f, 0.05f, 0.12f, 0.5f};
constexpr float kBlobAlphaUnderRealShadow = 0.22f;

} // namespace

void SpriteQuad::AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const {
    const Vec2 half = Size * Vec2(Owner().Scale()) / 2.0f;
    Vec3 center = Owner().Position();
    // The lift grows with the upward part of the normal: 0.012 on a wall, 0.035 on level ground,
    // 0.0235 halfway.
    if (Faces == Facing::Surface) center += Owner().Forward() * Lerp(kDecalLift, kGroundLift, Owner().Forward().y);
    const Vec3 right = Faces == Facing::Camera ? view.Right : Owner().Right();
    const Vec3 up = Faces == Facing::Camera ? view.Up : Owner().Up();
    quads.push_back({EffectQuad::CornersAround(center, right * half.x, up * half.y), Sprite, Tint, Additive,
                     Faces == Facing::Surface});
}

void LineRenderer::AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const {
    quads.push_back({BandCorners(From, To, Width, view.Eye), Sprite, Tint, Additive});
}

void BlobShadow::AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const {
    Vec3 center = Follows ? Follows->Position() : Owner().Position();
    // The followed part gives only x and z; the height stays at the owner's feet, however high the
    // hips are.
    center.y = Owner().Position().y + kGroundLift;
    const Color color = view.RealShadows ? kBlobColor.WithAlpha(kBlobAlphaUnderRealShadow) : kBlobColor;
    quads.push_back({EffectQuad::CornersAround(center, kRight * Radius, kForward * Radius), EffectSprite::Blob, color,
                     false, true});
}

std::array<Vec3, 4> BandCorners(Vec3 from, Vec3 to, float width, Vec3 eye) {
    // At right angles to both the band and the line of sight, so the band shows its full width to
    // the eye.
    const Vec3 side = Normalized(glm::cross(Normalized(to - from), from - eye)) * (width / 2);
    return EffectQuad::CornersAround((from + to) / 2.0f, side, (to - from) / 2.0f);
}

} // namespace redoubt
