/*
 * Keeps the window and Screen in line and draws the world, one frame behind. Draw marks its
 * picture as unshown, and ShowWindow presents it later, called by the renderer during the next
 * drawing or by ShowLast.
 */
#include "platform/Display.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/input/EventPump.h"
#include "platform/render/gl/Renderer.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {

Display::Display(World& world, const WindowOptions& options)
    : world_(world), window_(options), renderer_(std::make_unique<gl::Renderer>(world, options.Offscreen)) {
    world.Get<Screen>().Resize(options.Offscreen ? options.Size : window_.PixelSize());
    // Asking for the pump brings it into the world, so that the engine's frame finds it.
    if (!options.Offscreen) world.Get<EventPump>();
}

Display::~Display() {
    // The members are destroyed after this body, and the renderer needs its context current for
    // that.
    window_.MakeCurrent();
}

void Display::Poll() {
    if (window_.IsOffscreen()) return;
    Screen& screen = world_.Get<Screen>();
    window_.SetFullscreen(screen.Fullscreen);
    screen.Resize(window_.PixelSize());
}

void Display::Draw() {
    if (!Drawing) return ShowLast();
    Log::Guard("drawing", [this] { DrawFrame(); });
    // Set only after drawing, since the callback inside DrawFrame clears the flag for the previous
    // picture.
    unshown_ = true;
}

Image Display::Screenshot() {
    DrawFrame();
    return renderer_->ReadFrame();
}

Image Display::Photograph(const Camera& camera) {
    window_.MakeCurrent();
    return renderer_->Photograph(camera);
}

int Display::TrianglesDrawn() const {
    return renderer_->TrianglesDrawn();
}

void Display::DrawFrame() {
    window_.MakeCurrent();
    canvas_.Clear();
    if (Widgets* widgets = world_.TryGet<Widgets>()) widgets->Draw(canvas_);
    renderer_->DrawFrame(canvas_, [this] { ShowWindow(); });
}

void Display::ShowLast() {
    if (!unshown_) return;
    renderer_->FinishFrame();
    ShowWindow();
}

void Display::ShowWindow() {
    // Clearing the flag here keeps a picture from being presented twice.
    if (std::exchange(unshown_, false)) window_.Present();
}

} // namespace redoubt
