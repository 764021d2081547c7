#pragma once

#include <vector>

#include "foundation/record/ClientItems.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Animator;
struct BotKind;

/// One kind of defender on show, in the shop or on a tower at home. Switched on, it takes its pose and its weapons.
class GUIShowCaseDefenderSkin final : public Component {
public:
    static GUIShowCaseDefenderSkin& Build(Object& parent, const BotKind& kind, ClientTowerID tower);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWeapons(bool shown);

    Ref<Animator> Anim;
    /// The animator's layer that holds this kind's pose.
    int poseLayer_ = 0;
    std::vector<Ref<Object>> weapons;
};

} // namespace redoubt
