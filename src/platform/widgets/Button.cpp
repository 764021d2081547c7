/*
 * Derives a button's state afresh from its flags and the touch on it, and shows that state through
 * a picture, a tint and a scale. Nothing stores the state, so the three cannot disagree. A click
 * is passed on to `Widgets` unless the button is silent.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/World.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {

Button::Button() {
    Touchable = true;
    MinTouchSize = kFingerSize;
}

ButtonState Button::State() const {
    // Comes first, so a button that is switched off while held looks disabled at once, not
    // pressed.
    if (!Interactable) return ButtonState::Disabled;
    if (IsHeld()) return ButtonState::Pressed;
    return IsHovered() ? ButtonState::Hover : ButtonState::Normal;
}

void Button::Adjust(Placement& placement) const {
    switch (State()) {
    case ButtonState::Normal: break;
    case ButtonState::Hover: placement.Shade = placement.Shade * HoverTint; break;
    case ButtonState::Disabled: placement.Shade = placement.Shade * DisabledTint; break;
    case ButtonState::Pressed:
        placement.Shade = placement.Shade * PressedTint;
        // Scaling about the centre makes the button shrink evenly from all sides.
        placement.Transform(glm::mat2(PressedScale), spot::kCenter);
        break;
    }
}

void Button::OnClick() {
    if (!Silent) System<Widgets>().ButtonClicked(*this);
}

const std::string& Button::ShownSprite() const {
    const ButtonState state = State();
    if (state == ButtonState::Hover && !HoverSprite.empty()) return HoverSprite;
    if (state == ButtonState::Pressed && !PressedSprite.empty()) return PressedSprite;
    if (state == ButtonState::Disabled && !DisabledSprite.empty()) return DisabledSprite;
    return SpriteName;
}

} // namespace redoubt
