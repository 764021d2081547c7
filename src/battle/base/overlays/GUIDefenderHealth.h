#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"

namespace redoubt {

class DefendTower;

/// The bar over a defender's head in a strike. It follows him by itself, and shows only while the player can see his
/// tower. The defender fills it in, and switches its object off when he dies.
class GUIDefenderHealth final : public Component {
public:
    /// It starts switched off.
    static GUIDefenderHealth& Build(Widget& sheet, DefendTower& tower);

    Ref<Sprite> icnRank;
    Ref<Label> lblName;
    Ref<ProgressBar> prgHealth;
    /// Trails behind the health, to show what the last hits took.
    Ref<ProgressBar> prgHealthGlow;
    Ref<Sprite> icnBlind;
    Ref<Widget> Me;

    void SetHealth(float healthFrac);

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsInSight(Vec3 eye) const;

    Ref<DefendTower> tower_;
};

} // namespace redoubt
