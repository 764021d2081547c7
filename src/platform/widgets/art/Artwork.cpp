#include "platform/widgets/art/Artwork.h"

#include "platform/core/Log.h"

namespace redoubt {
namespace {

constexpr const char* kIconFont = "MaterialIcons-Regular";
constexpr std::size_t kPixelBudget = 24 << 20;
constexpr int kLargestExactSide = 320;
constexpr int kSideStep = 32;
constexpr int kLargestSide = 2048;
/// Font sizes and spreads are told apart to this fraction of a pixel.
constexpr float kSizeSteps = 4;

int RasterSide(float pixels) {
    const int side = Clamp(RoundToInt(pixels), 1, kLargestSide);
    return side <= kLargestExactSide ? side : (side + kSideStep - 1) / kSideStep * kSideStep;
}

std::uint64_t Bits(int value, int shift) {
    return static_cast<std::uint64_t>(value) << shift;
}

} // namespace

void Artwork::BeginFrame() {
    if (atlas_.PixelCount() <= kPixelBudget) return;
    atlas_ = {};
    patches_.clear();
    glyphs_.clear();
}

const Patch& Artwork::SpriteAt(const SpriteSource& source, Vec2 pixels) {
    const glm::ivec2 size = source.Baked ? glm::ivec2(0) : glm::ivec2(RasterSide(pixels.x), RasterSide(pixels.y));
    const auto [entry, isNew] = patches_.try_emplace(Bits(source.Id, 32) | Bits(size.x, 16) | Bits(size.y, 0));
    Patch& patch = entry->second;
    if (isNew && source.Baked) {
        patch = {source.Baked, {0, 0, 1, 1}, source.Size};
    } else if (isNew) {
        Log::Guard("a sprite", [&] { patch = atlas_.Add(Rasterize(source, size), Atlas::Border::RepeatEdge); });
    }
    return patch;
}

Image Artwork::Rasterize(const SpriteSource& source, glm::ivec2 pixels) {
    if (source.Vector) return source.Vector->Rasterize(pixels);
    // An icon fills the font's square, which stands on the baseline.
    const GlyphImage glyph = fonts_.Get(kIconFont).Render(source.Icon, static_cast<float>(pixels.y));
    Image image(pixels.y, pixels.y, {255, 255, 255, 0});
    image.Paste(glyph.Picture, RoundToInt(glyph.Corner.x), RoundToInt(glyph.Corner.y));
    return image;
}

const Artwork::Glyph& Artwork::GlyphAt(Font& font, char32_t character, float pixelSize, int subpixel, float spread) {
    const int size = Clamp(RoundToInt(pixelSize * kSizeSteps), 4, 4095);
    const int thickening = Clamp(RoundToInt(spread * kSizeSteps), 0, 255);
    const std::uint64_t key =
        Bits(font.Id(), 48) | Bits(thickening, 40) | Bits(subpixel, 36) | Bits(size, 24) | character;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const float shift = static_cast<float>(subpixel) / kSubpixels;
        const GlyphImage glyph = font.Render(character, size / kSizeSteps, shift, thickening / kSizeSteps);
        entry->second = {atlas_.Add(glyph.Picture, Atlas::Border::Clear), glyph.Corner};
    }
    return entry->second;
}

} // namespace redoubt
