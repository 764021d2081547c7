#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"

namespace redoubt {

/// The bar over a defender's head in a strike: as large far off as near, and seen through walls. The defender fills
/// it in and hangs it over his head, and switches its object off when he dies; `HealthBarSpacing` moves it.
class GUIDefenderHealth final : public Component {
public:
    /// UI units.
    static constexpr Vec2 kSize{124, 34};

    /// It starts switched off.
    static GUIDefenderHealth& Build(Widget& sheet);

    Ref<Sprite> icnRank;
    Ref<Label> lblName;
    Ref<ProgressBar> prgHealth;
    /// Glows behind the health, at the same value.
    Ref<ProgressBar> prgHealthGlow;
    Ref<Sprite> icnBlind;
    Ref<Widget> Me;
    /// The world point over the defender's head that it hangs from.
    Vec3 Anchor{0};

    void SetHealth(float healthFrac);
    /// Pins its foot to a point of the screen, in pixels, raised by `lift` UI units; z is ignored.
    void SetPosition(Vec3 screenPoint, float lift = 0);

    void OnEnable() override;

private:
    Anchors edges_;
};

} // namespace redoubt
