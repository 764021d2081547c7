/*
 * Lays out the picture, tip and progress bar of a loading screen and fills them on request.
 * BuildLayout makes the widgets that the other methods use without a null check, so it must run
 * first.
 */
#include "battle/flow/LoadingScreen.h"

#include "foundation/CommonDB.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"
#include "ui/kit/Kit.h"

namespace redoubt {

void LoadingScreen::BuildLayout() {
    HideBottom = true;
    Widget& root = Root();
    root.Touchable = true;
    kit::Block(root, "Back", {}, Tone::Backdrop);
    // As wide as the widest screen; narrower ones see its middle.
    texMainSplash = kit::Picture(root, "texMainSplash", Anchors::At(spot::kCenter, {1680, kUiHeight}), "");
    kit::Picture(root, "Shade", Anchors::BottomBand(280), "fade", Tone::Backdrop).KeepAspect = false;

    lblTipOfTheDay = kit::Paragraph(root, "lblTipOfTheDay", Anchors::At(spot::kBottom, {860, 64}, {0, 64}),
                                    {Type::Body, Align::Center});
    Sprite& track = kit::Block(root, "Track", Anchors::At(spot::kBottom, {564, 14}, {0, 38}), Tone::Outline);
    progress = kit::Bar(track, "progress", Anchors::Fill(2), Tone::Accent);
    SetPercent(0);
}

void LoadingScreen::SetPercent(float percent) {
    // The bar never drops below one hundredth, so a sliver shows even at 0.
    progress->SetValue(std::max(percent, 0.01f));
}

std::string LoadingScreen::SplashOf(int regionId) {
    // Regions count from 1 but pictures from 0, so region 1 uses "splash 0".
    return Format("splash {0}", regionId - 1);
}

void LoadingScreen::ShowRegion(int regionId) {
    const std::string splash = SplashOf(regionId);
    // A region without a picture leaves the present one in place.
    if (System<Widgets>().HasSprite(splash)) texMainSplash->SpriteName = splash;
}

void LoadingScreen::PickTip() {
    const auto& tips = CommonDB::TipOfTheDays;
    // The upper bound is left out, so the index stays within the list; an empty list leaves the
    // label alone.
    if (tips.Count() > 0) lblTipOfTheDay->Text = tips[Rng().Range(0, tips.Count())];
}

} // namespace redoubt
