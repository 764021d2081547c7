#pragma once

#include <glm/vec2.hpp>

namespace redoubt {

class World;

enum class Quality { Low, Medium, High };

/// The display's size and settings, one for each world. Without a window it keeps whatever it is given.
class Screen {
public:
    Screen() = default;
    explicit Screen(World&) {}

    /// Window pixels: the space of touches, of the canvas and of the cameras' screen points.
    glm::ivec2 Size() const { return size_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    /// A visible window sets this every frame; an offscreen one follows it.
    void Resize(glm::ivec2 size);

    /// The size at which cameras draw. The canvas always has the window's.
    glm::ivec2 RenderSize() const;

    int MaxRenderHeight = 0; ///< lines; 0 means the window's own
    Quality QualityLevel = Quality::Medium;
    bool Fog = true; ///< off pushes the fog back to a haze on the skyline
    bool Fullscreen = false;

private:
    glm::ivec2 size_{1280, 720};
};

} // namespace redoubt
