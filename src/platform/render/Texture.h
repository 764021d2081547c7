#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Image.h"

namespace redoubt {

/// A picture that can be drawn. It needs no window: the renderer uploads what changed when it next meets it.
/// Pixel (x, y) lies at uv ((x + 0.5) / width, (y + 0.5) / height), so v = 0 is the bottom edge.
/// A camera can film into one (`Camera::Target`); its pixels then live on the graphics card only.
class Texture {
public:
    /// Transparent to begin with.
    Texture(int width, int height);
    explicit Texture(Image image);

    /// Reads a picture of the content folder, such as "baked/icons/rifle.png"; throws when it is missing.
    static std::shared_ptr<Texture> Load(std::string_view contentPath);
    /// For a camera to film into. It holds no pixels of its own, and is clear until it is first filmed.
    static std::shared_ptr<Texture> ToFilm(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Empty for one that is made to be filmed.
    const Image& Picture() const { return image_; }

    /// Replaces every pixel, row by row from the bottom. Throws when the count is wrong.
    void SetPixels(std::span<const Pixel> pixels);
    /// Replaces a block whose bottom left corner is (x, y); only its rows are uploaded again.
    void Paste(const Image& block, int x, int y);

    /// Rows `First` up to but excluding `End`.
    struct Rows {
        int First = 0;
        int End = 0;
    };
    /// For the renderer: the rows written since the last call.
    Rows TakeChangedRows();

    /// Options, read at the first upload.
    bool Smooth = true;     ///< bilinear, else nearest
    bool Repeat = false;    ///< tiles, else clamps to the edge
    bool Mipmaps = false;   ///< for pictures shown at under half their size
    bool HoldsData = false; ///< its alpha is a fourth number and not an opacity

private:
    int width_ = 0;
    int height_ = 0;
    Image image_;
    Rows changed_;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace redoubt
