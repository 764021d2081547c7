#pragma once

#include "battle/flow/LoadingScreen.h"

namespace redoubt {

/// The screen of the start. It opens as the logo on a dark ground, which fades to the title picture.
class WidgetSplashScreen : public LoadingScreen {
public:
    /// In the same place on every screen of the start, so that one runs into the next.
    static Sprite& AddLogo(Widget& parent);

    void BuildLayout() override;
    void Update() override;

private:
    void OnCreate() override;

    Ref<Sprite> BlackBack, Logo;
    float StartTime = 0;
};

} // namespace redoubt
