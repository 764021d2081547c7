#pragma once

#include <cstddef>
#include <utility>

#include "platform/render/Texture.h"

namespace redoubt {

/// A part of a texture. Without a texture it is plain colour.
struct Patch {
    TexturePtr Picture;
    Rect Uv{0, 0, 1, 1};
    Vec2 Pixels{0, 0};
    /// The share of the picture outside which it is clear, to a texel beyond its last one that is not, so that
    /// filtering finds nothing outside either. Shown on a box, the rest need not be drawn.
    Rect Opaque{0, 0, 1, 1};
    /// For a sliced picture: whether its middle column (row) is the same texel all across, from a texel before it to
    /// one after, so that stretching it that way looks the same under any filter.
    glm::bvec2 EvenMiddle{false};

    /// The part of `box` and of `Uv` that `Opaque` covers, with the picture spread over `box`.
    std::pair<Rect, Rect> OpaquePart(const Rect& box) const;
};

/// The `Opaque` of a picture that is sampled at its own size or larger; a smaller mipmap would blur further.
Rect OpaqueShare(const Image& image);

/// Packs small pictures into shared textures, shelf by shelf, so that they are drawn together.
class Atlas {
public:
    /// What surrounds a picture, for filtering to blend with.
    enum class Border { Clear, RepeatEdge };

    /// The longest side that is packed. A bigger picture gets a texture of its own.
    static constexpr int kLargestPacked = 320;

    Patch Add(const Image& image, Border border);
    /// The area of all the textures made so far.
    std::size_t PixelCount() const { return pixelCount_; }

private:
    struct Shelf {
        TexturePtr Page;
        int Y = 0;
        int Height = 0;
        int Used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> shelves_;
    std::size_t pixelCount_ = 0;
};

} // namespace redoubt
