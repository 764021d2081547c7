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

void PictureSmoothing::Smooth(const Framebuffer& picture) {
    const glm::ivec2 size = picture.Size();
    pixels_.resize(static_cast<std::size_t>(size.x) * size.y);
    picture.Resolve();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    smoothing_.Smooth(pixels_, size);
    BindTexture(kMainUnit, picture.ColorTexture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

} // namespace redoubt::gl
