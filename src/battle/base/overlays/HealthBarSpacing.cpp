/*
 * Once a frame, projects each running defender bar's anchor through the player's camera, hides the
 * bars that are behind it or outside a strike, and stacks the others without overlap. Bars are
 * placed from near to far, and each one placed becomes an obstacle for those after it.
 */
#include "battle/base/overlays/HealthBarSpacing.h"

#include <algorithm>
#include <vector>

#include "battle/base/DefendTower.h"
#include "battle/base/overlays/GUIDefenderHealth.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"

namespace redoubt {
namespace {

/// UI units between two stacked bars.
constexpr float kGap = 2;

struct Placed {
    GUIDefenderHealth* Bar;
    /// Pixels, and the depth in metres.
    Vec3 Point;
};

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
}

} // namespace

void HealthBarSpacing::LateUpdate() {
    std::vector<Placed> shown;
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers) {
        if (!tower || !tower->GuiDefenderHealth || !tower->GuiDefenderHealth->IsRunning()) continue;
        GUIDefenderHealth& bar = *tower->GuiDefenderHealth;
        if (!PlayerAssets::Me || GameManager::GameMode != GameMODE::Strike) {
            bar.Me->Alpha = 0;
            continue;
        }
        const Vec3 point = PlayerAssets::Me->FPSCamera->WorldToScreen(bar.Anchor);
        bar.Me->Alpha = point.z > 0 ? 1 : 0;
        // Nearer bars get the greater depth: 12.4 m gives -12, 30 m gives -30.
        bar.Me->Depth = -RoundToInt(point.z);
        if (point.z > 0) shown.push_back({&bar, point});
    }
    if (shown.empty()) return;

    // The nearest keeps its place; each farther one climbs over those in front of it that it would touch.
    std::ranges::sort(shown, {}, [](const Placed& placed) { return placed.Point.z; });
    // Turns pixels into UI units, in which the bars' size and gap are given.
    const float units = kUiHeight / static_cast<float>(PlayerAssets::Me->FPSCamera->PixelSize().y);
    const Vec2 size = GUIDefenderHealth::kSize;
    std::vector<Rect> taken;
    for (const auto& [bar, point] : shown) {
        const Vec2 foot = Vec2(point) * units;
        Rect box{foot.x - size.x / 2, foot.y, size.x, size.y};
        // A raised box may now touch one it has already passed, so the list is gone through again
        // until nothing moves it. Each move lifts it above the box it touched, so the loop ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : taken) {
                if (!Overlap(box, other)) continue;
                box.Y = other.Y + other.Height + kGap;
                moved = true;
            }
        }
        bar->SetPosition(point, box.Y - foot.y);
        taken.push_back(box);
    }
}

} // namespace redoubt
