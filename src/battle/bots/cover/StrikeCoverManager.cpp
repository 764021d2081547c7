/*
 * Rates a level's covers by their distance to the player and turns a team move into orders for the
 * strikers. ResetCovers starts the list for a strike; PrepareCovers then rebuilds the navigation
 * mesh, drops covers that cannot be reached and carries on as the refresh loop. Each refresh
 * refills NormalDistCovers from CanMoveCovers. A team move takes the covers nearest to the aimed
 * point out of that list and hands them to strikers.
 */
#include "battle/bots/cover/StrikeCoverManager.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "battle/bots/BotStriker.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/InputControl.h"
#include "game/GameManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kLongestOrder = 500;
/// Metres that a cover may be shifted to bring it onto walkable ground.
constexpr float kCoverSlack = 0.6f;

bool IsStrikeOn() {
    return GameManager::GameMode == GameMODE::PrepareStrike || GameManager::GameMode == GameMODE::Strike;
}

} // namespace

void StrikeCoverManager::OnCreate() {
    Me = this;
    // The distances are squared once, here, so they must have their final values before this runs.
    MinDist2CoverSQR = MinDist2Cover * MinDist2Cover;
    MinDist2TowerSQR = MinDist2Tower * MinDist2Tower;
    Dist2CoverNormalSQR = Dist2CoverNormal * Dist2CoverNormal;
    Dist2CoverEngageSQR = Dist2CoverEngage * Dist2CoverEngage;
    for (StrikerCover* cover : Owner().GetAllInChildren<StrikerCover>()) {
        cover->SetDebugMode(DebugMode);
        AllCovers.emplace_back(cover);
    }
    MoveEffect->SetActive(false);
}

void StrikeCoverManager::OnEnable() {
    StartRoutine(UpdateCoversList());
}

void StrikeCoverManager::ResetCovers() {
    CanMoveCovers.clear();
    NormalDistCovers.clear();
    for (const Ref<StrikerCover>& cover : AllCovers) {
        const auto isClear = [&](const Ref<DefendTower>& tower) {
            return !tower || SquaredDistance(tower->Owner().Position(), cover->Owner().Position()) > MinDist2TowerSQR;
        };
        if (std::ranges::any_of(GameManager::DefendTowers, isClear)) CanMoveCovers.push_back(cover);
    }
    // Ends the loop that OnEnable started. PrepareCovers finishes in the same loop, so just one
    // keeps running.
    StopRoutines();
    StartRoutine(PrepareCovers());
}

Routine StrikeCoverManager::PrepareCovers() {
    System<Navigation>().Rebuild(GameManager::Me->LayerWorldCollision, MaskOf(Layers::Barrier));
    co_await NextFrame{};
    // Without a player there is no starting point to test from, and no cover is dropped.
    if (PlayerAssets::Me) KeepReachableCovers(PlayerAssets::Me->playerObj->Position());
    co_await UpdateCoversList();
}

/// A striker that set out for a cover on a roof, or under a tower, would run on the spot for the rest of the strike.
void StrikeCoverManager::KeepReachableCovers(Vec3 start) {
    Navigation& navigation = System<Navigation>();
    std::erase_if(CanMoveCovers, [&](const Ref<StrikerCover>& cover) {
        const std::optional<Vec3> place = navigation.NearestPoint(cover->Owner().Position(), kCoverSlack);
        if (!place || !navigation.CanReach(start, *place, kCoverSlack / 4)) return true;
        // Moves the cover itself, by at most the slack, so the shift outlasts this strike.
        cover->Owner().SetPosition(*place);
        return false;
    });
}

Routine StrikeCoverManager::UpdateCoversList() {
    while (true) {
        // Outside a strike the loop keeps ticking but leaves the last ratings as they were.
        if (IsStrikeOn()) Refresh();
        co_await Seconds{UpdateInterval};
    }
}

void StrikeCoverManager::Refresh() {
    // Cleared before the test for a player, so that without one a team move finds no covers to
    // give out.
    NormalDistCovers.clear();
    if (!PlayerAssets::Me) return;
    const Vec3 player = PlayerAssets::Me->playerObj->Position();
    for (const Ref<StrikerCover>& cover : CanMoveCovers) {
        const float squared = SquaredDistance(player, cover->Owner().Position());
        // With distances of 2.5, 12 and 22, a cover 10 m away (100) is both normal and engage, one
        // 15 m away (225) is engage only, and one 2 m away (4) is neither. Normal always implies
        // engage.
        const bool isEngage = squared > MinDist2CoverSQR && squared < Dist2CoverEngageSQR;
        const bool isNormal = isEngage && squared < Dist2CoverNormalSQR;
        cover->UpdateDistStat(isNormal, isEngage, squared);
        if (isNormal) NormalDistCovers.push_back(cover);
    }
}

void StrikeCoverManager::Update() {
    const PlayerAssets* player = PlayerAssets::Me.Get();
    // Reading the press clears it, so one press gives one order. This test comes last, so the flag
    // is left untouched outside a strike or without a player.
    if (GameManager::GameMode != GameMODE::Strike || !player ||
        !std::exchange(player->InputComponent->teamMovePress, false))
        return;
    const Ray aim = player->AimRay();
    if (const auto hit = System<Physics>().Raycast(aim, kLongestOrder, GameManager::Me->LayerTeamMove))
        OrderTeamMove(hit->Point);
}

void StrikeCoverManager::OrderTeamMove(Vec3 point) {
    // Switched off first so that a marker still showing from an earlier order starts afresh at the
    // new point.
    MoveEffect->SetActive(false);
    MoveEffect->SetPosition(point);
    MoveEffect->SetActive(true);

    const std::vector<StrikerCover*> chosen = TakeCoversNear(point);
    for (const Ref<BotStriker>& bot : GameManager::StrikerBots) {
        // A striker whose cover is among the chosen ones stays where it is.
        if (!bot || !bot->Owner().IsActive() || std::ranges::count(chosen, bot->MyCover.Get()) > 0) continue;
        // The chosen covers run from nearest to farthest, so this finds the nearest free one. When
        // none is free, the striker gets no order.
        const auto free = std::ranges::find(chosen, false, &StrikerCover::IsOccupied);
        if (free != chosen.end()) bot->OccupyLater(*free);
    }
}

// Takes at most one cover for each entry of StrikerBots, and occupied ones too, which lets their
// strikers stay. Covers taken leave NormalDistCovers, so a second order before the next refresh
// has to use others.
std::vector<StrikerCover*> StrikeCoverManager::TakeCoversNear(Vec3 point) {
    std::vector<StrikerCover*> chosen;
    while (!NormalDistCovers.empty() && chosen.size() < GameManager::StrikerBots.size()) {
        const auto nearest = std::ranges::min_element(NormalDistCovers, {}, [&](const Ref<StrikerCover>& cover) {
            return SquaredDistance(cover->Owner().Position(), point);
        });
        chosen.push_back(nearest->Get());
        NormalDistCovers.erase(nearest);
    }
    return chosen;
}

} // namespace redoubt
