#pragma once

#include "platform/widgets/Sprite.h"

namespace redoubt {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

/// A sprite that can be clicked (`Clicked`) and shows its state. `SpriteName` is its normal picture, and stands in for
/// a state's picture that is left empty. A state's tint colours the button and everything on it.
class Button : public Sprite {
public:
    Button();

    /// A disabled button still blocks touches.
    bool Interactable = true;
    std::string HoverSprite;
    std::string PressedSprite;
    std::string DisabledSprite;
    Color HoverTint{1, 1, 1, 1};
    Color PressedTint{0.8f, 0.8f, 0.8f, 1};
    Color DisabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    /// Changes the picture only, not the touch area.
    float PressedScale = 0.96f;
    /// Leaves out `Widgets::ButtonClicked`, and with it the click's sound.
    bool Silent = false;

    ButtonState State() const;
    bool IsInteractable() const override { return Interactable && Widget::IsInteractable(); }

protected:
    void Adjust(Placement& placement) const override;
    void OnClick() override;
    const std::string& ShownSprite() const override;
};

} // namespace redoubt
