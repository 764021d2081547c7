/*
 * Shows the bomb case or the safe, returns it to a good spot after a bad move, and in a strike
 * turns the player's nearness into progress. One class serves both kinds: `TowerID`, set by
 * `Initialize`, picks the models, the field of the record, the default place and the reward. A
 * load clears the progress and switches the object on; `Update` then fills or drains it until
 * `Finish` pays out and switches the object off.
 */
#include "battle/base/SpecialTower.h"

#include "battle/base/overlays/GUISpecialTowerOverlayEffect.h"
#include "battle/hud/GUIStrikeProgress.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/PlayerAssets.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/effects/ParticleSystem.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// Progress is lost at this share of the rate at which it is made.
constexpr float kDrain = 0.5f;

} // namespace

void SpecialTower::Initialize(Widget& overlays, SpecialTowerID towerID) {
    TowerID = towerID;
    GuiOverlayEffect = GUISpecialTowerOverlayEffect::Build(overlays, *this);
    // The models of both kinds go off here, because a load switches just the pair of its own kind.
    for (const Ref<Object>& model : {BuildTimeBomb, AttackTimeBomb, BuildTimeSafe, AttackTimeSafe})
        model->SetActive(false);
}

// Gives a reference into the record, so that a caller can overwrite the place as well as read it.
GridPosition& SpecialTower::PlaceIn(GameClient& record) const {
    return IsBomb() ? record.bomb_pos : record.safe_pos;
}

GridPosition SpecialTower::DefaultPosition(int regionId) const {
    const RegionData& row = CommonDB::Region(regionId);
    if (IsBomb()) return {row.DefaultBombX, row.DefaultBombY, row.DefaultBombZ};
    return {row.DefaultSafeX, row.DefaultSafeY, row.DefaultSafeZ};
}

void SpecialTower::LoadDataFromServer(GameMODE gameMode) {
    ProgressAmount = 0;
    (IsBomb() ? BuildTimeBomb : BuildTimeSafe)->SetActive(gameMode == GameMODE::Build);
    (IsBomb() ? AttackTimeBomb : AttackTimeSafe)->SetActive(gameMode != GameMODE::Build);
    UpdateGUIInfo();
    GridToPosition(PlaceIn(RecordFor(gameMode)));
    Owner().SetActive(true);
}

bool SpecialTower::IsPositionCorrect() const {
    // The distance is a squared one, so half of it shortens the gap itself to about 0.71 of what a
    // tower must keep from a special.
    return HasFooting() && !IsNearATower() && !IsNearASpecial(SQRDistance / 2);
}

bool SpecialTower::HideIfHasIncorrectPosition(GameMODE gameMode) {
    if (IsPositionCorrect()) return false;
    GameClient& record = RecordFor(gameMode);
    // The default goes into the record first and the object is placed from there, so the two
    // agree.
    PlaceIn(record) = DefaultPosition(record.region_id);
    GridToPosition(PlaceIn(record));
    return true;
}

void SpecialTower::UpdateGUIInfo() {
    GuiOverlayEffect->lblName->Text = GameDic::tr(IsBomb() ? Dic::imp_case : Dic::safe);
}

void SpecialTower::OnSelected() {
    GUIManager::GoToSubSection(SUBSECTION::None);
    GuiOverlayEffect->SetSelected(true);
}

void SpecialTower::OnDeselected() {
    SnapToGrid();
    // There is no inventory to fall back on here, so a bad move is simply undone.
    if (!IsPositionCorrect()) Owner().SetPosition(LastState.Position);
    GuiOverlayEffect->SetSelected(false);
}

void SpecialTower::Update() {
    if (GameManager::GameMode != GameMODE::Strike || !PlayerAssets::Me) return;
    // The share of the job done in this frame. With 4 seconds to finish, a frame of 0.02 seconds
    // adds 0.005, or takes away 0.0025 when the player is out of reach.
    const float step = Time().Delta / ProgressFinishTime;
    // Both sides are squared, which saves a root: 10 means a reach of about 3.16 metres. Out of
    // reach, the progress drains without being shown.
    if (SquaredDistance(PlayerAssets::Me->playerObj->Position(), Owner().Position()) >= kSqrReach) {
        ProgressAmount = std::max(ProgressAmount - kDrain * step, 0.0f);
        return;
    }
    ProgressAmount += step;
    using enum GUIStrikeProgress::TYPE;
    GUIManager::Me->StrikeHUD->Progress->Show(IsBomb() ? Bomb : Safe, ProgressAmount);
    if (ProgressAmount >= 1) Finish();
}

void SpecialTower::Finish() {
    WidgetStrike& hud = *GUIManager::Me->StrikeHUD;
    hud.ShowBonusEffect(IsBomb() ? BonusID::BombDiffused : BonusID::SafeBroken);
    hud.ShowBonusEffect(BonusID::StarCollected);
    // The safe alone pays money, a share of what the opponent holds: a `LootPercent` of 0.2 and
    // 1000 in money would show 200.
    if (!IsBomb())
        hud.ShowMoneyEffect(RoundToInt(CommonDB::LootPercent * static_cast<float>(GameManager::Opponent.money)));
    System<Audio>().Play(AudioClip{IsBomb() ? "bomb_defused" : "safe_open"});
    PlayParticles(GetWorld(), IsBomb() ? "pickup" : "coins", TargetPosition());
    Owner().SetActive(false);
}

void SpecialTower::OnEnable() {
    if (GuiOverlayEffect) SetShown(*GuiOverlayEffect, true);
}

void SpecialTower::OnDisable() {
    if (GuiOverlayEffect) SetShown(*GuiOverlayEffect, false);
}

void SpecialTower::OnDestroy() {
    // The overlay lies on the interface's sheet, so it does not go with this object by itself.
    if (GuiOverlayEffect) GuiOverlayEffect->Owner().Destroy();
}

} // namespace redoubt
