#pragma once

#include "platform/render/EdgeSmoothing.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/Program.h"

#include <functional>

namespace redoubt::gl {

/// Smooths the edges of a finished picture in the processor, for a software renderer, where a shader over the whole
/// window costs several times as much. It runs while the renderer's threads wait for the next shot, so a few more
/// threads share it.
class PictureSmoothing {
public:
    PictureSmoothing();
    /// `picture` has one sample a pixel, and its texture is smoothed where it lies. `drawLayer`, if given, draws
    /// premultiplied colour into a bound framebuffer of half the resolution each way, whose depth holds the farthest
    /// of each four of the picture's; that layer is laid over the picture first.
    void Smooth(const Framebuffer& picture, const std::function<void()>& drawLayer = nullptr);

private:
    struct Layer {
        explicit Layer(glm::ivec2 size);

        glm::ivec2 Size;
        Renderbuffer Color;
        Renderbuffer Depth;
        TextureName Farthest; ///< the depths, as colour
        FramebufferName Drawn;
    };

    void DrawLayer(const Framebuffer& picture, const std::function<void()>& drawLayer);

    std::vector<Pixel> pixels_;
    std::vector<float> depths_;
    std::vector<float> layerDepths_;
    std::vector<Pixel> layerPixels_;
    std::optional<Layer> layer_;
    std::optional<Program> depthsIn_; ///< draws `Layer::Farthest` into its depth; made at its first use
    EdgeSmoothing smoothing_;
};

} // namespace redoubt::gl
