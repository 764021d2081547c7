#include "screens/home/WidgetSplashScreen.h"

#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// Seconds before the dark ground fades, and alpha per second.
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
    if (Time().Now <= StartTime + FadeStart) return;
    BlackBack->Alpha = Logo->Alpha = MoveTowards(Logo->Alpha, 0, FadeSpeed * Time().Delta);
}

} // namespace redoubt
