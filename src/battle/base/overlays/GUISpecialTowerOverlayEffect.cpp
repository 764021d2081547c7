/*
 * Builds the overlay of a special object from the shared rings and arrows and a tag with no brief
 * size, so it has no brief form.
 */
#include "battle/base/overlays/GUISpecialTowerOverlayEffect.h"

#include "ui/kit/Kit.h"

namespace redoubt {

GUISpecialTowerOverlayEffect& GUISpecialTowerOverlayEffect::Build(Widget& sheet, const BaseObject& special) {
    auto& overlay = Make<GUISpecialTowerOverlayEffect>(sheet, special);
    overlay.lblName = kit::Text(overlay.AddTag({108, 28}), "lblName", Anchors::Fill(5, 2, 5, 2),
                                {Type::Tag, Align::Center, Tone::Accent});
    return overlay;
}

} // namespace redoubt
