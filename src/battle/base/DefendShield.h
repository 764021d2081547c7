#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class BotDefenderTerrorist;
struct ClientTower;
struct TowerData;

/// The wall that a defender ducks behind. Its object holds the collider that takes the shots, and goes off when it
/// breaks; the models lie beside that object, so they stay.
class DefendShield final : public Component {
public:
    /// One look.
    struct DefenderShieldLevel {
        Ref<Object> ShieldOK, ShieldDestroyed;
        /// These two switch themselves off when they have played.
        Ref<Object> ImpactEffect, DestroyEffect;

        void RestoreGraphics(bool active) const;
        void Destroy() const;
    };

    Ref<BotDefenderTerrorist> MyDefender;
    /// Lowest levels first; at least one.
    std::vector<DefenderShieldLevel> ShieldLevels;
    float Hitpoint = 0;
    int TowerLevel = 0;
    int SkinIdx = 0;

    /// Shows that level's look, whole.
    void SetTowerLevel(int level);
    bool IsDestroyed() const { return Hitpoint <= 0; }
    /// Makes it ready for a strike.
    void Reset(const TowerData& dbTower, const ClientTower& tower);
    /// `normal` is the way that the sparks fly.
    void ApplyDamage(float damage, Vec3 pos, Vec3 normal);

private:
    void Break();
};

} // namespace redoubt
