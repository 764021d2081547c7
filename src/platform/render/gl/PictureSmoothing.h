#pragma once

#include "platform/render/EdgeSmoothing.h"
#include "platform/render/gl/Framebuffer.h"

namespace redoubt::gl {

/// Smooths the edges of a finished picture in the processor, for a software renderer, where a shader over the whole
/// window costs several times as much. It runs while the renderer's threads wait for the next shot, so a few more
/// threads share it.
class PictureSmoothing {
public:
    PictureSmoothing();
    /// `picture` has one sample a pixel, and its texture is smoothed where it lies.
    void Smooth(const Framebuffer& picture);

private:
    std::vector<Pixel> pixels_;
    EdgeSmoothing smoothing_;
};

} // namespace redoubt::gl
