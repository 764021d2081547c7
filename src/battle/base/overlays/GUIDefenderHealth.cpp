/*
 * Builds a defender's health bar, fills it and moves it over the screen. The box keeps its first
 * edges in `edges_`, and each placement starts again from those.
 */
#include "battle/base/overlays/GUIDefenderHealth.h"

#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "ui/kit/Kit.h"

namespace redoubt {
GUIDefenderHealth& GUIDefenderHealth::Build(Widget& sheet) {
    Widget& box = kit::Group(sheet, "Defender Health", Anchors::At(spot::kBottom, kSize));
    box.Pivot = spot::kBottom;
    SetShown(box, false);
    auto& bar = box.Owner().Add<GUIDefenderHealth>();
    bar.Me = box;
    bar.edges_ = box.Edges;
    bar.icnRank = kit::Picture(box, "icnRank", Anchors::At(spot::kBottomLeft, Vec2(26)), "rank 0");
    bar.lblName =
        kit::Outlined(kit::Text(box, "lblName", Anchors::Fill(28, 12, 0, 0), {Type::Tag, Align::Left, Tone::Text}));

    const Anchors track = Anchors::At(spot::kBottomRight, {96, 10});
    bar.prgHealthGlow = kit::Bar(box, "prgHealthGlow", track, Tone::Text);
    bar.prgHealth = kit::Bar(box, "prgHealth", track, Tone::Enemy);
    bar.prgHealth->SpriteName = "";
    bar.icnBlind = kit::Picture(box, "icnBlind", Anchors::Around(spot::kTop, Vec2(30), {0, 16}), "icon:visibility_off",
                                Tone::Gold);
    return bar;
}

void GUIDefenderHealth::SetHealth(float healthFrac) {
    prgHealth->SetValue(healthFrac);
    prgHealthGlow->SetValue(healthFrac);
}

void GUIDefenderHealth::SetPosition(Vec3 screenPoint, float lift) {
    // Starts from the stored edges and not from the current ones, or the lift would add up: two
    // calls with 5 would raise the bar by 10.
    Anchors edges = edges_;
    // Pixels become a share of the screen: 960 of 1920 gives 0.5.
    edges.SetRelative(Vec2(screenPoint) / Vec2(System<Screen>().Size()));
    edges.Bottom.Offset += lift;
    edges.Top.Offset += lift;
    Me->Edges = edges;
}

void GUIDefenderHealth::OnEnable() {
    // Each time it is switched on it starts invisible, so it does not flash up at its old place.
    Me->Alpha = 0;
}

} // namespace redoubt
