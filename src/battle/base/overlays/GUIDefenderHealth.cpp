#include "battle/base/overlays/GUIDefenderHealth.h"

#include "battle/base/DefendTower.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// Metres above the tower's floor.
constexpr float kHeight = 2.1f;
/// It shrinks between these distances in metres, down to this scale.
constexpr float kNear = 8, kFar = 45, kSmallest = 0.62f;
/// The name fades between these distances: far towers crowd together, and their names would overlap.
constexpr float kNamedWithin = 20, kNamelessBeyond = 24;
/// Per second.
constexpr float kFadeRate = 6, kGlowRate = 0.8f;

} // namespace

GUIDefenderHealth& GUIDefenderHealth::Build(Widget& sheet, DefendTower& tower) {
    Widget& box = kit::Group(sheet, "Defender Health", Anchors::At(spot::kBottom, {124, 34}));
    box.Pivot = spot::kBottom;
    SetShown(box, false);
    auto& bar = box.Owner().Add<GUIDefenderHealth>();
    bar.Me = box;
    bar.tower_ = tower;
    bar.icnRank = kit::Picture(box, "icnRank", Anchors::At(spot::kBottomLeft, Vec2(26)), "rank 0");
    bar.lblName =
        kit::Outlined(kit::Text(box, "lblName", Anchors::Fill(28, 12, 0, 0), {Type::Tag, Align::Left, Tone::Text}));

    const Anchors track = Anchors::At(spot::kBottomRight, {96, 10});
    bar.prgHealthGlow = kit::Bar(box, "prgHealthGlow", track, Tone::Text);
    bar.prgHealth = kit::Bar(box, "prgHealth", track, Tone::Enemy);
    bar.prgHealth->SpriteName = "";
    bar.icnBlind = kit::Picture(box, "icnBlind", Anchors::Around(spot::kTop, Vec2(30), {0, 16}), "icon:visibility_off",
                                Tone::Gold);
    return bar;
}

void GUIDefenderHealth::SetHealth(float healthFrac) {
    prgHealth->SetValue(healthFrac);
    prgHealthGlow->SetValue(std::max(prgHealthGlow->Value(), healthFrac));
}

void GUIDefenderHealth::OnEnable() {
    Me->Alpha = 0;
}

void GUIDefenderHealth::LateUpdate() {
    prgHealthGlow->SetValue(MoveTowards(prgHealthGlow->Value(), prgHealth->Value(), kGlowRate * Time().Delta));
    if (!PlayerAssets::Me || GameManager::GameMode != GameMODE::Strike) {
        Me->Alpha = 0;
        return;
    }
    const Camera& camera = *PlayerAssets::Me->FPSCamera;
    const Vec3 point = camera.WorldToViewport(tower_->Owner().Position() + kUp * kHeight);
    Me->Edges.SetRelative(Vec2(point));
    Me->Depth = -RoundToInt(point.z);
    SetScale(*Me, Lerp(1, kSmallest, InverseLerp(kNear, kFar, point.z)));
    lblName->Alpha = 1 - InverseLerp(kNamedWithin, kNamelessBeyond, point.z);
    const float shown = IsInSight(camera.Owner().Position()) ? 1 : 0;
    Me->Alpha = point.z > 0 ? MoveTowards(Me->Alpha, shown, kFadeRate * Time().Delta) : 0;
}

bool GUIDefenderHealth::IsInSight(Vec3 eye) const {
    const Vec3 way = tower_->TargetPosition() - eye;
    return !System<Physics>().Raycast(eye, way, glm::length(way), GameManager::Me->LayerLOS);
}

} // namespace redoubt
