#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace redoubt {

/// There is no display, or no OpenGL ES 3. The message is meant for the player.
class WindowError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string Title;
    glm::ivec2 Size{1280, 720};
    bool Offscreen = false; ///< needs no display; its pictures are seen only in screenshots
};

/// A resizable window with an OpenGL ES 3 context. Its events are left to the event pump.
class Window {
public:
    /// Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();

    bool IsOffscreen() const { return offscreen_; }
    glm::ivec2 PixelSize() const;
    void SetFullscreen(bool fullscreen);
    /// Sends the drawing calls that follow to this window.
    void MakeCurrent();
    /// Shows the frame, and waits for the display where it can.
    void Present();

private:
    /// Keeps the window system up.
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    bool offscreen_;
    bool fullscreen_ = false;
    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace redoubt
