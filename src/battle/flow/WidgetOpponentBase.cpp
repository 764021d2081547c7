/*
 * Shows the base held in GameManager::Opponent, takes the landing point and the team, and hands
 * them to the battle. SetData fills the labels, loads the region's picture and places the towers,
 * and the tap handling depends on those places. User_Taped snaps a tap to a spawn point, and
 * Choose alone changes attackPoint_, so the button, the marker and the help stay in step with it.
 * AttackOpponent writes the choice into the shared state of GameManager and the battle's HUD
 * before it changes the section.
 */
#include "battle/flow/WidgetOpponentBase.h"

#include <algorithm>

#include "battle/flow/GUIOppBaseStrikerItem.h"
#include "battle/flow/MenuMusic.h"
#include "battle/flow/OpponentKind.h"
#include "battle/hud/MapMarks.h"
#include "battle/hud/WidgetStrike.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"
#include "platform/widgets/TextureView.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Squared fractions of the picture: how near a tap must be to a spawn point, and how near that may be to a tower.
constexpr float kTapReach = 0.0025f, kTowerKeepOut = 0.0016f;
constexpr int kTutorialBattleTime = 1800;
/// Only a real player's id is longer.
constexpr std::size_t kLongestBuiltInId = 20;
// Follows the array, but MissionOnlineStart below is given three places one by one. Another length
// would have to reach that call too.
constexpr int kTeamSize = std::size(GameManager::StrikerTeamID);

// The count of defenders and the icons on the picture use this same test, so the number matches
// what is drawn.
bool Stands(const ClientTower& tower) {
    return tower.ID != ClientTowerID::None && !tower.IsInsideInventory();
}

// Stays squared, as the limits above are. Their roots are 0.05 and 0.04 of the picture's side,
// about 47 and 38 units on a picture of 944.
float SquaredGap(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

void WidgetOpponentBase::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // The point belongs to the last opponent's base, so it goes before anything new is shown.
    Choose({});
    CentreMap();
    LoadDataFromServer();
    // The cards are built on the first visit and kept. They must exist before PreselectTeam walks
    // through them.
    if (StrikerItems.empty()) BuildStrikerItems();
    PreselectTeam();
    scrlView->ResetPosition();
    for (const auto& part : SinglePlayerRemoval) SetShown(*part, !OpponentIsMission());
    SetShown(*lblDebugUser, GameManager::Me->DebugMode == DebugMODE::ExtendedDebug);
    PlayMenuMusic(GameManager::Me->OppBaseMusicClip);
}

void WidgetOpponentBase::LoadDataFromServer() {
    const GameClient& opponent = GameManager::Opponent;
    // Three stars give the stake of a full victory, and none that of a defeat.
    const auto stake = [&](int stars) {
        return Format("{0:N0}", Funcs::AtckTrophyChange(stars, GameManager::Client.trophy, opponent.trophy));
    };
    // A mission's name comes from the dictionary, and so is shaped already.
    lblOppName->Text = OpponentIsMission() ? opponent.name : Replace(GUIManager::LangFix(opponent.name), "\n", " ");
    lblRegion->Text = CommonDB::Region(opponent.region_id).LevelName;
    lblDefenders->Text = std::to_string(std::ranges::count_if(opponent.towers_data, Stands));
    lblOppMoney->Text = Format("{0:N0}", CommonDB::LootPercent * static_cast<float>(opponent.money));
    icnOppRank->SpriteName = Format("rank {0}", CommonDB::Leagues[CommonDB::TrophyToLeague(opponent.trophy)].Category);
    lblDebugUser->Text = opponent.client_id.size() > kLongestBuiltInId ? "REAL" : "EMBED";
    lblOppTrophyWin->Text = stake(3);
    lblOppTrophyDefeat->Text = stake(0);
    ShowBase();
}

void WidgetOpponentBase::ShowBase() {
    const GameClient& opponent = GameManager::Opponent;
    // Opponents from the same region share one picture and one set of spawn points, so nothing is
    // loaded again for them.
    if (regionId_ != opponent.region_id) region_ = OppBaseData::Load(opponent.region_id);
    regionId_ = opponent.region_id;
    BaseTexture->Picture = region_.Texture;

    for (std::size_t slot = 0; slot < OppSpriteTowers.size(); ++slot) {
        const ClientTower& tower = opponent.towers_data[slot];
        GUIOppBaseTower& icon = *OppSpriteTowers[slot];
        SetShown(icon, Stands(tower));
        // A hidden icon keeps the place it had for an earlier opponent. IsNearATower therefore
        // passes over icons that are not active.
        if (!Stands(tower)) continue;
        icon.ShowTower(static_cast<int>(tower.ID), tower.Level);
        icon.SetPosition(OppBaseData::OnPicture(tower.Position));
    }
    bombIcon_->SetPosition(OppBaseData::OnPicture(opponent.bomb_pos));
    safeIcon_->SetPosition(OppBaseData::OnPicture(opponent.safe_pos));
    // Comes last, because the dots are tested against the icons placed above.
    ShowLandingZone();
}

void WidgetOpponentBase::ShowLandingZone() {
    for (Object* dot : landingZone_->Owner().Children()) dot->Destroy();
    for (const GridPosition& point : region_.SpawnPoints) {
        const Vec2 place = OppBaseData::OnPicture(point);
        // A point too near a tower gets no dot but stays in the list, so a tap there can still be
        // answered with the reason.
        if (!IsNearATower(place)) kit::Picture(*landingZone_, "Dot", Anchors::Around(place, {9, 9}), "landing dot");
    }
}

void WidgetOpponentBase::PreselectTeam() {
    int picked = 0;
    // Runs from the highest id down, so the last ready strikers are preferred. With ids 0 to 4 all
    // ready and a team of three, it picks 4, 3 and 2. AttackOpponent walks upwards, so the team
    // becomes 2, 3, 4.
    for (auto item = StrikerItems.rbegin(); item != StrikerItems.rend(); ++item) {
        (*item)->UpdateGUIInfo();
        (*item)->SetSelected(picked < kTeamSize && (*item)->IsReady());
        picked += (*item)->IsSelected();
    }
}

void WidgetOpponentBase::UpdateGUIInfo() {
    for (const auto& item : StrikerItems) item->UpdateGUIInfo();
    lblAttackCost->SetPrice(Currency::Money, Funcs::AttackCost(GameManager::Client));
}

void WidgetOpponentBase::Update() {
    MenuWidget::Update();
    // A window that changes its shape would move the picture from under the tutorial's tap.
    if (!attackPoint_ && centredIn_ != CenterContainer->Size()) CentreMap();
    SlideAttackBar();
    if (IsOpen()) FadeMenuMusic(true, Time().Delta);
}

void WidgetOpponentBase::User_Taped(Vec2 screenPos) {
    if (!IsOpen()) return;
    const Vec2 tap = BaseTexture->ScreenToSpot(screenPos);
    const auto miss = [tap](const GridPosition& point) { return SquaredGap(OppBaseData::OnPicture(point), tap); };
    const auto nearest = std::ranges::min_element(region_.SpawnPoints, {}, miss);
    // The test for the end must come first: a region without spawn points has no nearest one to
    // read. A tap out of reach also takes back an earlier choice.
    if (nearest == region_.SpawnPoints.end() || miss(*nearest) >= kTapReach) return Choose({});
    // Just the nearest point is considered. If a tower blocks it, the tap does not pass on to the
    // next one.
    if (IsNearATower(OppBaseData::OnPicture(*nearest))) {
        GUIManager::ShowToast(GameDic::tr(Dic::too_close_to_enemy), 0.2f);
        return Choose({});
    }
    Choose(*nearest);
    System<Audio>().Play(AudioClip{"ui_select"}, GameManager::Me->GUIVolume);
}

bool WidgetOpponentBase::IsNearATower(Vec2 onPicture) const {
    return std::ranges::any_of(OppSpriteTowers, [onPicture](const auto& icon) {
        return icon->Owner().IsActiveSelf() && SquaredGap(icon->Position(), onPicture) < kTowerKeepOut;
    });
}

void WidgetOpponentBase::Choose(std::optional<GridPosition> point) {
    attackPoint_ = point;
    btnAttack->Interactable = point.has_value();
    SetShown(*SampleAttackHere, point.has_value());
    SetShown(*lblAttackHelp, !point);
    if (point) SampleAttackHere->SetPosition(OppBaseData::OnPicture(*point));
}

void WidgetOpponentBase::btnAttack_Clicked() {
    const GameClient& client = GameManager::Client;
    // A slot may name a gun that is newer than this game. One known gun is enough to fight with.
    const bool isArmed = CommonDB::WeaponInSlot(client.weapon_slot_1) || CommonDB::WeaponInSlot(client.weapon_slot_2);
    // Both slots must hold something, yet one known gun will do: a known 3 beside an unknown 99
    // passes, 3 beside 0 does not.
    if (client.weapon_slot_1 == 0 || client.weapon_slot_2 == 0 || !isArmed)
        GUIManager::ShowToast(GameDic::tr(Dic::must_have_weapon));
    else if (!OpponentIsMission() && client.shield_finish_time > GameManager::CurrentTimeRough())
        GUIManager::ShowPopup(POPUP::SureToAttack, Format("{0}#{1}", GameDic::tr(Dic::sure_attack_title),
                                                          GameDic::tr(Dic::sur_attack_content)));
    else
        AttackOpponent(false);
}

void WidgetOpponentBase::AttackOpponent(bool tutorial) {
    if (!attackPoint_ || !IsOpen()) return;
    GUIManager::Me->StrikeHUD->BattleTime = tutorial ? kTutorialBattleTime : CommonDB::BattleTime;
    GameManager::AttackPointPos = *attackPoint_;

    auto& team = GameManager::StrikerTeamID;
    // -1 marks an empty place. With strikers 2 and 4 picked, the team is 2, 4, -1, and the server,
    // which gets each value plus one, is sent 3, 5, 0.
    team.fill(-1);
    int picked = 0;
    // Readiness is asked for again at this moment, and the count is tested before the write, so a
    // longer selection cannot run past the array.
    for (const auto& item : StrikerItems)
        if (item->IsSelected() && item->IsReady() && picked < kTeamSize) team[picked++] = item->StrikerID;

    if (!tutorial && !OpponentIsMission()) PacketManager::MissionOnlineStart(team[0] + 1, team[1] + 1, team[2] + 1);
    // The load begins from here, so the time, the point and the team must be fixed by now.
    GUIManager::GoToSection(SECTION::LoadOpponentBase, "Opponent");
}

} // namespace redoubt
