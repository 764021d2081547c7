/*
 * Shows the player where hits come from and how badly hurt they are. Hit takes an idle mark from a
 * fixed pool, and the mark turns its arrow toward the source, fades and hides itself, which
 * returns it to the pool. In LateUpdate the manager blends the blood of the marks into one rim. A
 * second rim pulses with the player's health when that is low.
 */
#include "battle/hud/GUIHitmanager.h"

#include <algorithm>
#include <cmath>

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/widgets/art/Painter.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// The size of the pool. A hit that finds all five in use shows no mark and makes no sound.
constexpr int kMarkCount = 5;
constexpr float kPainChance = 0.1f;
constexpr float kBadlyHurt = 0.25f;
/// An arrow fades within this squared distance of the screen's centre, in screen widths.
constexpr float kInPlainSight = 0.02f;

// By the seconds since the hit; at 1.1 the mark is gone.
const Curve kMarkFade{{0, 1}, {0.35f, 0.8f}, {1.1f, 0}};
const Motion kHeartbeat{Swing(0.7f, 1), 1.3f, 1.1f};

/// How much of the full rim one fresh mark adds.
constexpr float kBloodOfMark = 0.22f;
const RadialStop kRimStops[] = {
    {0.59f, {0.77f, 0.09f, 0.05f, 0}}, {1.01f, {0.69f, 0.07f, 0.04f, 0.55f}}, {1.42f, {0.43f, 0.02f, 0.02f, 1}}};

/// Red that deepens toward the corners of the screen.
class BloodRim final : public Widget {
    void Draw(Painter& painter) override { painter.RadialGradient(kRimStops); }
};

} // namespace

GUIHitEffect& GUIHitEffect::Build(Widget& parent) {
    Widget& blood = kit::Group(parent, "HitEffect");
    auto& mark = blood.Owner().Add<GUIHitEffect>();
    mark.texBlood = blood;
    mark.sprHit = kit::Group(blood, "Hit", Anchors::At(spot::kCenter, {340, 340}));
    kit::Picture(*mark.sprHit, "Arrow", Anchors::At(spot::kTop, {150, 50}), "hit arrow");
    SetShown(mark, false);
    return mark;
}

void GUIHitEffect::Hit(Vec3 hitSourcePos) {
    HitSourcePos = hitSourcePos;
    BeginTime = Time().Now;
    // Update sets this only while the source is ahead, so a reused mark would otherwise keep the
    // faded arrow of its last hit.
    sprHit->Alpha = 1;
}

// A hidden mark keeps its last alpha, so it is counted as zero outright.
float GUIHitEffect::Blood() const {
    return Owner().IsActiveSelf() ? kBloodOfMark * texBlood->Alpha : 0;
}

void GUIHitEffect::Update() {
    const Camera& camera = *PlayerAssets::Me->FPSCamera;
    const Vec3 onScreen = camera.WorldToScreen(HitSourcePos);
    const Vec2 screen = camera.PixelSize();
    const Vec2 offset = Vec2(onScreen) - screen / 2.0f;
    const bool isAhead = onScreen.z >= 0;
    // The arrow is drawn at the top of its group, hence the quarter turn: an offset of (0, 100)
    // gives 90 - 90, no turn at all. Behind the camera the projection is mirrored, so the arrow is
    // turned half round.
    SetTurn(*sprHit, (isAhead ? -90 : 90) + glm::degrees(std::atan2(offset.y, offset.x)));
    // On a screen 1000 wide the limit is 20000, a radius of about 141. A source 100 from the
    // centre gives 10000 / 20000, so half opacity.
    if (isAhead) sprHit->Alpha = Fraction(glm::dot(offset, offset), kInPlainSight * screen.x * screen.x);

    texBlood->Alpha = kMarkFade.Evaluate(Time().Now - BeginTime);
    if (texBlood->Alpha <= 0.01f) SetShown(*this, false);
}

GUIBloodMain& GUIBloodMain::Build(Widget& parent) {
    Widget& rim = kit::Add<BloodRim>(parent, "BloodMain");
    auto& blood = rim.Owner().Add<GUIBloodMain>();
    blood.texMain = rim;
    SetShown(blood, false);
    return blood;
}

void GUIBloodMain::Update() {
    // The less health is left, the stronger the pulse: at 0.2 the heartbeat is scaled by 0.8.
    texMain->Alpha = Clamp01((1 - healthFraction) * kHeartbeat.At(Time().Now));
}

GUIHitmanager& GUIHitmanager::Build(Widget& parent) {
    Widget& box = kit::Group(parent, "Hitmanager");
    auto& manager = box.Owner().Add<GUIHitmanager>();
    manager.aSource = box.Owner().Add<AudioSource>(AudioClip{"pain"});
    manager.BloodMain = GUIBloodMain::Build(box);
    manager.hitRim_ = kit::Add<BloodRim>(box, "HitRim");
    SetShown(*manager.hitRim_, false);
    for (int i = 0; i < kMarkCount; ++i) manager.HitEffects.emplace_back(GUIHitEffect::Build(box));
    return manager;
}

void GUIHitmanager::Hit(Vec3 hitSourcePos) {
    const auto free = std::ranges::find_if(HitEffects, [](const auto& mark) { return !mark->Owner().IsActiveSelf(); });
    if (free == HitEffects.end()) return;
    SetShown(**free, true);
    (*free)->Hit(hitSourcePos);
    // About one hit in ten cries out, and never over a cry that is still playing.
    if (!aSource->IsPlaying() && Rng().Chance(kPainChance)) aSource->Play();
}

void GUIHitmanager::OnEnable() {
    // Marks cut off when this was disabled would otherwise show up again with an old hit.
    for (const auto& mark : HitEffects) SetShown(*mark, false);
}

void GUIHitmanager::Update() {
    if (!PlayerAssets::Me) return;
    const FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
    BloodMain->healthFraction = Fraction(player.HitPoints, player.MaxHitPoints);
    // Strictly below a quarter: 25 of 100 shows nothing, 24 does.
    SetShown(*BloodMain, BloodMain->healthFraction < kBadlyHurt);
}

void GUIHitmanager::LateUpdate() {
    float clear = 1;
    // Multiplies what each mark leaves clear, so that the rim deepens with more hits but cannot
    // exceed full: one fresh mark gives 0.22, two give 0.39 and five give 0.71.
    for (const auto& mark : HitEffects) clear *= 1 - mark->Blood();
    hitRim_->Alpha = 1 - clear;
    SetShown(*hitRim_, clear < 1);
}

} // namespace redoubt
