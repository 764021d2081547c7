#pragma once

#include <vector>

#include "foundation/record/GridPosition.h"
#include "game/GameModes.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class GameClient;

/// What the player lays out in a base: a tower, the bomb case or the safe. Each lasts for the whole run, and is bound
/// to the player's record at home and to the opponent's in a strike.
class BaseObject : public Component {
public:
    /// The last committed placement, for undoing a bad move.
    struct State {
        Vec3 Position{0};
        /// The selection began by taking it out of the inventory.
        bool InsideInventory = false;
    };

    /// From its feet to its target point.
    Vec3 Offset{0};
    /// A drag is carrying it.
    bool IsMoving = false;
    /// The least squared distance to its neighbours, in square metres.
    float SQRDistance = 25;
    State LastState;

    Vec3 TargetPosition() const;
    /// Does nothing without a level.
    void GridToPosition(GridPosition gridPosition);
    /// Zero without a level.
    GridPosition PositionToGrid() const;

    /// Takes the player's record for `Build`, and else the opponent's.
    virtual void LoadDataFromServer(GameMODE gameMode) = 0;
    /// Deals with a placement that breaks the rule, and says whether it had to.
    virtual bool HideIfHasIncorrectPosition(GameMODE gameMode) = 0;
    virtual bool IsPositionCorrect() const = 0;

    bool IsSelected() const { return _IsSelected; }
    /// Deselecting commits the new place, or undoes the move if the place is not allowed.
    void SetSelected(bool selected);

protected:
    static GameClient& RecordFor(GameMODE gameMode);
    /// Moves it to the nearest place that a layout can hold, so that the rule judges the place that is kept.
    void SnapToGrid();
    /// Something solid lies under it, at most a metre down.
    bool HasFooting() const;
    /// Empty and stored slots do not count.
    bool IsNearATower() const;
    bool IsNearASpecial(float sqrDistance) const;

    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;

private:
    bool IsNear(const BaseObject& other, float sqrDistance) const;

    bool _IsSelected = false;
};

/// The towers by slot, then the bomb case and the safe; none before they are built.
std::vector<BaseObject*> AllBaseObjects();
void DeselectBaseObjects();
/// Binds them all to a base, and then deals with those that are misplaced. True when there were any.
bool LoadBaseObjects(GameMODE gameMode);

} // namespace redoubt
