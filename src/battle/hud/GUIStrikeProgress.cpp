/*
 * Shows a work panel with a beep for as long as Show keeps being called. The panel's opacity is
 * the state that both methods share: Show puts it back to full, Update wears it down and takes the
 * beep's volume from it. No call is needed to end the work, since a caller that stops calling lets
 * the panel fade.
 */
#include "battle/hud/GUIStrikeProgress.h"

#include "foundation/GameDic.h"
#include "platform/audio/AudioSource.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Work that has just begun still shows a sliver: an amount of 0 or 0.02 is drawn as 0.05.
constexpr float kLeastShown = 0.05f;
constexpr float kFadeSpeed = 4;
const Motion kBlink{Swing(0.45f, 1), 2.5f};

} // namespace

GUIStrikeProgress& GUIStrikeProgress::Build(Widget& parent, Anchors edges) {
    Sprite& panel = kit::Panel(parent, "Progress", edges, Surface::Glass);
    auto& progress = panel.Owner().Add<GUIStrikeProgress>();
    progress.MyWidget = panel;
    progress.BipAudioSource = panel.Owner().Add<AudioSource>();
    progress.icnMain = kit::Picture(panel, "icnMain", Anchors::At(spot::kLeft, {52, 52}, {14, 0}), "");
    Widget& rest = kit::Group(panel, "Work", Anchors::Fill(78, 14, 18, 8));
    progress.lblName = kit::Text(rest, "lblName", Anchors::TopBand(30), {Type::Value});
    progress.prgMain = kit::Bar(rest, "prgMain", Anchors::BottomBand(14));
    return progress;
}

void GUIStrikeProgress::Show(TYPE type, float amount) {
    const bool isBomb = type == TYPE::Bomb;
    MyWidget->Alpha = 1;
    prgMain->SetValue(Clamp(amount, kLeastShown, 1.0f));
    prgMain->Foreground->Tint = theme::ColorOf(isBomb ? Tone::Accent : Tone::Money);
    lblName->Text = GameDic::tr(isBomb ? Dic::diffusing : Dic::unlocking);
    icnMain->SpriteName = isBomb ? "icon strike Bomb" : "icon strike Safe";
    BipAudioSource->Clip = AudioClip{isBomb ? "bomb_beep" : "safe_beep"};
    if (!BipAudioSource->IsPlaying()) BipAudioSource->Play();
}

// Without a further Show the beep stops after about 0.225 s, when opacity has dropped from 1 to
// below 0.1 at 4 per second.
void GUIStrikeProgress::Update() {
    MyWidget->Alpha = Clamp01(MyWidget->Alpha - kFadeSpeed * Time().Delta);
    BipAudioSource->Volume = MyWidget->Alpha;
    if (MyWidget->Alpha < 0.1f) BipAudioSource->Stop();
    icnMain->Alpha = kBlink.At(Time().Now);
}

} // namespace redoubt
