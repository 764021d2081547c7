#include "battle/hud/GUITowerIndicator.h"

#include <cmath>

#include <cmath>

#include "battle/hud/MapMarks.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Fractions of the screen. A pinned marker keeps clear of the buttons along both edges.
constexpr float kEdge = 0.04f;
constexpr float MinHeightFraction = 0.4f, kMaxHeightFraction = 0.66f;
/// UI units.
constexpr float kButtonColumn = 104;
constexpr float kInViewAlpha = 0.4f;

} // namespace

GUITowerIndicator& GUITowerIndicator::Build(Widget& parent, SpecialTower::SpecialTowerID type) {
    const bool isBomb = type == SpecialTower::SpecialTowerID::Bomb;
    const Tone tone = isBomb ? Tone::Accent : Tone::Money;
    auto& icon = GUIOppBaseTower::Build(parent, isBomb ? "BombIndicator" : "SafeIndicator", 38,
                                        isBomb ? "icon strike Bomb" : "icon strike Safe", tone);
    auto& indicator = icon.Owner().Add<GUITowerIndicator>();
    indicator.IndicatorType = type;
    indicator.Effect = icon;
    indicator.icnFlash = kit::Group(*icon.IconMain, "Flash");
    kit::Picture(*indicator.icnFlash, "Arrow", Anchors::At(spot::kRight, {18, 18}, {20, 0}), "map pointer", tone);
    return indicator;
}

void GUITowerIndicator::LateUpdate() {
    const SpecialTower* target = GameManager::SpecialTowers[static_cast<int>(IndicatorType)].Get();
    if (!target || !target->Owner().IsActive() || !PlayerAssets::Me) return SetShown(*this, false);

    const Camera& camera = *PlayerAssets::Me->FPSCamera;
    const Vec3 seen = camera.WorldToViewport(target->TargetPosition());
    const bool isBehind = seen.z <= 0;
    const bool isPinned = isBehind || seen.x < kEdge || seen.x > 1 - kEdge;
    Vec2 place(seen);
    if (isPinned) {
        const bool isRight = camera.Owner().PointToLocal(target->TargetPosition()).x > 0;
        const float inset = kEdge + kButtonColumn * camera.PixelSize().y / (kUiHeight * camera.PixelSize().x);
        // The two markers keep to their own heights behind the player, so that one never hides the other.
        const float behindHeight = MinHeightFraction + 0.08f * (2 + static_cast<int>(IndicatorType));
        place = {isRight ? 1 - inset : inset,
                 isBehind ? behindHeight : Clamp(seen.y, MinHeightFraction, kMaxHeightFraction)};
        const Vec2 outward = (place - spot::kCenter) * camera.PixelSize();
        SetTurn(*icnFlash, glm::degrees(std::atan2(outward.y, outward.x)));
    }
    Effect->SetPosition(place);
    Effect->ShowEffect(isPinned);
    Effect->IconMain->Alpha = isPinned ? 1 : kInViewAlpha;
    SetShown(*icnFlash, isPinned);
}

} // namespace redoubt
