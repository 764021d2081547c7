/*
 * Copies small pictures, each inside a border one texel wide, onto square pages divided into
 * shelves. `Add` pads a picture, asks `ShelfFor` for a shelf with room, pastes at its used end and
 * returns a patch whose `Uv` leaves the border out. No space is given back for a single picture,
 * so the pixel count only grows until the whole atlas is replaced.
 */
#include "platform/widgets/art/Atlas.h"

#include <algorithm>

#include "platform/widgets/Placement.h"

namespace redoubt {
namespace {

/// A strike's interface fits on one page, so that its sprites and texts do not take turns between two draw calls.
constexpr int kPageSize = 1536;
/// Shelves come in heights that are multiples of this.
constexpr int kShelfStep = 8;

// `Clear` keeps the edge's colour and zeroes only its alpha, so that filtering fades the edge
// without tinting it. A picture 3 wide becomes 5 wide, and columns 0 and 1 both read its column 0.
Image WithBorder(const Image& image, Atlas::Border border) {
    Image padded(image.Width() + 2, image.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        for (int x = 0; x < padded.Width(); ++x) {
            const int fromX = std::clamp(x - 1, 0, image.Width() - 1);
            const int fromY = std::clamp(y - 1, 0, image.Height() - 1);
            Pixel pixel = image.At(fromX, fromY);
            if (border == Atlas::Border::Clear && (fromX != x - 1 || fromY != y - 1)) pixel.a = 0;
            padded.At(x, y) = pixel;
        }
    }
    return padded;
}

} // namespace

std::pair<Rect, Rect> Patch::OpaquePart(const Rect& box) const {
    const auto part = [this](const Rect& whole) {
        return Between(whole.Min() + Opaque.Min() * whole.Size(), whole.Min() + Opaque.Max() * whole.Size());
    };
    return {part(box), part(Uv)};
}

Rect OpaqueShare(const Image& image) {
    glm::ivec2 low(image.Width(), image.Height()), high(-1);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).a == 0) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    if (high.x < 0) return {};
    const Vec2 size(image.Width(), image.Height());
    // `high` is the last visible texel itself, so one step reaches its far edge and another adds
    // the margin. With columns 3 to 6 of 10 visible, the share runs from 0.2 to 0.8.
    return Between(Vec2(glm::max(low - 1, 0)) / size, Vec2(glm::min(high + 2, glm::ivec2(size))) / size);
}

Patch Atlas::Add(const Image& image, Border border) {
    const Vec2 size(image.Width(), image.Height());
    if (image.Pixels().empty()) return {};
    if (std::max(image.Width(), image.Height()) > kLargestPacked) {
        pixelCount_ += image.Pixels().size();
        return {std::make_shared<Texture>(image), {0, 0, 1, 1}, size, OpaqueShare(image)};
    }
    const Image padded = WithBorder(image, border);
    Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
    shelf.Page->Paste(padded, shelf.Used, shelf.Y);
    const Vec2 corner = Vec2(shelf.Used + 1, shelf.Y + 1) / static_cast<float>(kPageSize);
    shelf.Used += padded.Width();
    return {shelf.Page, {corner.x, corner.y, size.x / kPageSize, size.y / kPageSize}, size, OpaqueShare(image)};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.Height == height && shelf.Used + width <= kPageSize) return shelf;
    }
    if (!shelves_.empty()) {
        // Only the last shelf has free page below it. If it ends at 1440, a shelf 104 high would
        // reach 1544, past 1536, and opens a new page.
        const Shelf last = shelves_.back();
        const int y = last.Y + last.Height;
        if (y + height <= kPageSize) return shelves_.emplace_back(Shelf{last.Page, y, height});
    }
    pixelCount_ += kPageSize * kPageSize;
    return shelves_.emplace_back(Shelf{std::make_shared<Texture>(kPageSize, kPageSize), 0, height});
}

} // namespace redoubt
