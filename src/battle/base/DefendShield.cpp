/*
 * Runs a shield through a strike: a reset gives it health and a whole look, hits wear the health
 * down, and the hit that empties it shows the ruined model and hurries the defender's animation
 * graph. `SkinIdx` ties these steps together, since the look picked from the level is also the one
 * that sparks and breaks.
 */
#include "battle/base/DefendShield.h"

#include "battle/bots/BotDefenderTerrorist.h"
#include "foundation/CommonDB.h"
#include "platform/animation/StateMachine.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// A shield takes twice as much as its defender, whose table counts hundredths.
constexpr float kDefendersWorth = 2, kHundredth = 0.01f;

} // namespace

void DefendShield::DefenderShieldLevel::RestoreGraphics(bool active) const {
    ShieldOK->SetActive(active);
    ShieldDestroyed->SetActive(false);
}

void DefendShield::DefenderShieldLevel::Destroy() const {
    ShieldOK->SetActive(false);
    ShieldDestroyed->SetActive(true);
    DestroyEffect->SetActive(true);
}

void DefendShield::SetTowerLevel(int level) {
    TowerLevel = level;
    const int looks = static_cast<int>(ShieldLevels.size());
    const float share = static_cast<float>(level) / static_cast<float>(CommonDB::MaxTowerLevels);
    // With 4 looks, a level at 0.3 of the maximum gives 1.2 and so look 1. At 0.95 it gives 3.8,
    // which rounds to 4 and is clamped to 3, the last one.
    SkinIdx = Clamp(RoundToInt(share * static_cast<float>(looks)), 0, looks - 1);
    for (int look = 0; look < looks; ++look) ShieldLevels[look].RestoreGraphics(look == SkinIdx);
}

void DefendShield::Reset(const TowerData& dbTower, const ClientTower& tower) {
    Owner().SetActive(true);
    Hitpoint = dbTower.Healths[tower.Level] * kDefendersWorth * kHundredth;
    SetTowerLevel(tower.Level);
}

void DefendShield::ApplyDamage(float damage, Vec3 pos, Vec3 normal) {
    if (IsDestroyed()) return;
    Hitpoint -= damage;
    Object& impact = *ShieldLevels[SkinIdx].ImpactEffect;
    // A hit that lands while the last sparks still play costs health but leaves them where they
    // are.
    if (!impact.IsActive()) {
        impact.SetPose(pos, LookRotation(normal));
        impact.SetActive(true);
    }
    if (IsDestroyed()) Break();
}

// With nothing left to hide behind, the defender spends less time trying to.
void DefendShield::Break() {
    StateMachine& graph = *MyDefender->Graph;
    graph.SendEvent("SelectEnemy");
    graph.SetFloat("HideDuration", 0.2f);
    graph.SetFloat("UnhideDuration", 0.5f);
    graph.SetFloat("IncoverDuration", 0.2f);
    ShieldLevels[SkinIdx].Destroy();
    Owner().SetActive(false);
}

} // namespace redoubt
