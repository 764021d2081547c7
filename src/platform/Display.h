#pragma once

#include <memory>

#include "platform/render/Canvas.h"
#include "platform/render/Window.h"

namespace redoubt {

class Camera;
class World;

namespace gl {
class Renderer;
}

/// Shows a world in a window and feeds it that window's input. A world without one runs just the same, unseen:
///     world.Install<Display>(world, WindowOptions{.Title = "...", .Offscreen = true});
class Display {
public:
    /// Throws WindowError.
    Display(World& world, const WindowOptions& options);
    ~Display();

    /// First in the frame: the window and `Screen` are brought in line.
    void Poll();
    /// Last in the frame. The picture is shown during the next one's drawing, once its scene has been handed over, or
    /// at the next frame that does not draw.
    void Draw();

    /// Draws the world as it is now, whether or not `Drawing` is on.
    Image Screenshot();
    /// What one camera sees, with alpha. It needs a `Target`, and need not be running.
    Image Photograph(const Camera& camera);
    /// Of the last picture, after culling.
    int TrianglesDrawn() const;

    /// Off steps frames without the cost of drawing them.
    bool Drawing = true;

private:
    void DrawFrame();
    /// Finishes the last frame and shows it.
    void ShowLast();
    /// Shows what the window holds, which may be a frame older than the last one drawn.
    void ShowWindow();

    World& world_;
    Window window_;
    std::unique_ptr<gl::Renderer> renderer_;
    Canvas canvas_;
    bool unshown_ = false; ///< a frame waits to be shown
};

} // namespace redoubt
