/*
 * Converts layout positions by the level's own rectangle and heights, and swaps the decoration as
 * its object goes on and off.
 */
#include "battle/level/LevelManager.h"

#include "battle/level/LayoutGrid.h"
#include "battle/level/LineOfSight.h"
#include "battle/player/motion/Ironsights.h"
#include "game/GameManager.h"
#include "platform/scene/Object.h"

namespace redoubt {

Vec3 LevelManager::GridToWorld(GridPosition grid) const {
    return LayoutGrid{LOSPlane->RealRect, MinMaxY}.ToWorld(grid);
}

GridPosition LevelManager::WorldToGrid(Vec3 point) const {
    return LayoutGrid{LOSPlane->RealRect, MinMaxY}.ToGrid(point);
}

// The parent and its points must be in place before this runs. Three points make four entries,
// with the first usable one at index 1.
void LevelManager::OnCreate() {
    Me = this;
    BonusPoints = {BonusPointsParent};
    for (Object* point : BonusPointsParent->Children()) BonusPoints.emplace_back(point);
}

void LevelManager::OnEnable() {
    ShowDecoration(true);
}

void LevelManager::OnDisable() {
    ShowDecoration(false);
    // The strike's field of view is handed over as home is left; either object may be absent.
    if (GameManager::Me && GameManager::Me->IronsightsComponent)
        GameManager::Me->IronsightsComponent->defaultFov = AttackCamFOV;
}

void LevelManager::ShowDecoration(bool atHome) {
    for (const Ref<Object>& object : AttackTimeOnlyObjects)
        if (object) object->SetActive(!atHome);
    for (const Ref<Object>& object : BuildtTimeOnlyObjects)
        if (object) object->SetActive(atHome);
}

} // namespace redoubt
