/*
 * Checks how text is fitted into a box, broken into lines and drawn with letters from other fonts.
 * Labels are asked for their resulting size, while Lines runs the layout itself and rebuilds each
 * line from the placed glyphs.
 */
#include "WidgetFixture.h"
#include "platform/core/Shaping.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/text/TextImage.h"

namespace redoubt {
namespace {

class WidgetText : public WidgetFixture {
protected:
    /// From the top, without their spaces.
    std::vector<std::string> Lines(std::string_view text, float width) {
        const TextFormat format{
            .Typeface = &fonts.Get(kRegularFont), .Size = 20, .MinSize = 20, .Fit = TextFit::Wrap, .Box = {width, 0}};
        // Glyphs of one line share a baseline, and the greatest y is the top line, hence the
        // descending order.
        std::map<float, std::string, std::greater<>> byBaseline;
        for (const PlacedGlyph& glyph : LayOutText(text, format).Glyphs) {
            byBaseline[glyph.Origin.y] += EncodeUtf8({&glyph.Character, 1});
        }
        std::vector<std::string> lines;
        for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
        return lines;
    }

    Fonts& fonts = world.Get<Fonts>();
};

TEST_F(WidgetText, ShrinksOrWrapsToFitAndSaysWhenItCannot) {
    Label& label = Add<Label>(root, Box(0, 0, 200, 60));
    label.Text = "Short";
    EXPECT_EQ(label.ShownFontSize(), 22);

    label.Text = "A caption too long for one line";
    EXPECT_LT(label.ShownFontSize(), 18);
    // Shrunk only as far as needed, so the text nearly fills the width of 200.
    EXPECT_NEAR(label.TextSize().x, 197, 3.2f);
    EXPECT_FALSE(label.Overflowed());

    label.Fit = TextFit::None;
    EXPECT_TRUE(label.Overflowed());

    label.Fit = TextFit::Wrap;
    // Two lines fit at full size, so wrapping does not shrink the text.
    EXPECT_EQ(label.ShownFontSize(), 22);
    EXPECT_EQ(label.LineCount(), 2);

    label.Edges = Box(0, 0, 60, 20);
    // Shrinking stops at the minimum even though the text still does not fit.
    EXPECT_EQ(label.ShownFontSize(), label.MinFontSize);
    EXPECT_TRUE(label.Overflowed());
}

TEST_F(WidgetText, WrapsFromTheTopDownInEitherDirection) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Lines("one two   three\nfour", 85), (Texts{"onetwo", "three", "four"}));
    // Too narrow for a single letter, yet each line takes one, so the layout comes to an end.
    EXPECT_EQ(Lines("WWW", 1), (Texts{"W", "W", "W"}));
    // The first word of the sentence belongs on the top line, although the script runs from right
    // to left.
    EXPECT_EQ(Lines(ShapeArabic("سلام فرمانده جوان"), 70),
              (Texts{ShapeArabic("سلام"), ShapeArabic("فرمانده"), ShapeArabic("جوان")}));
}

TEST_F(WidgetText, BorrowsLettersThatTheFontLacks) {
    const Image letter = RasterizeText(fonts, "\uFEB3", 32);
    // A private use character that stands for one the fonts do not have. The Arabic letter must
    // look different from it, as plenty of white pixels alone could also be the sign for a missing
    // glyph.
    const Image unknown = RasterizeText(fonts, "\U0010FFFD", 32);
    EXPECT_GT(std::ranges::count(letter.Pixels(), Pixel{255, 255, 255, 255}), 40);
    EXPECT_FALSE(std::ranges::equal(letter.Pixels(), unknown.Pixels()));
}

} // namespace
} // namespace redoubt
