#pragma once

#include <string_view>

#include "platform/widgets/Sprite.h"
#include "ui/elements/Motion.h"

namespace redoubt {

/// A panel that congratulates the player over the menus, and stays until its button is pressed.
class Celebration : public Component {
public:
    void btnOK_Clicked();

protected:
    /// Lays out what all such panels share, and returns the strip for their own lines of text.
    Widget& BuildFrame(std::string_view englishTitle);
    void Begin();

    Ref<Sprite> icnMain;

private:
    void Update() override;

    Ref<Sprite> icnGlow;
    Ref<Object> effParticle;
    Motion GlowCurve{{{0.1f, 0}, {0.35f, 1}, {1, 0.6f}}};
    Motion AlphaCurve{{{0, 0}, {0.2f, 1}}};
    Motion ScaleCurve{{{{0, 2.2f}, {0.25f, 0.92f}, {0.4f, 1}}, Curve::Shape::Smooth}};
    float EffectStartTime = 0.25f;
    float StartTime = 0;
    bool sparksFlew_ = false;
};

} // namespace redoubt
