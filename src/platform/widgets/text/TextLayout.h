#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/widgets/text/TextStyle.h"

namespace redoubt {

class Font;

/// What a text is laid out for. Lengths are in any one unit.
struct TextFormat {
    Font* Typeface = nullptr;
    float Size = 22;
    float MinSize = 11;
    float LineSpacing = 1.2f;
    TextAlign Align = TextAlign::Center;
    VerticalAlign VAlign = VerticalAlign::Middle;
    TextFit Fit = TextFit::None;
    Vec2 Box{0, 0};
    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t Character = 0;
    Vec2 Origin{0, 0}; ///< on the baseline, from the box's bottom left
};

/// A text broken into lines and fitted to a box. It does not depend on the screen's resolution.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs; ///< top line first, left to right
    Vec2 Extent{0, 0};
    Vec2 Caret{0, 0}; ///< on the baseline, just after the last line in reading order
    float Size = 0;   ///< after shrinking
    int LineCount = 0;
    bool Overflowed = false;
};

/// Right-to-left text must be shaped already; it is wrapped from its right end, so that it reads from the top down.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

} // namespace redoubt
