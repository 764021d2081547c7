#pragma once

#include <span>
#include <vector>

#include "platform/core/Crew.h"
#include "platform/render/Image.h"

namespace redoubt {

/// Softens stair-steps by blending each pixel with its neighbours along whatever edge runs through it: the
/// contrast with the two neighbours across each axis sets how much, and their ratio which pair to blend with.
/// Works in the processor, for drivers where a full-window shader costs more than a copy and this.
class EdgeSmoothing {
public:
    /// Shares each picture out in bands among `threads`, the caller's included.
    explicit EdgeSmoothing(int threads = 1);

    /// Smooths `picture`, of `size`, where it lies, and makes it opaque. Allocates only when the width grows.
    void Smooth(std::span<Pixel> picture, glm::ivec2 size);
    /// Lays `layer`, of premultiplied colour and half the size of `picture` each way (rounded up), over it, filtered
    /// up. The depths of both, 0..1 as the renderer keeps them, keep what lies behind an edge of the picture from
    /// spilling over it.
    void Lay(std::span<Pixel> picture, glm::ivec2 size, std::span<const Pixel> layer, glm::ivec2 layerSize,
             std::span<const float> depths, std::span<const float> layerDepths);

    /// The farthest of each two by two of `depths`, of `size`, into `layerDepths`, of half the size each way (rounded
    /// up): the depth that a layer of that size is drawn against.
    void FarthestOfFour(std::span<const float> depths, glm::ivec2 size, std::span<float> layerDepths);

private:
    struct Layering {
        std::span<Pixel> Picture;
        glm::ivec2 Size;
        std::span<const Pixel> Layer;
        glm::ivec2 LayerSize;
        std::span<const float> Depths;
        std::span<const float> LayerDepths;
    };

    /// Rows of a picture, each smoothed from a copy of itself and the two beside it, as floats a channel after another.
    class Band {
    public:
        /// Copies the rows beyond the band before any band writes them.
        void Prepare(std::span<const Pixel> picture, glm::ivec2 size, int firstRow, int endRow);
        void Smooth(std::span<Pixel> picture);
        void Lay(const Layering& job, int firstRow, int endRow);

    private:
        float* Row(int slot) { return rows_.data() + slot * 3 * stride_; }
        void Copy(std::span<const Pixel> picture, int y, int slot);

        glm::ivec2 size_{0};
        int firstRow_ = 0, endRow_ = 0;
        int stride_ = 0; ///< floats a channel of a row, with room for the last pixels' neighbours
        /// Below the first row, the first row, a spare and the row beyond the last.
        std::vector<float> rows_;
        std::vector<float> mixed_; ///< a row of a layer laid over the band
    };

    Crew crew_;
    std::vector<Band> bands_;
};

} // namespace redoubt
