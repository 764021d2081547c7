/*
 * Keeps a picture in memory along with the one range of rows written since the renderer last
 * asked. SetPixels and Paste widen that range, and TakeChangedRows hands it over and empties it.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Files.h"

namespace redoubt {

Texture::Texture(int width, int height) : width_(width), height_(height), image_(width, height) {}

Texture::Texture(Image image) : width_(image.Width()), height_(image.Height()), image_(std::move(image)) {}

TexturePtr Texture::Load(std::string_view contentPath) {
    return std::make_shared<Texture>(Image::Load(ContentPath(contentPath)));
}

TexturePtr Texture::ToFilm(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a texture cannot have a negative size");
    // The picture stays empty and only the size is set, so Width and Height can differ from the
    // image's own.
    auto texture = std::make_shared<Texture>(Image());
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

void Texture::SetPixels(std::span<const Pixel> pixels) {
    if (pixels.size() != image_.Pixels().size()) throw std::invalid_argument("pixel count differs from the texture's");
    std::ranges::copy(pixels, image_.Pixels().begin());
    changed_ = {0, Height()};
}

void Texture::Paste(const Image& block, int x, int y) {
    image_.Paste(block, x, y);
    // With a height of 64, ten rows pasted at y = 60 count as 60 to 64.
    const Rows rows{std::clamp(y, 0, Height()), std::clamp(y + block.Height(), 0, Height())};
    const bool clean = changed_.First == changed_.End;
    // An empty range is replaced, not merged, as its zeros would pull First down to 0.
    changed_ = clean ? rows : Rows{std::min(rows.First, changed_.First), std::max(rows.End, changed_.End)};
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed_, {});
}

} // namespace redoubt
