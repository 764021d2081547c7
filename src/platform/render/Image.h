#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/core/Color.h"

namespace redoubt {

/// A colour of 8 bits a channel. Alpha is straight, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Clamps each channel to 0..1.
Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

inline Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// A picture in memory. Row 0 is the bottom one, as everywhere on screen.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file; throws an error that names the file.
    static Image Load(const std::filesystem::path& file);
    /// Writes JPEG when the name ends in ".jpg", else PNG; makes the folder; throws on failure.
    void Save(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Both throw outside the picture.
    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// Copies `source` with its bottom left corner at (x, y). What falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    void FlipRows();
    /// Averages each block of `factor` x `factor` pixels, weighted by alpha.
    Image Shrunk(int factor) const;

private:
    std::size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace redoubt
