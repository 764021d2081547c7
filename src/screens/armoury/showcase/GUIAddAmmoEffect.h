#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Label.h"

namespace redoubt {

/// An amount received, which rises and fades in real time. It is switched off in between.
class GUIAddAmmoEffect : public Component {
public:
    static GUIAddAmmoEffect& Build(Widget& parent, std::string name, Anchors edges);

    /// Starts again if it is still running.
    void ShowEffect(int amount);

private:
    void Update() override;

    Ref<Label> lblAmmo;
    Curve curvAlpha{{0, 1}, {0.7f, 1}, {1, 0}}, curvMain{{0, 0}, {0.3f, 0.7f}, {1, 1}};
    /// 1 / its seconds, and its rise in UI units.
    float SpeedMltplyr = 0.5f, AmntMltplyr = 90;
    float Timer = 0;
};

} // namespace redoubt
