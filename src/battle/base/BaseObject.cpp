/*
 * Holds what the towers, the bomb case and the safe share: their place on the grid, their
 * selection, and the distance and footing checks for placement rules. Selecting notes the position
 * in LastState, and deselecting leaves the outcome of the move to the subclass in OnDeselected.
 * The free functions at the end run over all these objects at once.
 */
#include "battle/base/BaseObject.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/level/LevelManager.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Metres that the floor may lie below it.
constexpr float kGroundReach = 1;
/// The grid's rounding may leave it a hair under the floor, so the search starts this far up.
constexpr float kGroundLift = 0.02f;

} // namespace

Vec3 BaseObject::TargetPosition() const {
    return Owner().Position() + Offset;
}

void BaseObject::GridToPosition(GridPosition gridPosition) {
    if (LevelManager::Me) Owner().SetPosition(LevelManager::Me->GridToWorld(gridPosition));
}

GridPosition BaseObject::PositionToGrid() const {
    return LevelManager::Me ? LevelManager::Me->WorldToGrid(Owner().Position()) : GridPosition{};
}

void BaseObject::SetSelected(bool selected) {
    _IsSelected = selected;
    if (!selected) {
        // Cleared first, so that OnDeselected finds the object at rest.
        IsMoving = false;
        OnDeselected();
        return;
    }
    if (auto* audioSource = Owner().Get<AudioSource>()) audioSource->Play();
    // Replaces the whole state, so InsideInventory falls back to false. Code that takes the object
    // out of the inventory has to set it after this line.
    LastState = {.Position = Owner().Position()};
    OnSelected();
}

GameClient& BaseObject::RecordFor(GameMODE gameMode) {
    return gameMode == GameMODE::Build ? GameManager::Client : GameManager::Opponent;
}

void BaseObject::SnapToGrid() {
    GridToPosition(PositionToGrid());
}

// The ray starts 0.02 above the feet and is 1.02 long, so it ends exactly one metre below them.
bool BaseObject::HasFooting() const {
    const Vec3 feet = Owner().Position();
    return System<Physics>()
        .Raycast(feet + kUp * kGroundLift, -kUp, kGroundReach + kGroundLift, GameManager::Me->RifleMask)
        .has_value();
}

// Both distances are squared: 25 means five metres, and a neighbour at exactly five is not near.
// The lists searched may hold this object too, so it skips itself.
bool BaseObject::IsNear(const BaseObject& other, float sqrDistance) const {
    return &other != this && SquaredDistance(other.Owner().Position(), Owner().Position()) < sqrDistance;
}

bool BaseObject::IsNearATower() const {
    return std::ranges::any_of(GameManager::DefendTowers, [this](const Ref<DefendTower>& tower) {
        return tower && tower->Owner().IsActive() && IsNear(*tower, SQRDistance);
    });
}

bool BaseObject::IsNearASpecial(float sqrDistance) const {
    // Unlike a tower, a special that is switched off still counts here.
    return std::ranges::any_of(GameManager::SpecialTowers, [&](const Ref<SpecialTower>& special) {
        return special && IsNear(*special, sqrDistance);
    });
}

std::vector<BaseObject*> AllBaseObjects() {
    std::vector<BaseObject*> all;
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers)
        if (tower) all.push_back(tower.Get());
    for (const Ref<SpecialTower>& special : GameManager::SpecialTowers)
        if (special) all.push_back(special.Get());
    return all;
}

void DeselectBaseObjects() {
    for (BaseObject* object : AllBaseObjects())
        if (object->IsSelected()) object->SetSelected(false);
}

bool LoadBaseObjects(GameMODE gameMode) {
    const std::vector<BaseObject*> all = AllBaseObjects();
    // All are loaded before any is judged. In a single loop the first would be measured against
    // neighbours still standing where the previous base had them.
    for (BaseObject* object : all) object->LoadDataFromServer(gameMode);
    bool corrected = false;
    // The |= does not stop at the first true, so each misplaced object is dealt with.
    for (BaseObject* object : all) corrected |= object->HideIfHasIncorrectPosition(gameMode);
    return corrected;
}

} // namespace redoubt
