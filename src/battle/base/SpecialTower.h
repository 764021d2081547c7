#pragma once

#include "battle/base/BaseObject.h"

namespace redoubt {

class GUISpecialTowerOverlayEffect;
class Widget;

/// The bomb case or the safe. In a strike the player earns a star by staying close to it for long enough.
class SpecialTower final : public BaseObject {
public:
    /// Also the index in `GameManager::SpecialTowers`.
    enum class SpecialTowerID { Bomb, Safe };

    /// The player works on it from below this squared distance, in square metres.
    static constexpr float kSqrReach = 10;

    Ref<Object> BuildTimeBomb, AttackTimeBomb, BuildTimeSafe, AttackTimeSafe;
    /// Seconds of presence that finish the job.
    float ProgressFinishTime = 4;
    SpecialTowerID TowerID = SpecialTowerID::Bomb;
    Ref<GUISpecialTowerOverlayEffect> GuiOverlayEffect;
    /// Done at 1.
    float ProgressAmount = 0;

    bool IsBomb() const { return TowerID == SpecialTowerID::Bomb; }

    /// Makes its overlay on that sheet of the interface.
    void Initialize(Widget& overlays, SpecialTowerID towerID);

    void LoadDataFromServer(GameMODE gameMode) override;
    /// Hides nothing: it moves to its region's default place, in the record too.
    bool HideIfHasIncorrectPosition(GameMODE gameMode) override;
    bool IsPositionCorrect() const override;
    /// Where it stands in a region that has no layout yet. Regions count from 1.
    GridPosition DefaultPosition(int regionId) const;
    void UpdateGUIInfo();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnSelected() override;
    void OnDeselected() override;
    GridPosition& PlaceIn(GameClient& record) const;
    void Finish();
};

} // namespace redoubt
