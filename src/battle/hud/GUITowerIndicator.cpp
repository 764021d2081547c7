#include "battle/hud/GUITowerIndicator.h"

#include <cmath>

#include "battle/hud/MapMarks.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// Fractions of the screen.
constexpr float kEdge = 0.04f;
constexpr float kInViewAlpha = 0.4f;
/// UI units.
constexpr float kMarkerSize = 38;

} // namespace

GUITowerIndicator& GUITowerIndicator::Build(Widget& parent, SpecialTower::SpecialTowerID type,
                                            const GUITowerIndicator* clearOf) {
    const bool isBomb = type == SpecialTower::SpecialTowerID::Bomb;
    const Tone tone = isBomb ? Tone::Accent : Tone::Money;
    auto& icon = GUIOppBaseTower::Build(parent, isBomb ? "BombIndicator" : "SafeIndicator", kMarkerSize,
                                        isBomb ? "icon strike Bomb" : "icon strike Safe", tone);
    auto& indicator = icon.Owner().Add<GUITowerIndicator>();
    indicator.IndicatorType = type;
    indicator.Effect = icon;
    indicator.clearOf_ = clearOf;
    indicator.icnFlash = kit::Group(*icon.IconMain, "Flash");
    kit::Picture(*indicator.icnFlash, "Arrow", Anchors::At(spot::kRight, {18, 18}, {20, 0}), "map pointer", tone);
    return indicator;
}

void GUITowerIndicator::LateUpdate() {
    const SpecialTower* target = GameManager::SpecialTowers[static_cast<int>(IndicatorType)].Get();
    if (!target || !target->Owner().IsActive() || !PlayerAssets::Me) return SetShown(*this, false);

    const Camera& camera = *PlayerAssets::Me->FPSCamera;
    const Vec3 seen = camera.WorldToViewport(target->TargetPosition());
    // Behind the camera the projection comes out mirrored.
    const bool isBehind = seen.z < 0;
    Vec2 place = isBehind ? -Vec2(seen) : Vec2(seen);
    bool isPinned = true;
    if (place.x < kEdge) {
        place.x = kEdge;
    } else if (place.x > 1 - kEdge) {
        place.x = 1 - kEdge;
    } else if (isBehind) {
        return;
    } else {
        isPinned = false;
    }
    if (isPinned && isBehind) place.y = std::max(place.y, MinHeightFraction);
    // Something almost straight beside the player projects far above or below the screen.
    if (isPinned) place.y = Clamp(place.y, kEdge, 1 - kEdge);
    // Both objects behind the player and to one side would put one marker exactly over the other.
    const Vec2 units = kUiHeight * Vec2(camera.PixelSize().x / camera.PixelSize().y, 1);
    if (isPinned && clearOf_ && clearOf_->IsRunning() && clearOf_->isPinned_ &&
        glm::all(glm::lessThan(glm::abs(place - clearOf_->place_) * units, Vec2(kMarkerSize)))) {
        const float step = kMarkerSize / units.y;
        // At the top of the screen it steps down instead, so as not to leave it.
        place.y = clearOf_->place_.y + step > 1 - kEdge ? clearOf_->place_.y - step : clearOf_->place_.y + step;
    }
    place_ = place;
    isPinned_ = isPinned;

    Effect->IconMain->Alpha = isPinned ? 1 : kInViewAlpha;
    Effect->ShowEffect(isPinned);
    Effect->SetPosition(place);
    SetShown(*icnFlash, isPinned);
    const Vec2 outward = (place - spot::kCenter) * camera.PixelSize();
    if (isPinned) SetTurn(*icnFlash, glm::degrees(std::atan2(outward.y, outward.x)));
}

} // namespace redoubt
