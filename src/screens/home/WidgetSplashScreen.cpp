#include "screens/home/WidgetSplashScreen.h"

#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// The logo fades from the start, and the dark ground after it from FadeStart seconds on; alpha per second.
constexpr float FadeStart = 0.25f, FadeSpeed = 3;

} // namespace

Sprite& WidgetSplashScreen::AddLogo(Widget& parent) {
    return kit::Picture(parent, "Logo", Anchors::Around({0.5f, 0.62f}, {640, 320}), "logo");
}

void WidgetSplashScreen::BuildLayout() {
    LoadingScreen::BuildLayout();
    kit::Picture(Root(), "Halo", Anchors::Around({0.5f, 0.62f}, {1100, 620}), "glow", Tone::Backdrop).KeepAspect =
        false;
    AddLogo(Root());
    BlackBack = kit::Block(Root(), "BlackBack", {}, Tone::Backdrop);
    Logo = AddLogo(Root());
}

void WidgetSplashScreen::OnCreate() {
    PickTip();
    ShowRegion(1);
    StartTime = Time().Now;
}

void WidgetSplashScreen::Update() {
    MenuWidget::Update();
    const float fade = FadeSpeed * Time().Delta;
    Logo->Alpha = MoveTowards(Logo->Alpha, 0, fade);
    if (Time().Now > StartTime + FadeStart) BlackBack->Alpha = MoveTowards(BlackBack->Alpha, 0, fade);
}

} // namespace redoubt
