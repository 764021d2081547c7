/*
 * Builds and animates the panel shared by the celebrations. A derived class calls BuildFrame once,
 * fills the strip it returns, and calls Begin for each showing. Begin resets the clock, and Update
 * then derives every value from the time since.
 */
#include "ui/celebrations/Celebration.h"

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "ui/elements/Burst.h"
#include "ui/kit/Kit.h"

namespace redoubt {

Widget& Celebration::BuildFrame(std::string_view englishTitle) {
    Widget& root = *Owner().Get<Widget>();
    SetShown(root, false);
    kit::Block(root, "Dim", {}, Tone::Backdrop, 0.94f).Touchable = true;
    const auto at = [](float height, Vec2 size) { return Anchors::Around(spot::kCenter, size, {0, height}); };

    icnGlow = kit::Picture(root, "icnGlow", at(70, {520, 520}), "rays", Tone::Gold);
    icnMain = kit::Picture(root, "icnMain", at(70, {220, 220}), "star");
    effParticle = Burst::Build(root, "effParticle", at(70, {560, 560}), Tone::Gold, 1.1f);
    kit::Outlined(
        kit::Text(root, "lblTitle", at(250, {800, 60}), {Type::Title, Align::Center, Tone::Gold}, englishTitle));
    kit::TextButton(root, "btnOK", at(-240, {280, 72}), ButtonKind::Main, "OK")
        .Clicked.Connect(*this, &Celebration::btnOK_Clicked);
    return kit::Group(root, "Lines", at(-120, {560, 110}));
}

void Celebration::Begin() {
    // Switched off first, so that switching it on in Update starts the burst anew even if the last
    // one was cut short.
    effParticle->SetActive(false);
    sparksFlew_ = false;
    StartTime = Time().RealNow;
    icnMain->Alpha = icnGlow->Alpha = 0;
    SetShown(*this, true);
    System<Audio>().Play(AudioClip{"level_up"});
}

void Celebration::Update() {
    const float t = Time().RealNow - StartTime;
    // The time is tested first, so the flag is not set early. Once set, it keeps a burst that has
    // finished and switched itself off from starting again.
    if (t > EffectStartTime && !std::exchange(sparksFlew_, true)) effParticle->SetActive(true);
    icnGlow->Alpha = GlowCurve.At(t);
    SetTurn(*icnGlow, t * 12);
    icnMain->Alpha = AlphaCurve.At(t);
    // The icon drops in from 2.2 times its size, dips to 0.92 at 0.25 seconds and settles at 1 by
    // 0.4.
    SetScale(*icnMain, ScaleCurve.At(t));
}

void Celebration::btnOK_Clicked() {
    SetShown(*this, false);
}

} // namespace redoubt
