#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace redoubt {

/// A one-line text field; the sprite is its background. A tap gives it the focus. Enter, a tap elsewhere or switching
/// it off takes the focus away.
class TextInput : public Sprite {
public:
    TextInput();

    /// Its `Text` is kept equal to the value; it shapes Arabic and Persian as it draws.
    Ref<Label> Display;
    /// Shown only while the field is empty and without the focus.
    Ref<Widget> Placeholder;
    /// In characters.
    int MaxLength = 64;

    /// The value changed, whether by code or by typing.
    Signal<> Changed;
    /// Enter was pressed.
    Signal<> Submitted;

    const std::string& Value() const { return value_; }
    /// Drops control characters and what lies beyond `MaxLength`.
    void SetValue(std::string_view value);
    void Focus();
    void Unfocus();
    bool HasFocus() const;

protected:
    void OnDisable() override { Unfocus(); }
    void Refresh() override;
    void OnClick() override { Focus(); }

private:
    friend class Widgets;

    void Type(std::string_view typed);

    std::string value_;
};

} // namespace redoubt
