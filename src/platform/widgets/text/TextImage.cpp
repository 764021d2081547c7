/*
 * Draws a text into a picture of its own, by laying it out and adding the coverage of each glyph
 * to the alpha of a clear white image.
 */
#include "platform/widgets/text/TextImage.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/text/TextLayout.h"

namespace redoubt {
namespace {

/// In font sizes, all round: room for tails and accents.
constexpr float kMargin = 0.3f;

/// Joined letters overlap, so a glyph must not wipe out its neighbour's edge.
void Stamp(Image& image, const Image& glyph, glm::ivec2 corner) {
    // Visits only the overlap of the two pictures: a corner at y = -3 skips the glyph's lowest
    // three rows.
    for (int y = std::max(0, -corner.y); y < std::min(glyph.Height(), image.Height() - corner.y); ++y) {
        for (int x = std::max(0, -corner.x); x < std::min(glyph.Width(), image.Width() - corner.x); ++x) {
            Pixel& pixel = image.At(corner.x + x, corner.y + y);
            pixel.a = static_cast<std::uint8_t>(std::min(255, pixel.a + glyph.At(x, y).a));
        }
    }
}

} // namespace

Image RasterizeText(Fonts& fonts, std::string_view text, float pixelSize, std::string_view fontName, TextAlign align) {
    TextFormat format{.Typeface = &fonts.Get(fontName), .Size = pixelSize, .Align = align};
    // The first layout has no box and only measures; the second aligns the lines within that
    // extent.
    format.Box = LayOutText(text, format).Extent;
    const TextLayout layout = LayOutText(text, format);
    const float margin = std::ceil(kMargin * layout.Size);

    Image image(CeilToInt(format.Box.x + 2 * margin), CeilToInt(format.Box.y + 2 * margin), {255, 255, 255, 0});
    for (const PlacedGlyph& placed : layout.Glyphs) {
        const Vec2 pen = placed.Origin + margin;
        // The pen's fraction goes into the rasterising and its whole part into the position: 12.3
        // draws with a shift of 0.3 from pixel 12.
        const GlyphImage glyph = format.Typeface->Render(placed.Character, layout.Size, glm::fract(pen.x));
        Stamp(image, glyph.Picture, Vec2(std::floor(pen.x), std::round(pen.y)) + glyph.Corner);
    }
    return image;
}

} // namespace redoubt
