#pragma once

#include "battle/bots/body/BotBodyPart.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// A combatant: the player or a bot. Shots and grenades reach it through this class without knowing which.
class Character : public Component {
public:
    /// What enemies aim at, and where its own sight starts.
    Ref<Object> Head;
    float HitPoints = 0;
    /// The health given at the last reset.
    float MaxHitPoints = 0;

    bool IsDead() const { return HitPoints <= 0; }

    /// Takes one hit; the dead lose nothing. `shooterChar` is null for a grenade, and `shooterTrans` is the object that
    /// the shot came from, if any.
    virtual void ApplyDamage(float damage, bool headShot, Character* shooterChar, Object* shooterTrans,
                             Vec3 hitPosition, BotBodyPart::BodyMaterial mat);
    /// Once for each death.
    virtual void OnDead() {}
    virtual bool IsPlayer() const = 0;
    virtual bool IsDefender() const = 0;
    virtual bool IsStriker() const = 0;

protected:
    void Reset(float initHitPoints) { HitPoints = MaxHitPoints = initHitPoints; }
};

} // namespace redoubt
