/*
 * Ties a tower slot to a record and shows it for the current mode: an idle figure at home, a
 * fighting defender in a strike. `Initialize` has to run before the first load, because loading
 * touches the overlay and the health bar that it builds. A load binds the record, places the
 * object and then leaves it out, arms it or just switches it on. The inventory moves and the
 * overlay use the player's record, whichever record is bound.
 */
#include "battle/base/DefendTower.h"

#include "battle/base/DefendShield.h"
#include "battle/base/overlays/GUIDefenderHealth.h"
#include "battle/base/overlays/GUITowerOverlayEffect.h"
#include "battle/bots/BotDefenderShowcase.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LevelManager.h"
#include "battle/level/LineOfSight.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

void ShowSightOf(DefendTower* tower) {
    if (LevelManager::Me) LevelManager::Me->LOSPlane->SetSelectedTower(tower);
}

} // namespace

bool DefendTower::CanUpgrade(const ClientTower& tower) {
    // The order of the tests matters. An empty slot stops at the first one, before its row is
    // looked up, and a cost is read only for a next level below `MaxTowerLevels`. With a maximum
    // of 10, level 8 may go to 9, and 9 is the last.
    return tower.ID != ClientTowerID::None && tower.Level >= 1 && tower.Condition == ClientItemCondition::Ready &&
           tower.Level < CommonDB::MaxTowerLevels - 1 &&
           tower.Level + 1 < CommonDB::TowerUpgradeLimit(GameManager::Client) &&
           spending::CanAfford(Currency::Money, CommonDB::Tower(tower.ID).UpCosts[tower.Level + 1]);
}

void DefendTower::Initialize(Widget& overlays, int towerNo) {
    TowerNo = towerNo;
    GuiTowerOverlayEffect = GUITowerOverlayEffect::Build(overlays, *this);
    GuiDefenderHealth = GUIDefenderHealth::Build(overlays);
    SetShown(*Shield, true);
}

ClientTower& DefendTower::PlayersRecord() const {
    return GameManager::Client.towers_data.at(TowerNo);
}

void DefendTower::SetRotationSteps(int steps) {
    Owner().SetLocalRotation(Euler(0, static_cast<float>(steps) * kRotationStep, 0));
}

void DefendTower::LoadDataFromServer(GameMODE gameMode) {
    MyTower = &RecordFor(gameMode).towers_data.at(TowerNo);
    MyDBTower = MyTower->ID == ClientTowerID::None ? nullptr : &CommonDB::Tower(MyTower->ID);
    // Puts the defender back on the slot's own origin, so that a place he reached earlier is not
    // carried over.
    TerroristBot->Owner().SetLocalPosition(Vec3(0));
    // An empty slot is placed too, or the next saved layout would hold the last opponent's position for it.
    GridToPosition(MyTower->Position);
    SetRotationSteps(MyTower->Rotation);

    if (!MyDBTower || MyTower->IsInsideInventory()) {
        LeaveOut();
    } else if (gameMode == GameMODE::Strike) {
        ShowInStrike();
    } else {
        Owner().SetActive(true);
    }
    // Runs for a slot that was left out as well. Its fighting figure and health bar go off, and
    // `UpdateGUIInfo` returns early if the slot is empty.
    if (gameMode == GameMODE::Build) ShowAtHome();
}

void DefendTower::ShowAtHome() {
    SetShown(*TerroristBot, false);
    SetShown(*GuiDefenderHealth, false);
    UpdateGUIInfo();
}

void DefendTower::ShowInStrike() {
    SetShown(*ShowcaseBot, false);
    Owner().SetActive(true);
    SetShown(*TerroristBot, true);
    SetShown(*GuiDefenderHealth, true);
    TerroristBot->Reset(*MyDBTower, *MyTower);
    Shield->Reset(*MyDBTower, *MyTower);
}

void DefendTower::LeaveOut() {
    // The resets of `ShowInStrike` are skipped on this path, so the hit points left from before
    // are overwritten here.
    TerroristBot->HitPoints = -1;
    Owner().SetActive(false);
    SetShown(*GuiDefenderHealth, false);
}

bool DefendTower::IsPositionCorrect() const {
    // Relies on the order of the enum: the IDs from `Rifle` to `Minigun` need footing. The others,
    // and a slot with no record bound yet, skip that test but must still keep their distance from
    // towers and specials.
    const bool needsFooting = MyTower && MyTower->ID >= ClientTowerID::Rifle && MyTower->ID <= ClientTowerID::Minigun;
    return (!needsFooting || HasFooting()) && !IsNearATower() && !IsNearASpecial(SQRDistance);
}

bool DefendTower::HideIfHasIncorrectPosition(GameMODE gameMode) {
    // A tower that is empty, stored or already left out is switched off, and so does not count as
    // misplaced.
    if (!Owner().IsActive()) return false;
    const bool correct = IsPositionCorrect();
    TarnelDebug::Log(
        Format("{0},{1},{2}", gameMode == GameMODE::Build ? "Build" : "Strike", TowerNo, correct ? "True" : "False"));
    // In a strike this changes what is shown and leaves the record alone. At home the tower is
    // marked as stored in the player's record.
    if (!correct && gameMode == GameMODE::Strike) LeaveOut();
    if (!correct && gameMode == GameMODE::Build) MoveToInventory();
    return !correct;
}

void DefendTower::OnSelected() {
    GUIManager::GoToSubSection(SUBSECTION::TowerProperties, std::to_string(TowerNo));
    GuiTowerOverlayEffect->SetSelected(true);
}

void DefendTower::OnDeselected() {
    // `MoveToInventory` sets this flag before it deselects the tower. Without the test, a tower on
    // its way to storage would be snapped to the grid and, on a bad spot, sent to storage a second
    // time.
    if (!PlayersRecord().IsInsideInventory()) {
        SnapToGrid();
        if (!IsPositionCorrect()) {
            Owner().SetPosition(LastState.Position);
            // A tower that was just taken out has no earlier spot on the ground to return to, so
            // it goes back to storage.
            if (LastState.InsideInventory) MoveToInventory();
        }
    }
    GuiTowerOverlayEffect->SetSelected(false);
}

void DefendTower::MoveToInventory() {
    PlayersRecord().SetInsideInventory(true);
    if (IsSelected()) {
        SetSelected(false);
        ShowSightOf(nullptr);
    }
    Owner().SetActive(false);
    GUIManager::GoToSubSection(SUBSECTION::None);
}

void DefendTower::MoveOutOfInventory() {
    PlayersRecord().SetInsideInventory(false);
    // Whatever else was selected is dropped first, and that object settles its own position before
    // this one takes over.
    DeselectBaseObjects();
    Owner().SetActive(true);
    SetSelected(true);
    // Remembered for `OnDeselected`, which stores the tower again if it is let go on a bad spot.
    LastState.InsideInventory = true;
    if (!LevelManager::Me) return;
    if (const auto ground = LevelManager::Me->BuildCamera->GroundInTheMiddle()) Owner().SetPosition(*ground);
    ShowSightOf(this);
}

void DefendTower::UpdateGUIInfo() {
    const int now = GameManager::CurrentTimeRough();
    // Must come before the record is read, as the condition decides below between the progress bar
    // and the idle figure.
    Funcs::TwrUpdateCondition(GameManager::Client, TowerNo, now);
    const ClientTower& tower = PlayersRecord();
    if (tower.ID == ClientTowerID::None) return;
    const TowerData& row = CommonDB::Tower(tower.ID);
    const bool upgrading = tower.Condition == ClientItemCondition::Upgrading;

    GUITowerOverlayEffect& overlay = *GuiTowerOverlayEffect;
    overlay.lblName->Text = row.Name;
    overlay.lblLevel->Text = Format(GameDic::st("Lv. {0:N0}"), tower.Level);
    // `LastTime` is when the upgrade ends. With 30 left of 120, the bar stands at 1 - 0.25 = 0.75.
    // The subtraction is done in 64 bits so that it cannot overflow.
    overlay.prgMain->SetValue(1 - Fraction(static_cast<float>(std::int64_t{tower.LastTime} - now),
                                           static_cast<float>(row.UpDurs[tower.Level])));
    SetShown(*overlay.NotifUpgrade, CanUpgrade(tower));
    SetShown(*overlay.prgMain, upgrading);
    SetShown(*overlay.upgEffect, upgrading);

    // The record already holds the level that is being built.
    Shield->SetTowerLevel(upgrading ? tower.Level - 1 : tower.Level);
    if (!upgrading) ShowcaseBot->SetTowerID(tower.ID);
    SetShown(*ShowcaseBot, !upgrading);
}

void DefendTower::UpdateAll() {
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers)
        if (tower) tower->UpdateGUIInfo();
}

void DefendTower::OnEnable() {
    // The overlay is null until `Initialize` has made it, and the object may be switched before
    // that.
    if (GuiTowerOverlayEffect) SetShown(*GuiTowerOverlayEffect, true);
}

void DefendTower::OnDisable() {
    if (GuiTowerOverlayEffect) SetShown(*GuiTowerOverlayEffect, false);
}

void DefendTower::OnDestroy() {
    // Both hang on the interface's sheet and not under the tower, so they would outlive it if they
    // were not destroyed here.
    if (GuiTowerOverlayEffect) GuiTowerOverlayEffect->Owner().Destroy();
    if (GuiDefenderHealth) GuiDefenderHealth->Owner().Destroy();
}

} // namespace redoubt
