/*
 * Turns colours into bytes and back, and carries pictures between files and memory. SDL puts the
 * top row first while an image here starts at the bottom, so loading and saving each turn the rows
 * over. Pasting and shrinking find their pixels through IndexOf, which throws outside the picture,
 * so they clip or round down beforehand.
 */
#include "platform/render/Image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace redoubt {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding a half before the cast rounds to the nearest: 0.5 becomes 128 and 1 becomes 255. A NaN
// fails the comparison and gives 0.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every texel.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

Pixel ToPixel(const Color& color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

Color ToColor(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Load(const std::filesystem::path& file) {
    Surface raw(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A failed load skips the conversion, so the error reported below is still the one from
    // loading.
    const Surface rgba(raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    // A loading screen's picture is megabytes, and a third copy of it would raise the peak of a load.
    raw.reset();
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch counts bytes and may include padding, so it is divided down to a step in
        // pixels.
        const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * rgba->pitch / sizeof(Pixel);
        std::copy_n(row, rgba->w, &image.At(0, rgba->h - 1 - y));
    }
    return image;
}

void Image::Save(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Image topDown = *this;
    topDown.FlipRows();
    // The surface borrows the pixels instead of copying them, so `topDown` has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels_.data(), width_, height_, 32, width_ * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const bool saved = surface && (file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                                              : IMG_SavePNG(surface.get(), file.c_str())) == 0;
    if (!saved) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

// A source 5 wide at x = -2 gives left 0 and right 3: its columns 2 to 4 land in columns 0 to 2.
void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    // Without an overlap `left` can lie beyond the picture, where At would throw.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row)
        std::copy_n(&source.pixels_[source.IndexOf(left - x, row - y)], right - left, &At(left, row));
}

void Image::FlipRows() {
    const auto row = [this](int y) { return pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_; };
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

// What is left over after whole blocks is dropped: 10 pixels by 4 give 2. The int sums hold for
// factors up to 181.
Image Image::Shrunk(int factor) const {
    if (factor <= 1) return *this;
    Image small(width_ / factor, height_ / factor);
    for (int y = 0; y < small.height_; ++y) {
        for (int x = 0; x < small.width_; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int row = 0; row < factor; ++row) {
                const Pixel* pixel = &pixels_[IndexOf(x * factor, y * factor + row)];
                for (const Pixel* end = pixel + factor; pixel != end; ++pixel) {
                    r += pixel->r * pixel->a;
                    g += pixel->g * pixel->a;
                    b += pixel->b * pixel->a;
                    a += pixel->a;
                }
            }
            const auto mean = [](int sum, int weight) {
                return static_cast<std::uint8_t>((sum + weight / 2) / weight);
            };
            // One opaque red pixel among three clear ones gives red 255 at alpha 64, since clear
            // pixels add no colour. A wholly clear block has no weight to divide by and stays
            // zero.
            if (a > 0) small.At(x, y) = {mean(r, a), mean(g, a), mean(b, a), mean(a, factor * factor)};
        }
    }
    return small;
}

std::size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside a {} x {} picture", x, y, width_, height_));
    return static_cast<std::size_t>(y) * width_ + x;
}

} // namespace redoubt
