#pragma once

#include "battle/base/BaseObject.h"
#include "foundation/record/ClientItems.h"

namespace redoubt {

class BotDefenderShowcase;
class BotDefenderTerrorist;
class DefendShield;
class GUIDefenderHealth;
class GUITowerOverlayEffect;
class Widget;
struct TowerData;

/// One of the base's tower slots: a shield with an idle figure behind it at home, and an armed defender in a strike.
class DefendTower final : public BaseObject {
public:
    /// A record's `Rotation` counts steps of this many degrees.
    static constexpr float kRotationStep = 1.412f;

    Ref<BotDefenderShowcase> ShowcaseBot;
    Ref<BotDefenderTerrorist> TerroristBot;
    Ref<DefendShield> Shield;
    /// The bound slot of the player's or the opponent's record; null before the first load.
    ClientTower* MyTower = nullptr;
    /// Null while the slot is empty.
    const TowerData* MyDBTower = nullptr;
    /// Its index in a record's towers and in `GameManager::DefendTowers`.
    int TowerNo = 0;
    Ref<GUITowerOverlayEffect> GuiTowerOverlayEffect;
    Ref<GUIDefenderHealth> GuiDefenderHealth;

    /// The player has the money for the next level of that tower, and nothing else stands in the way.
    static bool CanUpgrade(const ClientTower& tower);

    /// Makes its overlay and its health bar on that sheet of the interface.
    void Initialize(Widget& overlays, int towerNo);

    void LoadDataFromServer(GameMODE gameMode) override;
    /// At home the tower goes to the inventory; in a strike it is left out of the fight.
    bool HideIfHasIncorrectPosition(GameMODE gameMode) override;
    bool IsPositionCorrect() const override;
    void SetRotationSteps(int steps);

    /// Neither of these sends the layout or refreshes the inventory's panel.
    void MoveToInventory();
    void MoveOutOfInventory();

    /// Refreshes the overlay, the shield and the idle figure, always from the player's record.
    void UpdateGUIInfo();
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSelected() override;
    void OnDeselected() override;
    ClientTower& PlayersRecord() const;
    void ShowAtHome();
    void ShowInStrike();
    void LeaveOut();
};

} // namespace redoubt
