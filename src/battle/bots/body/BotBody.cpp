/*
 * Runs what a bot's body does between two resets: animation triggers, burst fire, hits taken and
 * the fall at death. Reset readies the graph, the parts and the animator, and UseAnimationLayer
 * has to follow it to finish the pose. Shoot and ApplyDamage only store a kick and a flinch;
 * ShakeSpine lays them over the animated spine and lets them fade. The hit that kills leads to
 * GoLimp, which hands the figure over from the animator to physics.
 */
#include "battle/bots/body/BotBody.h"

#include "battle/bots/gun/BotWeapon.h"
#include "game/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// The shares of the recoil and of the flinch that fade each second.
constexpr float kRecoilFade = 35, kFlinchFade = 9;
constexpr float kFlinchDegrees = 11;
constexpr float kChanceOfCry = 0.5f;
/// Metres a second for each metre of height: a body topples away from the shot instead of folding where it stood.
constexpr float kToppleSpeed = 1.2f;
/// Seconds from a death until the body meets the ground.
constexpr float kFallTime = 0.6f;

/// An object that is switched on, as far as the objects up to `root` decide it.
bool IsShownBelow(const Object& object, const Object& root) {
    // The root's own switch is not consulted, so the parts count as shown even while the whole bot
    // is switched off.
    return &object == &root || (object.IsActiveSelf() && IsShownBelow(*object.Parent(), root));
}

} // namespace

void BotBody::Reset(float initHealth, int weaponNo, float damage, int skinNo, bool hasRiotShield) {
    Character::Reset(initHealth);
    // Drops the sound of the body's fall if the bot is reset within 0.6 seconds of its death.
    CancelCalls();
    RiotShield->SetActive(hasRiotShield);
    Weapon->Reset(weaponNo, damage, *Graph);
    for (int i = 0; i < std::ssize(Skins); ++i) Skins[i].SetActive(i == skinNo);

    BodyParts.clear();
    for (BotBodyPart* part : Owner().GetAllInChildren<BotBodyPart>()) {
        part->Reset();
        // Depends on the shield and the skins having been switched above. A part below a hidden
        // shield is reset but not listed, so GoLimp leaves it alone.
        if (IsShownBelow(part->Owner(), Owner())) BodyParts.emplace_back(part);
    }
    BurstBullets = 0;
    SpineLocalPosOffset = flinch_ = Vec3(0);
    Graph->Restart();
    AnimatorComponent->SetEnabled(true);
    AnimatorComponent->Restart();
    AnimatorComponent->Rebind();
}

void BotBody::UseAnimationLayer(int layer) {
    for (int i = 1; i < AnimatorComponent->LayerCount(); ++i) AnimatorComponent->SetLayerWeight(i, i == layer ? 1 : 0);
    AnimatorComponent->Advance(0);
    // Read after the step of zero length, so that it holds the spine's rotation in the pose of the
    // chosen layer.
    SpineRotation = Spine->Rotation();
}

void BotBody::GotoHidePos() {
    AnimatorComponent->SetTrigger("Hide");
}

void BotBody::GotoUnhidePos() {
    AnimatorComponent->SetTrigger("Unhide");
}

void BotBody::GotoShootPos() {
    AnimatorComponent->SetTrigger("Shooting");
}

void BotBody::GotoReloadPos() {
    AnimatorComponent->SetTrigger("Reload");
}

void BotBody::Shoot(bool blindShoot) {
    // EngagedChar must be set whenever these tests pass, as the next steps use it unchecked.
    if (IsDead() || BurstBullets <= 0 || Weapon->OutOfAmmo()) return;
    --BurstBullets;
    const Vec3 target = EngagedChar->Head->Position();
    Weapon->Shoot(target);
    if (!blindShoot) HurtEnemy(Weapon->Damage(SquaredDistance(Owner().Position(), target)));
    // Replaces what is left of the last kick, so quick shots do not pile up. A blind shot uses up
    // a bullet of the burst and kicks as well.
    SpineLocalPosOffset = {0, 0, Weapon->KickAmount()};
}

void BotBody::HurtEnemy(float damage) {
    EngagedChar->ApplyDamage(damage, false, this, Head.Get(), EngagedChar->Head->Position(),
                             BotBodyPart::BodyMaterial::Flesh);
}

void BotBody::ShakeSpine() {
    Spine->SetLocalPosition(Spine->LocalPosition() + SpineLocalPosOffset);
    // The threshold also keeps a flinch of zero length out of the division that yields the axis.
    if (const float degrees = glm::length(flinch_); degrees > 0.1f)
        Spine->SetRotation(AngleAxis(degrees, flinch_ / degrees) * Spine->Rotation());
    // The exponential makes the fade independent of the frame rate. A frame of 0.02 s leaves
    // exp(-0.7), about 50%, of the kick and exp(-0.18), about 84%, of the flinch; two frames of
    // 0.01 s leave the same.
    SpineLocalPosOffset *= std::exp(-kRecoilFade * Time().Delta);
    flinch_ *= std::exp(-kFlinchFade * Time().Delta);
}

void BotBody::ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 hitPosition,
                          BotBodyPart::BodyMaterial bodyMat) {
    // Must be read before the base class takes the damage. It tells the killing hit, which calls
    // GoLimp, from later hits on the body, which only show an effect.
    const bool wasDead = IsDead();
    Character::ApplyDamage(damage, headShot, shooter, shooterTrans, hitPosition, bodyMat);
    const Vec3 push =
        shooterTrans ? Normalized(Flat(Owner().Position() - shooterTrans->Position())) : -Owner().Forward();
    ShowHit(bodyMat, hitPosition, push);
    if (wasDead) return;
    if (IsDead()) return GoLimp(push);
    if (bodyMat != BotBodyPart::BodyMaterial::Flesh) return;
    // The axis lies level and square to the push, so the spine tips the way the shot went. A new
    // hit replaces a flinch that is still fading.
    flinch_ = glm::cross(kUp, push) * kFlinchDegrees;
    if (!Voice->IsPlaying() && Rng().Chance(kChanceOfCry)) Voice->PlayOneShot({"pain"});
}

void BotBody::ShowHit(BotBodyPart::BodyMaterial material, Vec3 position, Vec3 push) {
    const bool isFlesh = material == BotBodyPart::BodyMaterial::Flesh;
    Object& effect = isFlesh ? *BloodEffect : *SparkEffect;
    // An effect that is still playing is not restarted. Only blood is left to chance; sparks
    // ignore ChanceOfBloodEffect.
    if (effect.IsActiveSelf() || (isFlesh && Rng().Value() > ChanceOfBloodEffect)) return;
    effect.SetPose(position, LookRotation(-push));
    effect.SetActive(true);
}

void BotBody::GoLimp(Vec3 push) {
    AnimatorComponent->SetEnabled(false);
    RiotShield->SetLayer(Layers::NeuteralObjects);
    for (const Ref<BotBodyPart>& part : BodyParts) {
        part->FinishAndRest();
        // Set after FinishAndRest has made the part dynamic. A part 1.5 m above the bot's origin
        // gets 1.8 m/s, one level with it none, which tips the body over.
        part->RigidBodyComponent->Velocity = push * kToppleSpeed * (part->Owner().Position().y - Owner().Position().y);
    }
    Weapon->Rest();
    Voice->Stop();
    Voice->PlayOneShot({"death"});
    CallAfter(kFallTime, [this] { Voice->PlayOneShot({"body_fall"}); });
}

} // namespace redoubt
