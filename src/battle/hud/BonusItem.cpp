/*
 * Runs a pickup from its making to its disappearance. Build assembles it switched off, and it
 * spins and bobs while active. SetIsCollected(true) grants the bonus, counts it for the challenges
 * and starts a fast spin and shrink, after which a delayed call switches the object off. Reset
 * restores it for another use but does not switch it on, so whoever reuses it must do that as
 * well.
 */
#include "battle/hud/BonusItem.h"

#include <cmath>

#include "battle/hud/WidgetStrike.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/effects/Effect.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/model/ModelInstance.h"
#include "services/TarnelAnalytics.h"
#include "ui/GUIManager.h"
#include "ui/kit/Theme.h"

namespace redoubt {
namespace {

/// Degrees a second, and how many times faster it spins away.
constexpr float RotationSpeed = 70, kCollectedSpin = 30;
constexpr float InitScale = 1;
// Share of the remaining size lost per second. At 50 frames a second each frame takes 6 percent,
// so about 0.2 percent is left when kLingerSeconds are over and the object goes off.
constexpr float kShrinkRate = 3;
constexpr float kLingerSeconds = 2;
// Of the player's full hit points, not of those missing: 150 gives 37, the fraction being cut off.
constexpr float kHealedShare = 0.25f;
/// Metres, and radians a second.
constexpr float kHoverHeight = 1.25f, kGlowSize = 2.2f, kBobHeight = 0.07f, kBobSpeed = 2.2f;

// Part of asset names, as in "pickup_ammo" for the sound and "pickups/ammo" for the model, so
// these words must match the assets.
std::string NameOf(BonusID kind) {
    switch (kind) {
    case BonusID::BonusHealthGathered: return "health";
    case BonusID::BonusAmmoGathered: return "ammo";
    case BonusID::BonusArmorGathered: return "armor";
    default: return "gold";
    }
}

Tone ToneOf(BonusID kind) {
    switch (kind) {
    case BonusID::BonusHealthGathered: return Tone::Money;
    case BonusID::BonusAmmoGathered: return Tone::Accent;
    case BonusID::BonusArmorGathered: return Tone::Ally;
    default: return Tone::Gold;
    }
}

/// The glow shows it from across a yard, and the shadow shows that it floats.
void AddGlowAndShadow(Object& model, Color tint) {
    auto& glow = model.Add<SpriteQuad>();
    glow.Faces = SpriteQuad::Facing::Camera;
    glow.Size = Vec2(kGlowSize);
    glow.Tint = tint.WithAlpha(0.5f);
    // Beside the model and not below it, so that the shadow neither bobs, spins nor shrinks with
    // it.
    Object& ground = model.Parent()->AddChild("Ground");
    ground.SetLocalPosition(-kUp * kHoverHeight);
    ground.Add<BlobShadow>();
}

} // namespace

BonusItem& BonusItem::Build(Object& parent, redoubt::BonusID kind) {
    const std::string name = NameOf(kind);
    Object& object = parent.AddChild("Pickup " + name);
    object.SetActive(false);
    object.SetLayer(Layers::DefendTeamAttackTime);
    auto& item = object.Add<BonusItem>();
    item.BonusID = kind;
    item.MyCollider = object.Add<CapsuleCollider>(0.5f, 1.1f);
    item.sound_ = object.Add<AudioSource>(AudioClip{"pickup_" + name});
    item.model_ = object.AddChild("Model");
    SpawnModel(*item.model_, "pickups/" + name);
    AddGlowAndShadow(*item.model_, theme::ColorOf(ToneOf(kind)));
    item.Effect = object.AddChild("Effect");
    item.Effect->SetActive(false);
    item.Effect->Add<ParticleSystem>("pickup");
    return item;
}

void BonusItem::PlaceOver(Vec3 ground) {
    Owner().SetPosition(ground + kUp * kHoverHeight);
}

void BonusItem::SetIsCollected(bool collected) {
    // Further hits on a collected item end here, so the bonus is granted once. False is let
    // through at any time, which makes Reset harmless on a fresh item.
    if (collected && _IsCollected) return;
    _IsCollected = collected;
    // Drops a Disable still waiting from the last collection; without this, an item reset within
    // two seconds would be switched off again.
    CancelCalls();
    Effect->SetActive(collected);
    // While it shrinks away it can no longer be hit.
    MyCollider->SetEnabled(!collected);
    Owner().Child("Ground").SetActive(!collected);
    if (!collected) {
        Scale = InitScale;
        model_->SetLocalScale(Vec3(Scale));
        return;
    }
    sound_->Play();
    Grant();
    ChallengeManager::ItemFounded(GameManager::Client, BonusID);
    // The object stays active meanwhile, so that the sound, the particles and the shrinking can
    // play out.
    CallAfter(kLingerSeconds, [this] { Disable(); });
}

void BonusItem::Disable() {
    Owner().SetActive(false);
}

void BonusItem::Update() {
    const float dt = Time().Delta;
    const float turn = RotationSpeed * (_IsCollected ? kCollectedSpin : 1) * dt;
    // The rotation is built up frame by frame, and normalizing stops rounding errors from piling
    // up in it.
    model_->SetLocalRotation(glm::normalize(AngleAxis(turn, kUp) * model_->LocalRotation()));
    // Taken straight from the clock, not added up, so the model swings 0.07 either side of its
    // place and cannot wander off.
    model_->SetLocalPosition(kUp * kBobHeight * std::sin(Time().Now * kBobSpeed));
    if (!_IsCollected) return;
    Scale = Lerp(Scale, 0, kShrinkRate * dt);
    model_->SetLocalScale(Vec3(Scale));
}

// Changes no totals itself but tells the HUD, which gets an amount only for health. Gold is also
// tagged for the analytics.
void BonusItem::Grant() const {
    WidgetStrike& hud = *GUIManager::Me->StrikeHUD;
    switch (BonusID) {
    case BonusID::BonusGoldGathered:
        hud.ShowBonusEffect(BonusID);
        TarnelAnalytics::AddTag("BonusGold", 1);
        break;
    case BonusID::BonusHealthGathered:
        hud.ShowHealthEffect(TruncateToInt(kHealedShare * PlayerAssets::Me->FPSPlayerComponent->MaxHitPoints));
        break;
    case BonusID::BonusAmmoGathered: hud.ShowAmmoEffect(); break;
    case BonusID::BonusArmorGathered: hud.ShowArmorEffect(); break;
    default: break;
    }
}

} // namespace redoubt
