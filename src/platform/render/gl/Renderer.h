#pragma once

#include <functional>

#include "platform/render/gl/ScenePainter.h"
#include "platform/render/gl/Shadows.h"

namespace redoubt::gl {

/// Draws a world: cameras that film into textures, then those of the screen, then the canvas.
/// Its context must be current from its making to its end.
class Renderer {
public:
    /// Offscreen, the frame goes into a buffer of the screen's size and not into the window.
    Renderer(World& world, bool offscreen);

    /// `showLast` shows the frame before, right before this one first writes the window: until then the other threads
    /// of a software renderer finish that frame while this one prepares the next.
    void DrawFrame(const Canvas& canvas, const std::function<void()>& showLast = {});
    /// The frame just drawn.
    Image ReadFrame();
    /// Draws one camera that has a target, running or not, and reads the picture back.
    Image Photograph(const Camera& camera);
    /// Mesh triangles of the last frame or photograph, after culling.
    int TrianglesDrawn() const { return triangles_; }

private:
    Shot PlanShot(const Camera& camera);
    void Film(const Camera& camera, const Framebuffer& target);
    Framebuffer& FilmTarget(const Camera& camera);
    void DrawScreenCameras(std::span<const Camera* const> cameras, const std::function<void()>& showLast);
    void BindWindow(GLenum purpose);

    World& world_;
    bool offscreen_;
    bool software_;
    Resources resources_;
    FlatPainter flat_{resources_};
    ScenePainter scene_{resources_, flat_, software_};
    Shadows shadows_{resources_};
    std::optional<Framebuffer> picture_;
    std::optional<Framebuffer> window_;
    int triangles_ = 0;
};

} // namespace redoubt::gl
