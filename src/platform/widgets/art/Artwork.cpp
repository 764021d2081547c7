#include "platform/widgets/art/Artwork.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

constexpr const char* kIconFont = "MaterialIcons-Regular";
/// The atlas starts afresh past this many pixels, three and a half of its pages; fifty strikes in a row fill half. Text
/// that grows or shrinks leaves glyphs of many sizes behind, and each page costs its pixels twice: here and in the
/// driver.
constexpr std::size_t kPixelBudget = 8 << 20;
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

/// Whether each row (column) of the middle of `image`, between `borders` and a texel into each, holds one colour.
glm::bvec2 EvenMiddle(const Image& image, std::pair<Vec2, Vec2> borders) {
    const glm::ivec2 size(image.Width(), image.Height());
    const glm::ivec2 low = glm::max(glm::ivec2(borders.first) - 1, 0);
    const glm::ivec2 high = glm::min(size - glm::ivec2(borders.second), size - 1);
    bool acrossEven = true, upEven = true;
    for (int y = 0; y < size.y && acrossEven; ++y)
        for (int x = low.x; x <= high.x && acrossEven; ++x) acrossEven = image.At(x, y) == image.At(low.x, y);
    for (int x = 0; x < size.x && upEven; ++x)
        for (int y = low.y; y <= high.y && upEven; ++y) upEven = image.At(x, y) == image.At(x, low.y);
    return {acrossEven, upEven};
}

} // namespace

void Artwork::BeginFrame() {
    ++frame_;
    LetGoOfUnseenPictures();
    if (atlas_.PixelCount() <= kPixelBudget) return;
    atlas_ = {};
    patches_.clear();
    glyphs_.clear();
    big_.clear();
    bigPixels_ = 0;
}

const Patch& Artwork::SpriteAt(const SpriteSource& source, Vec2 pixels) {
    const bool baked = !source.Baked.empty();
    // A baked picture has one texture at every size but for its mipmaps, which only one shown at under half its size
    // needs: they cost a third more of its pixels, and the software renderer compiles their filter on first use.
    const bool isShrunk = baked && std::min(pixels.x / source.Size.x, pixels.y / source.Size.y) < 0.5f;
    const glm::ivec2 size =
        baked ? glm::ivec2(isShrunk ? 1 : 0) : glm::ivec2(RasterSide(pixels.x), RasterSide(pixels.y));
    const std::uint64_t key = Bits(source.Id, 32) | Bits(size.x, 16) | Bits(size.y, 0);
    const auto [entry, isNew] = patches_.try_emplace(key);
    Patch& patch = entry->second;
    if (isNew) {
        Log::Guard("a sprite", [&] { patch = Make(source, size); });
        if (patch.Picture && (baked || std::max(size.x, size.y) > Atlas::kLargestPacked)) {
            const std::size_t area = patch.Picture->Picture().Pixels().size();
            big_[key].Pixels = area;
            bigPixels_ += area;
        }
    }
    if (const auto big = big_.find(key); big != big_.end()) big->second.LastDrawn = frame_;
    return patch;
}

Patch Artwork::Make(const SpriteSource& source, glm::ivec2 pixels) {
    if (!source.Baked.empty()) {
        std::optional<Image> read = std::exchange(source.FirstRead, std::nullopt);
        const auto picture = std::make_shared<Texture>(read ? std::move(*read) : Image::Load(source.Baked));
        picture->Mipmaps = pixels.x > 0;
        return {picture, {0, 0, 1, 1}, source.Size};
    }
    Image image = Rasterize(source, pixels);
    if (std::max(pixels.x, pixels.y) <= Atlas::kLargestPacked) {
        Patch patch = atlas_.Add(image, Atlas::Border::RepeatEdge);
        if (source.Vector && source.Vector->Borders())
            patch.EvenMiddle = EvenMiddle(image, source.Vector->Borders()->InTexels(source.Vector->Size(), pixels));
        return patch;
    }
    // Not the atlas's own, whose count of pixels only grows, since this one may be let go of.
    const Vec2 size(image.Width(), image.Height());
    const Rect opaque = OpaqueShare(image);
    return {std::make_shared<Texture>(std::move(image)), {0, 0, 1, 1}, size, opaque};
}

Image Artwork::Rasterize(const SpriteSource& source, glm::ivec2 pixels) {
    if (source.Vector) return source.Vector->Rasterize(pixels);
    // An icon fills the font's square, which stands on the baseline.
    const GlyphImage glyph = fonts_.Get(kIconFont).Render(source.Icon, static_cast<float>(pixels.y));
    Image image(pixels.y, pixels.y, {255, 255, 255, 0});
    image.Paste(glyph.Picture, RoundToInt(glyph.Corner.x), RoundToInt(glyph.Corner.y));
    return image;
}

void Artwork::LetGoOfUnseenPictures() {
    if (bigPixels_ <= kBigPixelBudget) return;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> unseen; // the frame last drawn in, and the key
    for (const auto& [key, big] : big_)
        if (big.LastDrawn + 1 < frame_) unseen.emplace_back(big.LastDrawn, key);
    std::ranges::sort(unseen);
    for (const auto& [frame, key] : unseen) {
        if (bigPixels_ <= kBigPixelBudget) break;
        // The renderer lets go of its copy once the picture has gone.
        bigPixels_ -= big_.at(key).Pixels;
        big_.erase(key);
        patches_.erase(key);
    }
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
