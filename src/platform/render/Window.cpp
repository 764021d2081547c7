#include "platform/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <utility>

namespace redoubt {
namespace {

constexpr glm::ivec2 kSmallestWindow{640, 360};
/// An offscreen window's own surface is never drawn to.
constexpr glm::ivec2 kTokenSize{16, 16};
/// Mesa's software renderer starts a rasterising thread for each core, and each holds memory of its own: past this many
/// the memory grew with the machine while a frame took no less processor time.
constexpr const char* kMostRendererThreads = "8";

[[noreturn]] void Fail(std::string_view problem) {
    throw WindowError(fmt::format("{} ({})", problem, SDL_GetError()));
}

} // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    // Without a display SDL falls back on its offscreen driver, and a player would be left waiting for a window.
    const bool driverWasChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Only the event pump of a real window turns an interrupt into a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("Cannot reach a display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (offscreen || driverWasChosen || (driver != "offscreen" && driver != "dummy")) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("Cannot open a window: there is no display");
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : offscreen_(options.Offscreen),
      video_(offscreen_),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Read when the renderer starts; a count set from outside stands.
    setenv("LP_NUM_THREADS", kMostRendererThreads, 0);
    const glm::ivec2 size = offscreen_ ? kTokenSize : options.Size;
    const Uint32 kind = offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | kind));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        Fail("Cannot open a window with OpenGL ES 3.0; install a graphics driver, or Mesa's software renderer");
    if (offscreen_) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    // A late frame had better tear than wait for a whole further refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::SetFullscreen(bool fullscreen) {
    if (offscreen_ || std::exchange(fullscreen_, fullscreen) == fullscreen) return;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::Present() {
    if (offscreen_)
        glFinish();
    else
        SDL_GL_SwapWindow(window_.get());
}

} // namespace redoubt

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables for the life of the process. Once it was unloaded the leak checker would take
// them for lost, in a module that it could no longer name. So in this build libraries stay.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
