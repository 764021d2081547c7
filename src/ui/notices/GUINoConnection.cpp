/*
 * Builds the banner hidden, with an outline and a coloured block for each antenna bar. Show
 * restarts the countdown; Update runs it down, hides the banner when it passes zero, and lights
 * the bars in turn.
 */
#include "ui/notices/GUINoConnection.h"

#include "ui/kit/Kit.h"

namespace redoubt {

GUINoConnection& GUINoConnection::Build(Widget& parent) {
    Sprite& plate = kit::Panel(parent, "No Connection", Anchors::At(spot::kTop, {380, 60}, {0, -theme::kTopBar}));
    plate.Touchable = false;
    auto& banner = plate.Owner().Add<GUINoConnection>();
    // The bars widen as they rise: widths 22, 35 and 48 at heights 12, 22 and 32.
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        const Anchors bar = Anchors::At(spot::kBottomLeft, {9, 12 + 10 * step}, {22 + 13 * step, 14});
        kit::Block(plate, "Unlit", bar, Tone::Outline);
        banner.Antennas.emplace_back(kit::Block(plate, "Antenna", bar, Tone::Enemy).Owner());
    }
    kit::Text(plate, "lblNoConnection", Anchors::Fill(70, 0, 16, 0), {Type::Value, Align::Center},
              "The server is not answering");
    banner.Hide();
    return banner;
}

void GUINoConnection::Show() {
    Timer = MaxEnabledTime;
    SetShown(*this, true);
}

void GUINoConnection::Hide() {
    SetShown(*this, false);
}

void GUINoConnection::Update() {
    Timer -= Time().Delta;
    if (Timer < 0) Hide();
    // With three bars and an Interval of 1, lit runs 0, 1, 2, 3 and back to 0, so one step in four
    // is dark.
    const std::size_t lit = FloorToInt(Time().Now / Interval) % (Antennas.size() + 1);
    for (std::size_t i = 0; i < Antennas.size(); ++i) Antennas[i]->SetActive(i < lit);
}

} // namespace redoubt
