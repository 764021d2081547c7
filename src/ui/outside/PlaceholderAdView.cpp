/*
 * Lays out a card that stands in for a video advertisement and keeps its countdown, time bar and
 * close button in step with the PlaceholderAd. The view reads the ad and never changes it; the one
 * way back is the close button, which calls Close on the ad.
 */
#include "ui/outside/PlaceholderAdView.h"

#include <cmath>

#include "foundation/GameDic.h"
#include "platform/core/Format.h"
#include "platform/outside/desktop/PlaceholderAd.h"
#include "ui/kit/Kit.h"

namespace redoubt {

void PlaceholderAdView::Build(Widget& parent, PlaceholderAd& ad) {
    using namespace theme;
    auto& view = parent.Owner().Add<PlaceholderAdView>(ad);
    // The backdrop takes the touches that miss the card, so they do not fall through to what lies
    // behind.
    kit::Backdrop(parent).Touchable = true;

    Sprite& card = kit::Panel(parent, "Card", Anchors::At(spot::kCenter, {760, 500}, {0, -16}));
    Stack rows(Stack::From::Top, kPadding);
    Sprite& screen = kit::Panel(card, "Screen", rows.Next(216), Surface::Inset);
    kit::Picture(screen, "Glow", Anchors::Fill(), "glow", Tone::Accent).Alpha = 0.3f;
    kit::Picture(screen, "Film", Anchors::Fill(40), "icon:movie", Tone::Accent);
    kit::Text(screen, "lblNetwork", Anchors::BottomBand(28, kGap, kMargin), {Type::Caption, Align::Right, Tone::Quiet})
        .Text = ad.Playing().Network;

    kit::Text(card, "lblTitle", rows.Next(52), {Type::Title, Align::Center}, "Placeholder advertisement");
    kit::Paragraph(card, "lblNote", rows.Next(64), {Type::Body, Align::Center, Tone::Quiet},
                   "No advertising service is connected. A real video would play here.");
    view.lblCountdown = kit::Text(card, "lblCountdown", rows.Next(44), {Type::Heading, Align::Center, Tone::Accent});
    view.barTime = kit::Bar(card, "barTime", Anchors::BottomBand(12, kPadding, kPadding), Tone::Accent);

    view.btnCloseAd =
        kit::TextButton(parent, "btnCloseAd", Anchors::At(spot::kTopRight, {300, kTouch}, {-kMargin, -kMargin}),
                        ButtonKind::Plain, ad.Playing().Rewarded ? "Close without reward" : "Close", "icon:close");
    // Captures the ad itself, as the view holds it as const. The ad must therefore outlive the
    // button.
    view.btnCloseAd->Clicked.Connect([&ad] { ad.Close(); });
    // Fills in the countdown and the button's state before the first frame. It uses the three
    // references set above, so it has to come last.
    view.LateUpdate();
}

void PlaceholderAdView::LateUpdate() {
    // Rounded up, so 2.3 seconds left reads as 3, and 0 does not appear before the full length has
    // passed.
    const int secondsLeft = static_cast<int>(std::ceil(PlaceholderAd::kLength - ad_.Elapsed()));
    lblCountdown->Text =
        Format(GameDic::st(ad_.Playing().Rewarded ? "Reward in {0}" : "Continuing in {0}"), secondsLeft);
    barTime->SetRatio(ad_.Elapsed(), PlaceholderAd::kLength);
    btnCloseAd->Interactable = ad_.CanClose();
}

} // namespace redoubt
