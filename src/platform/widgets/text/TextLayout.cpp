/*
 * Breaks a text into lines, settles its size and places its glyphs in a box. LayOutText splits the
 * text into paragraphs, FitLines wraps and shrinks them until they fit or the smallest size is
 * reached, and PlaceLine turns each resulting line into positions. A Line holds its characters in
 * drawing order; right-to-left text is put in reading order only while Wrap breaks it.
 */
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <string>

#include "platform/core/Shaping.h"
#include "platform/core/Text.h"
#include "platform/widgets/text/Fonts.h"

namespace redoubt {
namespace {

// Lengths in this file are in font sizes until a glyph is placed.

/// A line is one font size high; this much of it lies above the baseline, which centres capitals and digits.
constexpr float kAscent = 0.83f;
/// Arabic letters reach further up and down than Latin ones.
constexpr float kLeastRightToLeftSpacing = 1.45f;
constexpr float kCaretGap = 0.07f;
constexpr float kShrinkStep = 0.97f;
constexpr float kTolerance = 1e-3f;

/// Characters in the order they are drawn, from the left.
struct Line {
    std::u32string Characters;
    bool RightToLeft = false;
    float Width = 0;
};

// Control characters, tabs and carriage returns among them, and zero-width or direction marks are
// dropped before measuring, so they take no room and draw no box.
bool IsInvisible(char32_t character) {
    return character < 0x20 || character == 0xFEFF || (character >= 0x200B && character <= 0x200F);
}

// A combining mark sits on a letter, so it adds no width.
float AdvanceOf(Font& font, char32_t character) {
    return character > 0x7F && IsCombiningMark(character) ? 0 : font.Measure(character).Advance;
}

Line MakeLine(Font& font, std::u32string characters, bool rightToLeft) {
    float width = 0;
    for (const char32_t character : characters) width += AdvanceOf(font, character);
    return {std::move(characters), rightToLeft, width};
}

std::vector<Line> SplitParagraphs(Font& font, std::string_view text) {
    std::vector<Line> paragraphs;
    for (const std::string_view paragraph : SplitViews(text, '\n')) {
        std::u32string characters = DecodeUtf8(paragraph);
        std::erase_if(characters, IsInvisible);
        // One right-to-left character is enough to make the whole paragraph so.
        const bool rightToLeft = std::ranges::any_of(characters, IsRightToLeft);
        paragraphs.push_back(MakeLine(font, std::move(characters), rightToLeft));
    }
    return paragraphs;
}

/// How many characters of `rest` go on the next line: at least one.
std::size_t NextBreak(Font& font, std::u32string_view rest, float room, bool splitsWords) {
    std::size_t fitting = 0;
    for (float width = 0; fitting < rest.size(); ++fitting) {
        width += AdvanceOf(font, rest[fitting]);
        if (width > room + kTolerance) break;
    }
    if (fitting == rest.size()) return fitting;
    // The search includes the first character that did not fit, so a space there still ends the
    // line: in "ab cd" with room for two letters, `fitting` is 2 and the break falls at 2. A space
    // at 0 is refused, as it would leave an empty line.
    const std::size_t space = rest.rfind(U' ', fitting);
    if (space != rest.npos && space > 0) return space;
    // No space was found within the room. The word is either cut there or kept whole up to the
    // next space, even if that is too wide, which FitLines then judges.
    return splitsWords ? std::max<std::size_t>(fitting, 1) : std::min(rest.find(U' ', 1), rest.size());
}

void Wrap(Font& font, const Line& paragraph, float room, bool splitsWords, std::vector<Line>& lines) {
    std::u32string inReadingOrder = paragraph.Characters;
    if (paragraph.RightToLeft) std::ranges::reverse(inReadingOrder);
    std::u32string_view rest = inReadingOrder;
    // Runs once even for an empty paragraph, so a blank line keeps its height.
    do {
        const std::size_t count = NextBreak(font, rest, room, splitsWords);
        std::u32string line(rest.substr(0, count));
        // Spaces at a break belong to neither line; left in, they would widen the line and throw
        // off its alignment.
        line.erase(line.find_last_not_of(U' ') + 1);
        if (paragraph.RightToLeft) std::ranges::reverse(line);
        lines.push_back(MakeLine(font, std::move(line), paragraph.RightToLeft));
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', count), rest.size()));
    } while (!rest.empty());
}

// Needs at least one line. The first counts as 1 and each further one adds the spacing: three
// lines at 1.2 are 3.4 high.
Vec2 ExtentOf(const std::vector<Line>& lines, float spacing) {
    return {std::ranges::max(lines, {}, &Line::Width).Width, 1 + spacing * static_cast<float>(lines.size() - 1)};
}

/// A box of no width or height sets no limit that way.
bool Fits(Vec2 extent, Vec2 box) {
    // In the box's own units, whereas kTolerance is in font sizes.
    constexpr float kSlack = 0.1f;
    return (box.x <= 0 || extent.x <= box.x + kSlack) && (box.y <= 0 || extent.y <= box.y + kSlack);
}

/// Sets the layout's size, extent and overflow, and returns the lines at that size.
std::vector<Line> FitLines(const std::vector<Line>& paragraphs, const TextFormat& format, float spacing,
                           TextLayout& layout) {
    const float largest = std::max(format.Size, 1.0f);
    // A minimum above the wanted size is lowered to it, so the text never grows.
    const float smallest = format.Fit == TextFit::None ? largest : Clamp(format.MinSize, 1.0f, largest);
    const bool wraps = format.Fit == TextFit::Wrap && format.Box.x > 0;
    std::vector<Line> lines = paragraphs;
    // Each try is 3% smaller, such as 22, then 21.34, and the last is exactly `smallest`. That try
    // is returned whether or not it fits, which ends the loop.
    for (layout.Size = largest;; layout.Size = std::max(layout.Size * kShrinkStep, smallest)) {
        const bool isLastTry = !(layout.Size > smallest);
        if (wraps) {
            lines.clear();
            for (const Line& paragraph : paragraphs) {
                // The room is the box's width in font sizes: 110 at size 22 gives 5. Words are cut
                // only on the last try, so shrinking is preferred to splitting.
                Wrap(*format.Typeface, paragraph, format.Box.x / layout.Size, isLastTry, lines);
            }
        }
        layout.Extent = ExtentOf(lines, spacing) * layout.Size;
        layout.Overflowed = !Fits(layout.Extent, format.Box);
        if (!layout.Overflowed || isLastTry) return lines;
    }
}

void PlaceLine(Font& font, const Line& line, Vec2 pen, TextLayout& layout) {
    const Vec2 start = pen;
    float letterCenter = pen.x;
    for (const char32_t character : line.Characters) {
        const Font::Metrics metrics = font.Measure(character);
        if (IsCombiningMark(character)) {
            // Centres the mark's ink on that of the last letter placed: with the letter's centre
            // at 105 and the mark's ink centre 2 from its origin, the mark starts at 103.
            layout.Glyphs.push_back({character, {letterCenter - metrics.InkCenter * layout.Size, pen.y}});
            continue;
        }
        if (character != U' ') layout.Glyphs.push_back({character, pen});
        letterCenter = pen.x + metrics.InkCenter * layout.Size;
        pen.x += metrics.Advance * layout.Size;
    }
    const Vec2 gap(kCaretGap * layout.Size, 0);
    // Reading ends at the left for right-to-left text, so the caret goes before the start. Each
    // line overwrites it, leaving that of the last.
    layout.Caret = line.RightToLeft ? start - gap : pen + gap;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    const std::vector<Line> paragraphs = SplitParagraphs(*format.Typeface, text);
    const bool rightToLeft = std::ranges::any_of(paragraphs, &Line::RightToLeft);
    const float spacing = rightToLeft ? std::max(format.LineSpacing, kLeastRightToLeftSpacing) : format.LineSpacing;

    TextLayout layout;
    const std::vector<Line> lines = FitLines(paragraphs, format, spacing, layout);
    layout.LineCount = static_cast<int>(lines.size());

    const float leftShare = format.Align == TextAlign::Left ? 0 : format.Align == TextAlign::Center ? 0.5f : 1;
    const float topShare = format.VAlign == VerticalAlign::Top ? 0 : format.VAlign == VerticalAlign::Middle ? 0.5f : 1;
    // Heights grow upwards. In a box 100 high, one line of size 40 set in the middle has its top
    // at 70 and its baseline at 70 - 33.2 = 36.8. When the text is too high the free space is
    // negative, and it spills over evenly.
    float baseline = format.Box.y - (format.Box.y - layout.Extent.y) * topShare - kAscent * layout.Size;
    for (const Line& line : lines) {
        PlaceLine(*format.Typeface, line, {(format.Box.x - line.Width * layout.Size) * leftShare, baseline}, layout);
        baseline -= spacing * layout.Size;
    }
    // A text with nothing to draw, such as one of spaces, does not count as overflowing.
    if (layout.Glyphs.empty()) layout.Overflowed = false;
    return layout;
}

} // namespace redoubt
