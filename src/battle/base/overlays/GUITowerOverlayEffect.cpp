/*
 * Builds a tower's overlay: the shared rings and arrows, the upgrade's effect and progress bar,
 * and a tag with name, level and upgrade mark.
 */
#include "battle/base/overlays/GUITowerOverlayEffect.h"

#include "ui/kit/Kit.h"

namespace redoubt {

GUITowerOverlayEffect& GUITowerOverlayEffect::Build(Widget& sheet, const BaseObject& tower) {
    auto& overlay = Make<GUITowerOverlayEffect>(sheet, tower);
    Widget& panel = overlay.Panel();
    overlay.upgEffect =
        GUIUpgradeBotEffect::Build(panel, "upgEffect", Anchors::Around(spot::kCenter, {60, 52}, {0, -12}));
    overlay.prgMain = kit::Bar(panel, "prgMain", Anchors::Around(spot::kCenter, {72, 10}, {0, 18}));

    // The brief size leaves room for the level alone. The effect and the bar hang on the panel
    // instead, so the tag's fading does not touch them.
    Widget& tag = overlay.AddTag({108, 46}, {70, 26});
    overlay.lblName = kit::Text(tag, "lblName", Anchors::TopBand(22, 2, 4), {Type::Tag, Align::Center});
    overlay.lblLevel =
        kit::Text(tag, "lblLevel", Anchors::BottomBand(22, 2, 4), {Type::Tag, Align::Center, Tone::Gold});
    overlay.NotifUpgrade = GUINotifUpgrade::Build(tag, "NotifUpgrade");
    SetScale(*overlay.NotifUpgrade, 0.7f);
    SetShift(*overlay.NotifUpgrade, {8, 6});
    return overlay;
}

} // namespace redoubt
