/*
 * Shows the state of one placed tower and handles its three buttons. SetData takes the slot number
 * from the data, and every later method looks the tower up by that slot, so no reference to the
 * record is kept between calls. UpdateGUIInfo switches the panel between a level view and a
 * countdown view.
 */
#include "screens/base/WidgetTowerProperties.h"

#include "battle/base/DefendTower.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "screens/base/TowerStats.h"
#include "screens/base/WidgetInventory.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {

void WidgetTowerProperties::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    TowerNo = DataNumber(0);
}

void WidgetTowerProperties::UpdateGUIInfo() {
    const ClientTower& tower = PlayersTower(TowerNo);
    const TowerData& row = CommonDB::Tower(tower.ID);
    lblName->Text = row.Name;
    sprMain->SpriteName = TowerPicture(tower.ID);
    lblPower->Text = Format("{0:N1}", AttackPerSecond(row, tower.Level));
    lblHealth->Text = Format("{0:N0}", row.Healths[tower.Level]);

    const bool upgrading = tower.Condition == ClientItemCondition::Upgrading;
    SetShown(*objLevel, !upgrading);
    SetShown(*lblUpgrade, !upgrading);
    lblLevel->Text = Format(GameDic::tr(Dic::level), tower.Level);
    icnRank->SpriteName = Format("rank {0}", Funcs::TowerRank(tower.Level));

    SetShown(*objTime, upgrading);
    SetShown(*hurry_, upgrading);
    // A tower at level 1 that is still upgrading is being built for the first time; from level 2
    // on it is a real upgrade.
    lblTimeReason->Text =
        Format(GameDic::tr(tower.Level == 1 ? Dic::under_construction : Dic::upgrading_to_level), tower.Level);
    lblTime->Text = GUIManager::TimeToString(tower.LastTime - GameManager::CurrentTimeRough());
    lblHurryGoldAmnt->Value->Text = std::to_string(spending::HurryPrice(tower.LastTime));
}

void WidgetTowerProperties::btnUpgradeTower_Clicked() {
    const ClientTower& tower = PlayersTower(TowerNo);
    // One button has two meanings: it offers to hurry a running upgrade, or opens the upgrade
    // popup for a tower that is ready. Levels count from 0 in this check, so with MaxTowerLevels
    // at 10 a tower at level 9 has no next level. In any other condition the click only redraws.
    if (tower.Condition == ClientItemCondition::Upgrading)
        spending::AskToHurry(Dic::hurry_tower_title, Dic::hurry_tower_content, tower.LastTime, "TowerHurry", TowerNo);
    else if (const int next = tower.Level + 1;
             tower.Condition == ClientItemCondition::Ready &&
             spending::CheckLevels(next >= CommonDB::MaxTowerLevels, CommonDB::TowerLevelNeeded(next)))
        GUIManager::ShowPopup(POPUP::TowerUpgrade, std::to_string(TowerNo));
    UpdateGUIInfo();
}

void WidgetTowerProperties::btnTowerInfo_Clicked() {
    GUIManager::ShowPopup(POPUP::TowerInfo, std::to_string(TowerNo));
}

void WidgetTowerProperties::btnMoveToInventory_Clicked() {
    // The tower has to be stored before the strip is refreshed, because the strip counts what the
    // record holds at that moment.
    GameManager::DefendTowers.at(TowerNo)->MoveToInventory();
    GUIManager::Me->Inventory->RefreshAndShow();
}

} // namespace redoubt
