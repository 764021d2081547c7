/*
 * Holds the value of a one-line text field. Typing and code both go through SetValue, which cleans
 * the text, copies it to the label and raises Changed only if the cleaned text differs. The focus
 * is a single pointer in Widgets, so focusing one field takes it from another.
 */
#include "platform/widgets/TextInput.h"

#include "platform/core/Text.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {
namespace {

/// In seconds: on for the first half, off for the second.
constexpr float kBlinkPeriod = 1;

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

TextInput::TextInput() {
    Touchable = true;
    MinTouchSize = kFingerSize;
}

void TextInput::SetValue(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, IsControl);
    std::string cleaned = Utf8Prefix(EncodeUtf8(characters), MaxLength);
    // Compared after the cut, so typing into a full field raises no Changed.
    if (cleaned == value_) return;
    value_ = std::move(cleaned);
    if (Display) Display->Text = value_;
    Changed();
}

void TextInput::Focus() {
    if (IsRunning()) System<Widgets>().focus_ = this;
}

void TextInput::Unfocus() {
    if (HasFocus()) System<Widgets>().focus_ = nullptr;
}

bool TextInput::HasFocus() const {
    return System<Widgets>().focus_ == this;
}

void TextInput::Refresh() {
    if (Placeholder) Placeholder->Alpha = value_.empty() && !HasFocus() ? 1 : 0;
    if (!Display) return;
    Display->Text = value_;
    Display->ShapesText = true;
    Display->ShowsCaret = HasFocus() && Repeat(Time().RealNow, kBlinkPeriod) < kBlinkPeriod / 2;
}

void TextInput::Type(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        // The focus goes first, so a handler of Submitted may take it back; whatever was typed
        // after Enter is dropped.
        if (character == U'\n') {
            Unfocus();
            return Submitted();
        }
        if (character == U'\b') {
            SetValue(Utf8Prefix(value_, std::max(0, Utf8Length(value_) - 1)));
        } else {
            SetValue(value_ + EncodeUtf8({&character, 1}));
        }
    }
}

} // namespace redoubt
