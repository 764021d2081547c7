/*
 * Assembles defenders, strikers and the idle showcase figure from models, colliders, effects and
 * components. AddBot builds what both sides share and takes the differences from a Side;
 * BuildDefender and BuildStriker then add what only their own kind needs. Order matters: the
 * skeleton comes first, since head, spine, shield, gun and shadow hang on its named children, and
 * FitChest can run only when AddBot has set the spine. Shield and hit effects start switched off.
 */
#include "battle/bots/BotTemplates.h"

#include "battle/bots/BotDefenderShowcase.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotKinds.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/DecisionGraphs.h"
#include "battle/bots/body/RagDoll.h"
#include "battle/bots/gun/GunEffects.h"
#include "battle/player/effects/ImpactEffect.h"
#include "game/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// What sets one side's bots apart from the other's.
struct Side {
    const char* Controller;
    int Layer;
    // A view of the static table in DecisionGraphs; nothing is copied or owned here.
    std::span<const GraphState> Graph;
    // AddBot fills the skins and AddWeapon the guns in this order, so the same index names a
    // kind's model and its gun.
    std::span<const BotKind> Kinds;
    Color Tracers;
    const char* RiotShield;
};

constexpr float kHitEffectSeconds = 0.35f;
/// The share of a bullet that gets through a riot shield.
constexpr float kRiotShieldDamage = 0.15f;

Rigidbody& AddLooseBox(Object& object, Vec3 size, Vec3 centre, float mass) {
    object.Add<BoxCollider>(size, centre);
    auto& body = object.Add<Rigidbody>(mass);
    // While kinematic, the body ignores gravity and pushes, so the object stays with the hand or
    // holder that carries it.
    body.IsKinematic = true;
    body.AngularDrag = 0.5f;
    return body;
}

Object& AddHitEffect(Object& parent, const std::string& preset) {
    Object& effect = parent.AddChild(preset);
    // Switched off before the particles are added, so that building a bot shows no blood or
    // sparks.
    effect.SetActive(false);
    effect.Add<ParticleSystem>(preset);
    effect.Add<ImpactEffect>(kHitEffectSeconds);
    return effect;
}

Object& AddRiotShield(BotBody& bot, Object& holder, const char* model) {
    Object& object = SpawnModel(holder, model).Owner();
    object.SetActive(false);
    auto& plate = object.Add<BotShield>();
    plate.Bot = bot;
    plate.RigidBodyComponent = AddLooseBox(object, {0.52f, 0.9f, 0.08f}, Vec3(0), 5);
    // At 0.15, a hit of 40 comes through as 6.
    plate.DamageMult = kRiotShieldDamage;
    return object;
}

BotWeapon& AddWeapon(Object& bot, Object& hand, const Side& side) {
    Object& object = hand.AddChild("Weapon");
    object.SetLayer(Layers::NeuteralObjects);
    // The box is fitted to the gun when it is dropped.
    AddLooseBox(object, Vec3(0.1f), Vec3(0), 3);
    auto& weapon = object.Add<BotWeapon>();
    weapon.MyParent = hand;
    // The hand carries the gun, but the bot's root object is its parent for dropping, so a dropped
    // gun need not follow the arm.
    weapon.DropParent = bot;
    for (const BotKind& kind : side.Kinds) weapon.Weapons.push_back(kind.Gun);
    // Each slot gets a tracer of its own in the side's colour, built along with the bot.
    for (Ref<BotBullet>& tracer : weapon.Bullets) tracer = BuildBotBullet(bot, side.Tracers);
    return weapon;
}

// Works for both kinds of bot, as it touches only members that they have in common. It returns the
// bot with its graph attached, and the caller sets the values particular to its kind.
template <class Bot>
Bot& AddBot(Object& parent, const char* name, const Side& side) {
    Object& object = parent.AddChild(name);
    object.SetLayer(side.Layer);
    Bot& bot = object.Add<Bot>();
    Object& skeleton = SpawnModel(object, BotKinds::kSkeleton).Owner();
    AddRagDoll(bot, skeleton);
    for (const BotKind& kind : side.Kinds) bot.Skins.emplace_back(skeleton, kind.Model);
    bot.Head = skeleton.Child("Eyes");
    bot.Spine = skeleton.Child("Spine");
    bot.RiotShield = AddRiotShield(bot, skeleton.Child("Shield"), side.RiotShield);
    bot.Weapon = AddWeapon(object, skeleton.Child("Gun"), side);
    bot.BloodEffect = AddHitEffect(object, "blood");
    bot.SparkEffect = AddHitEffect(object, "sparks");
    object.Add<BlobShadow>().Follows = skeleton.Child("Hips");
    bot.Voice = object.Add<AudioSource>();
    bot.Voice->SpatialBlend = 1;
    bot.Voice->MaxDistance = 50;
    bot.AnimatorComponent = AddAnimator(object, side.Controller);
    bot.Graph = object.Add<StateMachine>(side.Graph, bot);
    return bot;
}

// Keeps two chest boxes, the real one as found on the spine and a larger one derived from it.
// Needs a spine that already has its box collider.
void FitChest(BotDefenderTerrorist& bot) {
    bot.ChestCollider = bot.Spine->Get<BoxCollider>();
    bot.RealChestBoxSize = bot.ChestCollider->Size;
    bot.RealChestBoxCenter = bot.ChestCollider->Center;
    // Wider, deeper and lower, but no higher: it must not take shots meant for the head.
    bot.AutoTrigChestBoxSize = bot.RealChestBoxSize + Vec3(0.22f, 0.1f, 0.1f);
    // The added height of 0.1 would raise the top by 0.05. Lowering the centre by 0.07 brings the
    // top to 0.02 below the real one and the bottom to 0.12 below. Change the two numbers
    // together.
    bot.AutoTrigChestBoxCenter = bot.RealChestBoxCenter - kUp * 0.07f;
}

} // namespace

BotDefenderTerrorist& BuildDefender(Object& parent) {
    World& world = parent.GetWorld();
    // The values are matched to Side's fields by position, so a new field there must be added here
    // and in BuildStriker in the same place.
    const Side side{"defender",           Layers::DefendTeamAttackTime,
                    DefenderGraph(),      world.Get<BotKinds>().Defenders,
                    Color::Hex(0xFF6A2A), BotKinds::kDefenderRiotShield};
    return world.Build([&]() -> BotDefenderTerrorist& {
        auto& bot = AddBot<BotDefenderTerrorist>(parent, "Defender", side);
        bot.EnemyDetectionMask = MaskOf(Layers::WorldCollision, Layers::Player, Layers::StrikeTeamAttackTime);
        // Any slower, and a player who aims well kills him before his first shot.
        bot.UnhideDuration = 0.8f;
        FitChest(bot);
        bot.Barrier = bot.Owner().AddChild("Barrier");
        bot.Barrier->SetLayer(Layers::Barrier);
        // The centre lies at half of the 1.8 height, so the capsule stands on the bot's origin
        // between the feet.
        bot.Barrier->Add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f);
        return bot;
    });
}

BotDefenderShowcase& BuildDefenderShowcase(Object& parent) {
    Object& object = parent.AddChild("IdleDefender");
    object.Add<BlobShadow>();
    // One round of the curve lasts 10: a swing until 2, rest until 5, the opposite swing until 7,
    // rest until 10. It begins and ends at 0, so the loop closes without a jerk.
    auto& showcase = object.Add<BotDefenderShowcase>();
    // A slow look to one side, a pause, and back.
    showcase.curve =
        Curve({{0, 0}, {1, 1}, {2, 0}, {5, 0}, {6, -1}, {7, 0}, {10, 0}}, Curve::Shape::Smooth, Curve::Wrap::Loop);
    showcase.AmountMltplyr = 0.5f;
    return showcase;
}

BotStriker& BuildStriker(Object& parent) {
    World& world = parent.GetWorld();
    const Side side{"striker",
                    Layers::StrikeTeamAttackTime,
                    StrikerGraph(),
                    world.Get<BotKinds>().Strikers,
                    Color::Hex(0x8FDCFF),
                    BotKinds::kRiotShield};
    return world.Build([&]() -> BotStriker& {
        auto& bot = AddBot<BotStriker>(parent, "Striker", side);
        // The walking animation moves the body, and StayOnWalkableGround then takes the navigation
        // agent along.
        bot.AnimatorComponent->ApplyRootMotion = true;
        bot.MainSpine = bot.Spine;
        bot.EnemyFrntShootIntrvl = 0.3f;
        bot.EnemyBackShootIntrvl = 0.2f;
        // When EngagingTimer has passed this, KeepsEnemy fails and the next decision chooses
        // afresh, though it may settle on the same defender.
        bot.MaxEngagingTime = 12;
        bot.FixedPosURF = {{0, 4}, {0.4f, 14}, {1, 18}};
        bot.FixedRotCoolDownDuration = 0.4f;
        bot.Owner().AddChild("HelperWalkForward");
        bot.Owner().Add<NavAgent>().Acceleration = 30;
        return bot;
    });
}

} // namespace redoubt
