/*
 * Builds the icons that stand on a map and runs their rings. Both Build functions make a centred
 * box and pass it to Furnish, which must come before any other use of the mark because it sets the
 * box, the picture and the rings. Update then works out each ring from the clock alone, so no ring
 * keeps progress of its own.
 */
#include "battle/hud/MapMarks.h"

#include "foundation/GameDic.h"
#include "platform/core/Format.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr int kRingCount = 2;

Widget& MarkBox(Widget& map, std::string name, float size) {
    return kit::Group(map, std::move(name), Anchors::Around(spot::kCenter, Vec2(size)));
}

} // namespace

void MapMark::Furnish(Widget& box, std::string_view sprite, Rings rings) {
    IconMain = box;
    rings_ = rings;
    // Rings are built at their largest size, and Update scales them down from there.
    for (int i = 0; i < kRingCount; ++i)
        Circles.emplace_back(
            kit::Picture(box, "Circle", Anchors::Around(spot::kCenter, Vec2(rings.MaxRadius)), "map ring", rings.Ink));
    Picture = kit::Picture(box, "Picture", {}, sprite);
}

void MapMark::ShowEffect(bool show) {
    for (const auto& circle : Circles) SetShown(*circle, show);
}

// MinRadius and MaxRadius must differ, as their distance is the divisor. Rings from 0 to 170 at
// -110 a second take about 1.55 s a lap, and the negative speed makes `grown` fall, so they shrink
// and brighten towards the centre. The second ring runs half a lap apart from the first.
void MapMark::Update() {
    const float laps = Time().Now * rings_.CircleSpeed / (rings_.MaxRadius - rings_.MinRadius);
    for (int i = 0; i < kRingCount; ++i) {
        const float grown = Repeat(laps + static_cast<float>(i) / kRingCount, 1);
        SetScale(*Circles[i], Lerp(rings_.MinRadius, rings_.MaxRadius, grown) / rings_.MaxRadius);
        Circles[i]->Alpha = 1 - grown;
    }
}

GUIOppBaseTower& GUIOppBaseTower::Build(Widget& map, std::string name, float size, std::string_view sprite,
                                        Tone ringTone) {
    Widget& box = MarkBox(map, std::move(name), size);
    auto& icon = box.Owner().Add<GUIOppBaseTower>();
    // All three sizes scale with the icon, so a lap takes 1.2 / 0.7, about 1.7 s, at every size.
    icon.Furnish(box, sprite, {0.8f * size, 2 * size, 0.7f * size, ringTone});
    icon.lblLevel = kit::Outlined(
        kit::Text(box, "lblLevel", Anchors::At(spot::kBottom, {72, 20}, {0, -19}), {Type::Tag, Align::Center}));
    return icon;
}

void GUIOppBaseTower::ShowTower(int TowerID, int level) {
    Picture->SpriteName = Format("opp tower {0}", TowerID);
    lblLevel->Text = Format(GameDic::st("Lv. {0:N0}"), level);
}

GUIOppBaseAttackHere& GUIOppBaseAttackHere::Build(Widget& map) {
    Widget& box = MarkBox(map, "AttackHere", 52);
    auto& marker = box.Owner().Add<GUIOppBaseAttackHere>();
    marker.Furnish(box, "attack here", {0, 170, -110, Tone::Accent});
    return marker;
}

} // namespace redoubt
