/*
 * Keeps the window's size at one pixel or more each way, and scales it down to the height allowed
 * for rendering.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace redoubt {

void Screen::Resize(glm::ivec2 size) {
    size_ = {std::max(size.x, 1), std::max(size.y, 1)};
}

glm::ivec2 Screen::RenderSize() const {
    if (MaxRenderHeight <= 0 || size_.y <= MaxRenderHeight) return size_;
    // 1920 x 1080 capped at 720 gives 1280 x 720.
    return {std::max(size_.x * MaxRenderHeight / size_.y, 1), MaxRenderHeight};
}

} // namespace redoubt
