#pragma once

#include <functional>

#include "platform/render/gl/PictureSmoothing.h"
#include "platform/render/gl/ScenePainter.h"
#include "platform/render/gl/Shadows.h"

namespace redoubt::gl {

/// Draws a world: cameras that film into textures, then those of the screen, then the canvas.
/// Its context must be current from its making to its end.
class Renderer {
public:
    /// Offscreen, the frame goes into a buffer of the screen's size and not into the window.
    Renderer(World& world, bool offscreen);

    /// What the cameras see goes into a picture, and the picture and the canvas go into the window only at the next
    /// frame, once its shot is worked out, or at `FinishFrame`. `showLast` shows what the window holds then, the frame
    /// before that; showing waits for all that went before it, which by then is that picture, and the window's pass of
    /// the last frame then waits for nothing. So the other threads of a software renderer fill a picture while this
    /// one runs the game and works out the next shot, and fill the window while it hands the next shot over.
    void DrawFrame(const Canvas& canvas, const std::function<void()>& showLast = {});
    /// Draws what is left of the last frame into the window.
    void FinishFrame();
    /// The frame just drawn.
    Image ReadFrame();
    /// Draws one camera that has a target, running or not, and reads the picture back.
    Image Photograph(const Camera& camera);
    /// Mesh triangles of the last frame or photograph, after culling.
    int TrianglesDrawn() const { return triangles_; }

private:
    Shot PlanShot(const Camera& camera);
    /// `beforeDrawing` runs once the shot is worked out and its shadows are drawn, right before its picture is.
    void Film(const Camera& camera, const Framebuffer& target, const std::function<void()>& beforeDrawing = {});
    /// The same for a camera and one drawn over it, the gun in hand, whose solid parts go first: the depth test then
    /// turns away the world behind them before it is shaded.
    void FilmOverlaid(const Camera& camera, const Camera& over, const Framebuffer& target,
                      const std::function<void()>& beforeDrawing);
    Framebuffer& FilmTarget(const Camera& camera);
    /// The picture into the window, and the canvas over it.
    struct WindowPass {
        Canvas Over;
        glm::ivec2 Size; ///< of the window
        bool Filtered;   ///< its edges smoothed before it is copied
        bool Smoky;      ///< with the held smoke laid over it as it is
    };

    void DrawScreenCameras(std::span<const Camera* const> cameras, const Canvas& canvas,
                           const std::function<void()>& showLast);
    void DrawWindow(const WindowPass& pass);
    void BindWindow(GLenum purpose);

    World& world_;
    bool offscreen_;
    bool software_;
    /// The picture's depth can be read back, which its smoke layer needs.
    bool readsDepth_;
    Resources resources_;
    FlatPainter flat_{resources_};
    ScenePainter scene_{resources_, flat_, software_};
    ScenePainter overlay_{resources_, flat_, software_}; ///< of the camera drawn over the first
    HeldSmoke heldSmoke_;                                ///< for the picture of the window's pass to come
    std::vector<std::uint32_t> corners_;                 ///< of the shots being drawn
    Shadows shadows_{resources_};
    std::optional<Framebuffer> picture_;
    std::optional<Framebuffer> window_;
    std::optional<WindowPass> pending_;
    std::optional<PictureSmoothing> smoothing_; ///< made at its first use, as it starts threads
    int triangles_ = 0;
};

} // namespace redoubt::gl
