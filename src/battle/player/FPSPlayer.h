#pragma once

#include "battle/bots/Character.h"

namespace redoubt {

/// The striking player as a combatant. A hit is taken by the carried shield, else by the armour, else by the body.
class FPSPlayer final : public Character {
public:
    /// Prepares for a strike, once the player and the opponent's towers are in place.
    void LoadDataFromServer();
    /// Rewrites the battle screen's health and armour.
    void UpdateGUI() const;
    /// The points that fully charged armour absorbs.
    static float ArmorCapacity();

    void ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 position,
                     BotBodyPart::BodyMaterial bodyMat) override;
    bool IsPlayer() const override { return true; }
    bool IsDefender() const override { return false; }
    bool IsStriker() const override { return false; }

    void FixedUpdate() override;
    void Update() override;

    /// Switched on when the shield takes a hit, and when it breaks.
    Ref<Object> PlayerSparkEffect, PlayerSparkEffectBig;
    /// The player asks for the sights, and the gun allows it.
    bool zoomed = false;
    /// One pool for every gun that is carried with a shield.
    float ShieldMaxHitPoint = 40, ShieldHitPoint = 0;
    /// The armour left, 0..1.
    float KevlarPercent = 0;

private:
    bool ShieldFaces(Vec3 shooter) const;
    void HitShield(float damage);
    Vec3 NearestTower() const;
};

} // namespace redoubt
