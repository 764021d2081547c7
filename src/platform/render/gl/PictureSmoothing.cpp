#include "platform/render/gl/PictureSmoothing.h"

#include <thread>

namespace redoubt::gl {
namespace {

/// The renderer's own threads are idle while a picture is smoothed, and the frame waits for it: as many as they are
/// share it. Four left a frame at Medium about 1.2 ms longer than the old shader did, eight about 0.8.
constexpr unsigned kMostThreads = 8;

} // namespace

PictureSmoothing::PictureSmoothing()
    : smoothing_(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads))) {}

PictureSmoothing::Layer::Layer(glm::ivec2 size) : Size(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, size.x, size.y);
    BindTexture(kMainUnit, Farthest);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R32F, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, Drawn);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Depth);
}

void PictureSmoothing::Smooth(const Framebuffer& picture, const std::function<void()>& drawLayer) {
    const glm::ivec2 size = picture.Size();
    pixels_.resize(static_cast<std::size_t>(size.x) * size.y);
    // Handed to the renderer's threads first: reading the picture back waits for them to draw it, but the frame comes
    // out a little shorter than with the layer drawn after.
    if (drawLayer) {
        DrawLayer(picture, drawLayer);
        glFlush();
    }
    picture.Resolve();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    // Laid over before the edges are smoothed, so that an edge in front of smoke is smoothed against it.
    if (drawLayer) {
        layerPixels_.resize(static_cast<std::size_t>(layer_->Size.x) * layer_->Size.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layer_->Drawn);
        glReadPixels(0, 0, layer_->Size.x, layer_->Size.y, GL_RGBA, GL_UNSIGNED_BYTE, layerPixels_.data());
        smoothing_.Lay(pixels_, size, layerPixels_, layer_->Size, depths_, layerDepths_);
    }
    smoothing_.Smooth(pixels_, size);
    BindTexture(kMainUnit, picture.ColorTexture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

void PictureSmoothing::DrawLayer(const Framebuffer& picture, const std::function<void()>& drawLayer) {
    const glm::ivec2 size = picture.Size(), layerSize = (size + 1) / 2;
    if (!(layer_ && layer_->Size == layerSize)) layer_.emplace(layerSize);
    depths_.resize(static_cast<std::size_t>(size.x) * size.y);
    picture.BindDrawnForReading();
    glReadPixels(0, 0, size.x, size.y, GL_DEPTH_COMPONENT, GL_FLOAT, depths_.data());
    // The farthest of each four, so that smoke behind the edge of something nearer reaches the edge; it is laid only
    // over the pixels at its depth.
    layerDepths_.resize(static_cast<std::size_t>(layerSize.x) * layerSize.y);
    smoothing_.FarthestOfFour(depths_, size, layerDepths_);
    // Into a texture of colour, which the driver copies as it is, and from there into the depth: straight into the
    // depth, the driver converted them one by one, for half a millisecond of the frame's critical path.
    BindTexture(kMainUnit, layer_->Farthest);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, layerSize.x, layerSize.y, GL_RED, GL_FLOAT, layerDepths_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, layer_->Drawn);
    glViewport(0, 0, layerSize.x, layerSize.y);
    Program& depths = depthsIn_ ? *depthsIn_ : depthsIn_.emplace("depths", 0u);
    depths.Use();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(true);
    glColorMask(false, false, false, false);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(true, true, true, true);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawLayer();
}

} // namespace redoubt::gl
