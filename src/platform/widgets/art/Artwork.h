#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/widgets/art/Atlas.h"
#include "platform/widgets/art/SpriteLibrary.h"
#include "platform/widgets/text/Fonts.h"

namespace redoubt {

/// Sprites and glyphs, rasterised once for each size at which they are shown.
class Artwork {
public:
    /// Glyphs are placed to this fraction of a pixel.
    static constexpr int kSubpixels = 4;
    /// Big pictures, baked or too big for the atlas, are kept for showing again while they hold this many pixels
    /// together. Past it, those that were not drawn in the last frame go, the longest unseen first. A loading screen
    /// or a menu's backdrop has one or two million.
    static constexpr std::size_t kBigPixelBudget = 2 << 20;

    struct Glyph {
        Patch Picture;
        Vec2 Corner{0, 0}; ///< its bottom left, in pixels from the glyph's origin
    };

    Artwork(Fonts& fonts, const Path& contentFolder) : fonts_(fonts), sprites_(contentFolder) {}

    /// Starts afresh once too many sizes have piled up, as after resizing the window, and lets go of big pictures that
    /// have not been drawn lately. Earlier results end here.
    void BeginFrame();

    SpriteLibrary& Sprites() { return sprites_; }
    /// A big picture comes in about that size, so that one that grows is not rasterised in every frame.
    const Patch& SpriteAt(const SpriteSource& source, Vec2 pixels);
    /// `subpixel` is below `kSubpixels`; `spread` thickens the glyph by that many pixels.
    const Glyph& GlyphAt(Font& font, char32_t character, float pixelSize, int subpixel, float spread);

private:
    /// A picture with a texture of its own: a baked one, or one too big for the atlas.
    struct BigPicture {
        std::size_t Pixels = 0;
        std::uint64_t LastDrawn = 0; ///< a frame
    };

    /// `pixels` is the size to rasterise at; of a baked picture, 1 each way when it wants mipmaps and else 0.
    Patch Make(const SpriteSource& source, glm::ivec2 pixels);
    Image Rasterize(const SpriteSource& source, glm::ivec2 pixels);
    void LetGoOfUnseenPictures();

    Fonts& fonts_;
    SpriteLibrary sprites_;
    Atlas atlas_;
    std::unordered_map<std::uint64_t, Patch> patches_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    /// By the key of their patch.
    std::unordered_map<std::uint64_t, BigPicture> big_;
    std::size_t bigPixels_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace redoubt
