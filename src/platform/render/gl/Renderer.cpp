#include "platform/render/gl/Renderer.h"

#include <algorithm>
#include <ranges>

namespace redoubt::gl {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int kSamples = 4;
/// With the fog switched off, it starts and ends this many times farther away.
constexpr Vec2 kHazeFactors{1.6f, 1.15f};

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

const Lighting* LightingFor(const Camera& camera, Stage& stage) {
    if (camera.LitBy) return camera.LitBy.Get();
    for (const Lighting* lighting : stage.All<Lighting>() | std::views::reverse)
        if (lighting->IsDefault) return lighting;
    return nullptr;
}

bool HasExtension(std::string_view wanted) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))) == wanted) return true;
    return false;
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer(World& world, bool offscreen)
    : world_(world),
      offscreen_(offscreen),
      software_(IsSoftwareRenderer()),
      readsDepth_(HasExtension("GL_NV_read_depth")) {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
}

void Renderer::DrawFrame(const Canvas& canvas, const std::function<void()>& showLast) {
    triangles_ = 0;
    resources_.Sweep();
    shadows_.Sweep();
    const glm::ivec2 windowSize = world_.Get<Screen>().Size();
    if (offscreen_ && !(window_ && window_->Matches(windowSize, 0))) {
        FinishFrame();
        window_.emplace(windowSize, 0);
    }
    std::vector<Camera*> cameras = world_.Get<Stage>().All<Camera>();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    std::vector<const Camera*> onScreen;
    for (const Camera* camera : cameras) {
        if (camera->Target) {
            FilmTarget(*camera);
            continue;
        }
        // Whatever came before a camera that clears the picture would never be seen.
        if (camera->Clear != Camera::Clearing::Depth) onScreen.clear();
        onScreen.push_back(camera);
    }
    if (!onScreen.empty()) return DrawScreenCameras(onScreen, canvas, showLast);
    FinishFrame();
    if (showLast) showLast();
    BindWindow(GL_FRAMEBUFFER);
    ClearToBlack();
    flat_.Draw(canvas, windowSize);
    glFlush();
}

void Renderer::FinishFrame() {
    if (!pending_) return;
    const WindowPass pass = std::move(*pending_);
    pending_.reset();
    DrawWindow(pass);
}

Image Renderer::ReadFrame() {
    FinishFrame();
    BindWindow(GL_READ_FRAMEBUFFER);
    Image image = ReadPixels(world_.Get<Screen>().Size());
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

Image Renderer::Photograph(const Camera& camera) {
    if (!camera.Target) throw std::invalid_argument("only a camera with a target can take a photograph");
    triangles_ = 0;
    resources_.Sweep();
    shadows_.Sweep();
    return ReadPixels(FilmTarget(camera).Size());
}

Shot Renderer::PlanShot(const Camera& camera) {
    const Screen& screen = world_.Get<Screen>();
    const Lighting* place = LightingFor(camera, world_.Get<Stage>());
    Environment air = place ? place->Air : Environment();
    if (!screen.Fog) {
        air.FogEnd *= kHazeFactors.y;
        air.FogStart = std::min(air.FogStart * kHazeFactors.x, Lerp(air.FogStart, air.FogEnd, 0.5f));
    }
    return {camera, place, air, SettingsFor(screen.QualityLevel), camera.ViewProjection()};
}

void Renderer::Film(const Camera& camera, const Framebuffer& target, const std::function<void()>& beforeDrawing) {
    Stage& stage = world_.Get<Stage>();
    Shot shot = PlanShot(camera);
    shadows_.Prepare(shot, stage);
    corners_.clear();
    triangles_ += scene_.Prepare(shot, stage, target.Size().y, corners_);
    resources_.SetCorners(corners_);
    if (beforeDrawing) beforeDrawing();
    target.Bind();
    scene_.Draw(shot, stage);
}

void Renderer::FilmOverlaid(const Camera& camera, const Camera& over, const Framebuffer& target,
                            const std::function<void()>& beforeDrawing) {
    Stage& stage = world_.Get<Stage>();
    Shot shot = PlanShot(camera), overShot = PlanShot(over);
    shot.Share = Depths::Beyond;
    overShot.Share = Depths::Nearest;
    // A shadow map drawn replaces the triangles handed over, so both shots' maps come first.
    shadows_.Prepare(shot, stage);
    shadows_.Prepare(overShot, stage);
    corners_.clear();
    triangles_ += scene_.Prepare(shot, stage, target.Size().y, corners_);
    triangles_ += overlay_.Prepare(overShot, stage, target.Size().y, corners_);
    resources_.SetCorners(corners_);
    if (beforeDrawing) beforeDrawing();
    target.Bind();
    scene_.Clear(shot);
    overlay_.DrawSolid(overShot, stage);
    scene_.DrawSolid(shot, stage);
    scene_.DrawSeeThrough(shot, stage);
    // So that see-through parts of the gun blend over the world.
    overlay_.DrawSeeThrough(overShot, stage);
}

Framebuffer& Renderer::FilmTarget(const Camera& camera) {
    Framebuffer& target = resources_.TargetFor(camera.Target, kSamples);
    Film(camera, target);
    target.Resolve();
    return target;
}

void Renderer::DrawScreenCameras(std::span<const Camera* const> cameras, const Canvas& canvas,
                                 const std::function<void()>& showLast) {
    const Screen& screen = world_.Get<Screen>();
    // Several samples a pixel are nearly free on a graphics card; in software a filter is the cheaper way.
    const bool sampled = screen.QualityLevel >= (software_ ? Quality::High : Quality::Medium);
    const float scale = SettingsFor(screen.QualityLevel).RenderScale;
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(screen.RenderSize()) * scale)), 1);
    const int samples = sampled ? kSamples : 0;
    if (!(picture_ && picture_->Matches(size, samples))) {
        FinishFrame();
        picture_.emplace(size, samples);
    }
    const Framebuffer& picture = *picture_;
    // The camera drawn over the first (the gun in hand) takes the nearest sliver of the depth range rather than
    // clearing the whole picture's depth again, which in software costs as much as any other pass over it.
    const bool overlaid = cameras.size() > 1 && cameras[1]->Clear == Camera::Clearing::Depth;
    const bool filtered = !sampled && screen.QualityLevel == Quality::Medium && size == screen.Size();
    const auto finishLast = [&] {
        if (showLast) showLast();
        // The last frame's picture is finished by now, and this frame's is drawn over it after.
        FinishFrame();
        // Smoke covers the picture a few times over and is soft: drawn at half the resolution each way, and laid over
        // the picture by the processor, which reads it back to smooth it anyway, it costs far less.
        if (filtered && readsDepth_) {
            heldSmoke_.Clear();
            scene_.HoldSmoke(heldSmoke_);
            overlay_.HoldSmoke(heldSmoke_);
        }
        if (cameras.front()->Clear != Camera::Clearing::Depth) return;
        picture.Bind();
        ClearToBlack();
    };
    if (overlaid)
        FilmOverlaid(*cameras[0], *cameras[1], picture, finishLast);
    else
        Film(*cameras.front(), picture, finishLast);
    for (std::size_t i = overlaid ? 2 : 1; i < cameras.size(); ++i) Film(*cameras[i], picture);
    scene_.StopHolding();
    overlay_.StopHolding();
    pending_.emplace(WindowPass{canvas, screen.Size(), filtered, filtered && heldSmoke_.Any});
    glFlush();
}

void Renderer::DrawWindow(const WindowPass& pass) {
    const Framebuffer& picture = *picture_;
    const glm::ivec2 from = picture.Size(), to = pass.Size;
    if (pass.Filtered)
        (smoothing_ ? *smoothing_ : smoothing_.emplace())
            .Smooth(picture, pass.Smoky ? std::function<void()>([this] { scene_.DrawHeld(heldSmoke_); }) : nullptr);
    // A copy of the samples to the window resolves them on the way; a change of size needs them resolved first.
    if (from == to)
        picture.BindDrawnForReading();
    else
        picture.Resolve();
    BindWindow(GL_DRAW_FRAMEBUFFER);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
    // The other threads fill the window while this one hands over the canvas and then the next shot.
    if (software_) glFlush();
    flat_.Draw(pass.Over, to);
    glFlush();
}

void Renderer::BindWindow(GLenum purpose) {
    const glm::ivec2 size = world_.Get<Screen>().Size();
    glBindFramebuffer(purpose, offscreen_ && window_ ? window_->Resolved() : 0);
    glViewport(0, 0, size.x, size.y);
}

} // namespace redoubt::gl
