/*
 * Averages the frame rate over time and writes it to an outlined label, which Build makes and
 * which stays blank at the NoDebug level.
 */
#include "ui/elements/FPSDisplay.h"

#include "foundation/TarnelDebug.h"
#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {

FPSDisplay& FPSDisplay::Build(Widget& sheet) {
    Label& label = kit::Text(sheet, "lblFps", Anchors::At(spot::kTop, {80, 22}), {Type::Tag, Align::Center});
    auto& display = label.Owner().Add<FPSDisplay>();
    display.label_ = kit::Outlined(label);
    return display;
}

void FPSDisplay::Update() {
    constexpr float kFollowRate = 5;
    const float dt = Time().RealDelta;
    // Weighting by dt ties the smoothing to time, not to the number of frames: at 50 frames a
    // second each one moves fps by 0.02 * 5, a tenth of the way.
    if (dt > 0) fps = Lerp(fps, 1 / dt, dt * kFollowRate);
    label_->Text = TarnelDebug::Level() == DebugMODE::NoDebug ? "" : Format("{0:F1}", fps);
}

} // namespace redoubt
