/*
 * Builds and animates a marker that starts afresh when its object is switched on and switches
 * itself off after Duration. OnEnable notes the time, and Update works out the whole look from the
 * age since then, so nothing builds up from frame to frame.
 */
#include "battle/bots/cover/TeamMoveEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/effects/Effect.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

const Color kAllyColor = Color::Hex(0x3FB8F5);
constexpr float kRingSize = 3, kBeaconHeight = 3.5f, kBeaconWidth = 0.3f;
constexpr float kPulseSeconds = 0.8f, kFadeSeconds = 0.4f;

} // namespace

void TeamMoveEffect::Hide() {
    Owner().SetActive(false);
}

void TeamMoveEffect::OnEnable() {
    shownAt_ = Time().Now;
    // A Hide left over from an earlier showing would cut this one short.
    CancelCalls();
    CallAfter(Duration, [this] { Hide(); });
    // Replaces the faded look of the last showing at once.
    Update();
}

void TeamMoveEffect::Update() {
    const float age = Time().Now - shownAt_;
    // Full until the last 0.4 s. With a Duration of 2.5, an age of 2.3 gives 0.2 / 0.4 = 0.5.
    const float strength = Clamp01((Duration - age) / kFadeSeconds);
    // At an age of 1 s, 1 / 0.8 = 1.25 repeats to 0.25: the ring has 0.4 of its size and 94% of
    // the strength. It fades out as it reaches full size, which hides the jump back.
    const float pulse = Repeat(age / kPulseSeconds, 1);
    Ring->SetLocalScale(Vec3(Lerp(0.2f, 1, pulse)));
    Ring->Get<SpriteQuad>()->Tint = kAllyColor.WithAlpha(strength * (1 - pulse * pulse));

    LineRenderer& beacon = *Owner().Get<LineRenderer>();
    beacon.From = Owner().Position() + kUp * kBeaconHeight;
    beacon.To = Owner().Position();
    beacon.Tint = kAllyColor.WithAlpha(strength);
}

TeamMoveEffect& BuildTeamMoveEffect(Object& parent) {
    Object& object = parent.AddChild("TeamMove");
    // Comes before the components are added, so that the sound does not play while the marker is
    // being built.
    object.SetActive(false);
    object.Add<AudioSource>(AudioClip{"team_move"}).PlayOnEnable = true;
    auto& beacon = object.Add<LineRenderer>();
    beacon.Sprite = EffectSprite::Tracer;
    beacon.Width = kBeaconWidth;
    beacon.Additive = false;

    auto& ring = object.AddChild("Ring").Add<SpriteQuad>();
    ring.Owner().SetLocalRotation(LookRotation(kUp, kForward));
    ring.Sprite = EffectSprite::Ring;
    ring.Size = Vec2(kRingSize);
    ring.Faces = SpriteQuad::Facing::Surface;

    auto& effect = object.Add<TeamMoveEffect>();
    effect.Ring = ring.Owner();
    return effect;
}

} // namespace redoubt
