/*
 * Eases the crosshair toward targets that other code sets in the public fields. Each frame, Update
 * moves the opacities and the arms' distance part of the way and then writes them to the sprites.
 * The hit and kill marks fade toward nothing by themselves, so setting their alpha once is enough.
 */
#include "battle/hud/GUICrossHair.h"

#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kRestDistance = 14;
// Shares of the remaining way, per second.
constexpr float kFadeRate = 7.5f, kKillFadeRate = 5, kSpreadRate = 3;
constexpr Vec2 kArmDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

Sprite& Centred(Widget& parent, std::string name, float size, std::string_view sprite, Tone tone = Tone::Natural) {
    return kit::Picture(parent, std::move(name), Anchors::At(spot::kCenter, Vec2(size)), sprite, tone);
}

} // namespace

GUICrossHair& GUICrossHair::Build(Widget& parent) {
    Widget& box = kit::Group(parent, "CrossHair");
    auto& cross = box.Owner().Add<GUICrossHair>();
    // Holds the arms and the dot only. The hit and kill marks are its siblings, so they still show
    // when the crosshair has faded out.
    cross.MainCrosshair = kit::Group(box, "MainCrosshair");
    for (int i = 0; i < 4; ++i) {
        cross.FixedReticles[i] = Centred(*cross.MainCrosshair, "Arm", 14, "reticle arm");
        // The arm's picture serves the horizontal pair as it is and is turned a quarter for the
        // vertical pair.
        SetTurn(*cross.FixedReticles[i], kArmDirections[i].x == 0 ? 90 : 0);
    }
    cross.sprCenterReticle = Centred(*cross.MainCrosshair, "Dot", 6, "reticle dot");
    cross.HitCrosshair = Centred(box, "HitCrosshair", 44, "reticle hit");
    cross.KillCrosshair = Centred(box, "KillCrosshair", 68, "reticle hit", Tone::Enemy);
    cross.HitCrosshair->Alpha = cross.KillCrosshair->Alpha = 0;
    return cross;
}

void GUICrossHair::SetMyColor(Color color) {
    for (const auto& arm : FixedReticles) arm->Tint = color;
    sprCenterReticle->Tint = HitCrosshair->Tint = color;
}

void GUICrossHair::Update() {
    // Zero counts as unset and becomes the resting distance, so the arms cannot be closed by
    // asking for 0.
    if (DesReticleDist < 0.001f) DesReticleDist = kRestDistance;

    const float dt = Time().Delta;
    MainCrossHairAlpha = Lerp(MainCrossHairAlpha, DesMainCrossHairAlpha, dt * kFadeRate);
    HitCrossHairAlpha = Lerp(HitCrossHairAlpha, 0, dt * kFadeRate);
    KillCrossHairAlpha = Lerp(KillCrossHairAlpha, 0, dt * kKillFadeRate);
    // From 14 toward 40, a frame of 0.02 seconds covers 6 percent of the way and gives 15.56.
    ReticleDistance = Clamp(Lerp(ReticleDistance, DesReticleDist, dt * kSpreadRate), 0.0f, MaxReticleDist);

    for (int i = 0; i < 4; ++i) SetShift(*FixedReticles[i], kArmDirections[i] * ReticleDistance);
    MainCrosshair->Alpha = MainCrossHairAlpha;
    HitCrosshair->Alpha = HitCrossHairAlpha;
    KillCrosshair->Alpha = KillCrossHairAlpha;
}

} // namespace redoubt
