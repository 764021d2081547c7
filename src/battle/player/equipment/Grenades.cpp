/*
 * Runs grenades from fuse to effect. The base class starts the fuse on the first frame, calls the
 * kind's Explode and then destroys the object; each kind asks TowersWithin for its targets and
 * acts on their bots. Smoke also leaves a separate cloud object, whose SmokeEffect times its own
 * fading and end.
 */
#include "battle/player/equipment/Grenades.h"

#include "battle/base/DefendTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/equipment/Blast.h"
#include "battle/player/equipment/Equipment.h"
#include "foundation/ChallengeManager.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// The cloud is fed until this long before the smoke's end, and lingers as long after it.
constexpr float kSmokeFadeSeconds = 2;
/// The radius that the cloud's particles cover at their own size.
constexpr float kSmokePresetRadius = 5;

} // namespace

void Grenade::OnFirstFrame() {
    // The delay is read here, so changing ExplodeDelay after the first frame has no effect.
    // Explode comes before Destroy because it still needs the grenade's position.
    CallAfter(static_cast<float>(ExplodeDelay), [this] {
        Explode();
        Owner().Destroy();
    });
}

// Walls are not considered, just the distance to the tower. The list is complete before any target
// is harmed, and its plain pointers are meant for use at once.
std::vector<DefendTower*> Grenade::TowersWithin(float radius) const {
    std::vector<DefendTower*> towers;
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers) {
        if (!tower || !tower->Owner().IsActive() || tower->TerroristBot->IsDead()) continue;
        // The strict comparison gives an empty list for a radius of 0, so the frag's division by
        // the radius is never reached.
        if (glm::distance(tower->Owner().Position(), Owner().Position()) < radius) towers.push_back(tower.Get());
    }
    return towers;
}

void FragGerenade::Explode() {
    const float radius = EquipmentProp2(EquiptData::kFrag);
    for (DefendTower* tower : TowersWithin(radius)) {
        const Vec3 position = tower->Owner().Position();
        const float reach = glm::distance(position, Owner().Position()) / radius;
        BotDefenderTerrorist& defender = *tower->TerroristBot;
        // The curve takes the squared share of the radius. With a radius of 10, a tower 5 metres
        // away is looked up at 0.25, and the key at 0.15 lies at about 3.9 metres.
        defender.ApplyDamage(EquipmentProp1(EquiptData::kFrag) * DamageCurve.Evaluate(reach * reach), false, nullptr,
                             &PlayerAssets::Me->Owner(), position, BotBodyPart::BodyMaterial::Flesh);
        // TowersWithin left out the dead, so a defender found dead here fell to this blast and is
        // counted once.
        if (defender.IsDead())
            ChallengeManager::EnemyKilled(GameManager::Client, defender.TowerID, WeaponCat::Frags, false);
    }
    ShowFragBlast(GetWorld(), Owner().Position());
}

void FlashBangGerenade::Explode() {
    for (DefendTower* tower : TowersWithin(EquipmentProp2(EquiptData::kFlash)))
        tower->TerroristBot->MakeBlind(EquipmentProp1(EquiptData::kFlash));
    ShowFlashBlast(GetWorld(), Owner().Position());
}

void SmokeGerenade::Explode() {
    const float seconds = EquipmentProp1(EquiptData::kSmoke), radius = EquipmentProp2(EquiptData::kSmoke);
    // Defenders are told once, at the burst, for how long they are in smoke; the cloud itself does
    // not look for them later.
    for (DefendTower* tower : TowersWithin(radius)) tower->TerroristBot->MakeInsideSmoke(seconds);

    Object& cloud = GetWorld().Create("Smoke Cloud");
    cloud.SetPosition(Owner().Position());
    // A radius of 7.5 scales the cloud by 1.5.
    cloud.SetLocalScale(Vec3(radius / kSmokePresetRadius));
    SmokeEffect& effect = cloud.Add<SmokeEffect>();
    // The effect reads its duration, particles and sound from its first frame on, so all three are
    // filled in here.
    effect.SmokeDuration = seconds;
    effect.Smoke = cloud.Add<ParticleSystem>("smokeCloud");
    effect.SmokeLoop = cloud.Add<AudioSource>(AudioClip{"smoke_loop"});
    PlayBlastSound(GetWorld(), "explosion_smoke", Owner().Position());
}

void SmokeEffect::OnFirstFrame() {
    StartTime = Time().Now;
    SmokeLoop->Loop = true;
    SmokeLoop->SpatialBlend = 1;
    SmokeLoop->Play();
    CallAfter(SmokeDuration + kSmokeFadeSeconds, [this] { Owner().Destroy(); });
}

void SmokeEffect::Update() {
    const float age = Time().Now - StartTime;
    // For a smoke of 10 seconds, new particles stop after 8 and the object goes after 12, which
    // leaves the last ones time to fade.
    IsFinished = age > SmokeDuration - kSmokeFadeSeconds;
    if (IsFinished) Smoke->RateScale = 0;
    // Over 10 seconds this is 1 / age: held at the maximum of 0.5 for 2 seconds, then 0.25 at 4
    // and 0.1 at 10. An age of 0 is kept out of the division.
    SmokeLoop->Volume = age > 0 ? Clamp(SmokeDuration * 0.1f / age, 0.0f, SmokeLoopMaxVolumne) : SmokeLoopMaxVolumne;
}

} // namespace redoubt
