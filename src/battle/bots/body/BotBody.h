#pragma once

#include <vector>

#include "battle/bots/Character.h"
#include "battle/bots/body/Skin.h"
#include "platform/core/Curve.h"

namespace redoubt {

class Animator;
class AudioSource;
class BotWeapon;
class StateMachine;

/// What defenders and strikers share: an animated figure with hit boxes, a gun and a decision graph, which falls as a
/// rag doll.
class BotBody : public Character {
public:
    std::vector<Skin> Skins;
    Ref<Object> RiotShield;
    Ref<BotWeapon> Weapon;
    Ref<Object> Spine;
    /// From the head to the health bar.
    Vec3 HealthPosOffset{0, 0.55f, 0};
    float ChanceOfBloodEffect = 1;
    /// Each switches itself off when it has played.
    Ref<Object> BloodEffect, SparkEffect;
    Ref<AudioSource> Voice;
    Ref<Animator> AnimatorComponent;
    Ref<StateMachine> Graph;
    /// Seconds after which it must choose its enemy again.
    float MaxEngagingTime = 8;

    /// The pose that it is being eased into. An easing runs while its timer is below its duration and the pose is
    /// farther off than its approximation; the curve gives its rate a second over that time.
    Curve FixedPosURF;
    Vec3 FixedPos{0};
    Quat FixedQuat = kNoRotation;
    float FixedPosCoolDownDuration = 0.3f, FixedPosCoolDownTimer = 1, FixedPosApprox = 0;
    float FixedRotCoolDownDuration = 0.3f, FixedRotCoolDownTimer = 1, FixedRotApprox = 0;

    Ref<Character> EngagedChar;
    /// Seconds since it last dropped an enemy.
    float EngagingTimer = 0;
    int BurstBullets = 0;
    /// Those that were showing at the last reset.
    std::vector<Ref<BotBodyPart>> BodyParts;

    void ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 hitPosition,
                     BotBodyPart::BodyMaterial bodyMat) override;

    void GotoHidePos();
    void GotoUnhidePos();
    void GotoShootPos();
    void GotoReloadPos();

protected:
    void Reset(float initHealth, int weaponNo, float damage, int skinNo, bool hasRiotShield);
    /// Leaves only this layer of the animator on top of the first, and poses the figure. It completes a reset.
    void UseAnimationLayer(int layer);
    /// One shot of the burst at the engaged enemy. It never misses, but a blind one hurts nobody.
    void Shoot(bool blindShoot);
    /// What one of its shots does to the engaged enemy.
    virtual void HurtEnemy(float damage);
    /// Adds the fading kick of its own shots and of hits to the animated spine.
    void ShakeSpine();

    Quat SpineRotation = kNoRotation;
    Vec3 SpineLocalPosOffset{0};

private:
    void ShowHit(BotBodyPart::BodyMaterial material, Vec3 position, Vec3 push);
    void GoLimp(Vec3 push);

    /// The axis of the spine's flinch, as long as its angle in degrees.
    Vec3 flinch_{0};
};

} // namespace redoubt
