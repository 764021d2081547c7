#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Files.h"
#include "platform/render/Image.h"

namespace redoubt {

/// The borders of a sliced picture, which keep their size when it is stretched.
struct Slices {
    Vec2 BottomLeft{0, 0};
    Vec2 TopRight{0, 0};

    /// In whole texels of the picture rasterised at `texels` from one of `size`, so that each falls on one pixel.
    std::pair<Vec2, Vec2> InTexels(Vec2 size, Vec2 texels) const {
        return {glm::round(BottomLeft / size * texels), glm::round(TopRight / size * texels)};
    }
};

/// A vector picture that can be rasterised at any size.
class Svg {
public:
    /// Throws FileError when the file has no root element, no size or a bad `data-slice`.
    explicit Svg(const Path& file);

    Vec2 Size() const { return size_; }
    const std::optional<Slices>& Borders() const { return slices_; }
    /// Stretches the picture to exactly that size. Throws FileError.
    Image Rasterize(glm::ivec2 pixels) const;

private:
    Path file_;
    std::string text_;
    std::size_t rootEnd_ = 0; ///< where attributes can be added to the root element
    Rect viewBox_;
    Vec2 size_{0, 0};
    std::optional<Slices> slices_;
};

} // namespace redoubt
