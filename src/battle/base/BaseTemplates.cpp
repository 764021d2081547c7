/*
 * Builds the objects of a base: a tower slot with its two bots and its shield, and a special that
 * can be the bomb case or the safe. Each starts switched off and carries its variants from the
 * start, with references to them kept in its components. Within a tower the fighting bot comes
 * before the shield, which needs it as its defender, and the selection box comes last.
 */
#include "battle/base/BaseTemplates.h"

#include <array>

#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/bots/BotDefenderShowcase.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotTemplates.h"
#include "battle/level/Props.h"
#include "game/Layers.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextMesh.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/DisableLater.h"

namespace redoubt {
namespace {

// One shield level. Its model is expected to have the children Whole and Broken, which BuildShield
// looks up by name.
struct ShieldLook {
    const char* Model;
    const char* ImpactParticles;
    const char* ImpactSound;
};

// The order matters: BuildShield fills ShieldLevels from it, so an entry's index here is its index
// there.
constexpr std::array<ShieldLook, 4> kShieldLooks{{
    {"base/shield_sandbags", "impact", "impact_ground"},
    {"base/shield_concrete", "impact", "impact_ground"},
    {"base/shield_steel", "sparks", "impact_shield"},
    {"base/shield_armour", "sparks", "impact_shield"},
}};

// The shield is a ring, since a tower cannot be turned and a raid may come from any side. Metres.
constexpr float kShieldRadius = 0.94f, kShieldHeight = 1.15f, kShieldThickness = 0.32f, kShieldSide = 1.6f;

Object& AddHidden(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    // Switched off before the caller adds components, so an effect that plays when enabled stays
    // silent while the base is being built.
    object.SetActive(false);
    return object;
}

/// Plays each time it is switched on, and switches itself off.
Object& AddEffect(Object& parent, const char* particles, const char* sound, float seconds) {
    Object& object = AddHidden(parent, particles);
    object.Add<ParticleSystem>(particles);
    object.Add<DisableLater>(seconds);
    auto& source = object.Add<AudioSource>(AudioClip{sound});
    source.PlayOnEnable = true;
    source.SpatialBlend = 1;
    source.MinDistance = 10;
    return object;
}

// Four boxes make a closed square. The front one covers x from -0.8 to 0.8 and z from 0.78 to 1.1,
// the right one the same with x and z exchanged, so they overlap by 0.02 at the corner and leave
// no gap.
void AddRingColliders(Object& object, int layer) {
    object.SetLayer(layer);
    const Vec3 middle = kUp * (kShieldHeight / 2);
    for (const float side : {-kShieldRadius, kShieldRadius}) {
        object.Add<BoxCollider>(Vec3(kShieldSide, kShieldHeight, kShieldThickness), middle + kForward * side);
        object.Add<BoxCollider>(Vec3(kShieldThickness, kShieldHeight, kShieldSide), middle + kRight * side);
    }
}

DefendShield& BuildShield(Object& slot) {
    Object& object = slot.AddChild("Shield");
    AddRingColliders(object, Layers::DefendTeamAttackTime);
    // The same ring again on another layer. SetUpCollisions makes only WorldCollision and Barrier
    // solid, so the first ring alone would not stop a walker.
    AddRingColliders(object.AddChild("Barrier"), Layers::Barrier);
    auto& shield = object.Add<DefendShield>();

    // One breaking effect serves all levels, while each has its own impact effect. These and the
    // models hang on the slot, so switching off the shield's object would take away its colliders
    // but leave them.
    Object& breaking = AddEffect(slot, "shieldBreak", "shield_break", 1.6f);
    for (const ShieldLook& look : kShieldLooks) {
        const ModelInstance& model = SpawnModel(slot, look.Model);
        shield.ShieldLevels.push_back({model.Find("Whole"), model.Find("Broken"),
                                       AddEffect(slot, look.ImpactParticles, look.ImpactSound, 0.3f), breaking});
    }
    // Comes after the loop, when there are levels to choose from.
    shield.SetTowerLevel(0);
    return shield;
}

/// Call it last, since new children would take the layer.
void MakeSelectable(Object& object, Vec3 size) {
    object.SetLayer(Layers::DefendTeamBuildTime);
    object.Add<BoxCollider>(size, kUp * (size.y / 2));
    object.Add<AudioSource>(AudioClip{"tower_select"});
}

/// In a strike it is solid, and a ring shows from where the player can work on it.
void AddSpecialModels(Object& object, const std::string& name, Ref<Object>& buildTime, Ref<Object>& attackTime) {
    // The same model is spawned twice, and only the second has its Armed part switched on here.
    buildTime = SpawnModel(object, "base/" + name).Owner();
    const ModelInstance& armed = SpawnModel(object, "base/" + name);
    armed.Find("Armed")->SetActive(true);
    attackTime = armed.Owner();
    // The model decides: one with a Clock child gets the timer, and one without is left as it is.
    if (Object* clock = armed.Find("Clock")) {
        clock->Add<TextMesh>(0.2f, Color::Hex(0xFF3B30));
        clock->Add<BombTimer>();
    }
    Object& barrier = attackTime->AddChild("Barrier");
    barrier.SetLayer(Layers::Barrier);
    // Centred at half its height, so it stands on the ground and reaches up to 1.2.
    barrier.Add<BoxCollider>(Vec3(1.1f, 1.2f, 1), kUp * 0.6f);
}

} // namespace

DefendTower& BuildDefendTower(Object& parent) {
    Object& slot = AddHidden(parent, "Tower");
    auto& tower = slot.Add<DefendTower>();
    tower.Offset = {0, 1.5f, 0};
    SpawnModel(slot, "base/tower");
    tower.ShowcaseBot = BuildDefenderShowcase(slot);
    tower.TerroristBot = BuildDefender(slot);
    tower.TerroristBot->MyTower = tower;
    // The fighting bot shares the slot with the showcase one, and starts switched off even when
    // the slot is switched on.
    tower.TerroristBot->Owner().SetActive(false);
    tower.Shield = BuildShield(slot);
    tower.Shield->MyDefender = tower.TerroristBot;
    MakeSelectable(slot, {3.2f, 2.4f, 3.2f});
    return tower;
}

SpecialTower& BuildSpecialTower(Object& parent) {
    Object& object = AddHidden(parent, "Special");
    auto& special = object.Add<SpecialTower>();
    special.Offset = {0, 1, 0};
    // Both kinds are built into each special, and nothing here decides which one it will be.
    AddSpecialModels(object, "bomb", special.BuildTimeBomb, special.AttackTimeBomb);
    AddSpecialModels(object, "safe", special.BuildTimeSafe, special.AttackTimeSafe);
    MakeSelectable(object, {2.8f, 1.8f, 2.8f});
    return special;
}

} // namespace redoubt
