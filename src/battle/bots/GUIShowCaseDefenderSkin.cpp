/*
 * Builds a defender figure for show: a model with an animator, a gun and, for the pistol tower, a
 * riot shield. Switching the component on raises the weight of its pose layer and shows the
 * weapons; switching it off hides the weapons and leaves the pose alone.
 */
#include "battle/bots/GUIShowCaseDefenderSkin.h"

#include "battle/bots/BotKinds.h"
#include "platform/animation/Animator.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Seconds by which two figures may breathe out of step.
constexpr float kLargestOffset = 10;

} // namespace

GUIShowCaseDefenderSkin& GUIShowCaseDefenderSkin::Build(Object& parent, const BotKind& kind, ClientTowerID tower) {
    return parent.GetWorld().Build([&]() -> GUIShowCaseDefenderSkin& {
        Object& figure = SpawnModel(parent, kind.Model).Owner();
        Animator& animator = AddAnimator(figure, "defender");
        auto& skin = figure.Add<GUIShowCaseDefenderSkin>();
        skin.Anim = animator;
        // The tower's enum value doubles as the index of the pose layer, so ClientTowerID and the
        // layers of the "defender" animator must keep the same numbering.
        skin.poseLayer_ = static_cast<int>(tower);
        skin.weapons.emplace_back(SpawnModel(figure.Child("Gun"), kind.Gun.Model).Owner());
        if (tower == ClientTowerID::Pistol)
            skin.weapons.emplace_back(SpawnModel(figure.Child("Shield"), BotKinds::kDefenderRiotShield).Owner());
        return skin;
    });
}

void GUIShowCaseDefenderSkin::OnEnable() {
    Anim->SetLayerWeight(poseLayer_, 1);
    Anim->Advance(Rng().Range(0.0f, kLargestOffset));
    ShowWeapons(true);
}

void GUIShowCaseDefenderSkin::OnDisable() {
    ShowWeapons(false);
}

void GUIShowCaseDefenderSkin::ShowWeapons(bool shown) {
    for (const Ref<Object>& weapon : weapons)
        if (weapon) weapon->SetActive(shown);
}

} // namespace redoubt
