/*
 * Runs an offscreen engine with one camera to take pictures of sets. A caller asks for a new set,
 * builds under it, points the lens with Aim or Frame, lights the set if wanted, and shoots. Light
 * and Frame measure the visible vertices at the time of the call, so the set must be built and
 * posed first.
 */
#include "bake/Studio.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"

namespace redoubt {

// Both references point into the world of `engine_`, which therefore has to stay declared before
// them.
Studio::Studio()
    : display_(GetWorld().Install<Display>(GetWorld(), WindowOptions{.Offscreen = true})),
      lens_(GetWorld().Create("Camera").Add<Camera>()) {
    display_.Drawing = false;
    GetWorld().Get<Screen>().QualityLevel = Quality::High;
}

Object& Studio::NewSet() {
    if (set_) set_->Destroy();
    // Carries out the destruction now, so that nothing of the old set is left to show beside the
    // new one.
    GetWorld().RunDestruction();
    set_ = GetWorld().Create("Set");
    return *set_;
}

Lighting& Studio::Light(const Environment& air) {
    auto& lighting = set_->Add<Lighting>();
    lighting.Air = air;
    const MeshBounds bounds = VisibleBounds(*set_);
    // With nothing visible there is no box to fit, and the shadow bounds keep their default.
    if (bounds.Empty()) return lighting;
    // Wide enough for the longest shadow.
    const float height = std::max(bounds.Max.y, -bounds.Min.y) + bounds.Size().y;
    // Holding the sun's height at 0.2 or more limits the reach to five times `height`, however low
    // it stands. A model 1 m tall on the ground has a `height` of 2 and so reaches at most 10 m
    // plus its radius sideways.
    const Vec3 reach =
        Flat(Vec3(bounds.Radius() + height / std::max(air.ToSun.y, 0.2f))) + kUp * (0.2f * bounds.Radius());
    lighting.ShadowBounds = {bounds.Min - reach, bounds.Max + reach};
    // Marks only the renderers present now; whatever is added later keeps its own setting.
    for (MeshRenderer* renderer : set_->GetAllInChildren<MeshRenderer>()) renderer->Casts = MeshRenderer::Shadow::Still;
    return lighting;
}

void Studio::Aim(Vec3 eye, Vec3 target) {
    lens_.Owner().SetPose(eye, LookRotation(target - eye));
    // The near plane moves out with the distance to save depth precision: 5 m gives 0.05.
    lens_.Near = Clamp(glm::distance(eye, target) / 100, 0.01f, 1.0f);
}

void Studio::Frame(const Object& subject, Vec2 yawAndPitch, glm::ivec2 size, float margin) {
    // Yaw tells where the viewer stands, so the lens has to look the opposite way.
    const Quat rotation = Euler(yawAndPitch.y, yawAndPitch.x + 180, 0);
    // The margin is taken from both sides: 0.08 leaves 84 percent of the picture.
    const Vec2 usable = Vec2(static_cast<float>(size.x) / size.y, 1) * (1 - 2 * margin);
    const Vec2 slope = lens_.Orthographic ? Vec2(0) : usable * std::tan(glm::radians(lens_.FieldOfView) / 2);
    // Each side of the view is pushed in until it touches the subject; the eye is where opposite sides meet.
    Vec2 low(kInfinity), high(-kInfinity);
    MeshBounds seen;
    const glm::mat3 toView = glm::mat3_cast(glm::conjugate(rotation));
    for (const Vec3& world : VisiblePoints(subject)) {
        const Vec3 point = toView * world;
        low = glm::min(low, Vec2(point) + slope * point.z);
        high = glm::max(high, Vec2(point) - slope * point.z);
        seen.Add(point);
    }
    if (seen.Empty()) throw std::runtime_error(subject.Name() + " has nothing to draw");
    // For points at x = -1 and 1, z = 0 and a slope of 0.5, `low` and `high` are -1 and 1, so the
    // eye needs a distance of 2, where half the view is 1 wide. The larger need wins, so that both
    // directions fit. An orthographic lens has no slope, and its need is half the height in view.
    const Vec2 need = (high - low) / 2.0f / (lens_.Orthographic ? usable : slope);
    const float depth = lens_.Orthographic ? seen.Min.z - 2 * seen.Radius() : -std::max(need.x, need.y);
    lens_.OrthographicSize = std::max(need.x, need.y);
    lens_.Owner().SetPose(rotation * Vec3((low + high) / 2.0f, depth), rotation);
    lens_.Near = (seen.Min.z - depth) / 4;
}

Image Studio::Shoot(glm::ivec2 size, int oversampling) {
    lens_.Target = Texture::ToFilm(size.x * oversampling, size.y * oversampling);
    return display_.Photograph(lens_).Shrunk(oversampling);
}

Image Studio::Screenshot(glm::ivec2 size) {
    lens_.Target = nullptr;
    GetWorld().Get<Screen>().Resize(size);
    return display_.Screenshot();
}

std::vector<Vec3> VisiblePoints(const Object& subject) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->Geometry) continue;
        for (const MeshVertex& vertex : renderer->Geometry->Vertices)
            points.push_back(renderer->Owner().PointToWorld(vertex.Position));
    }
    return points;
}

MeshBounds VisibleBounds(const Object& subject) {
    MeshBounds bounds;
    for (const Vec3& point : VisiblePoints(subject)) bounds.Add(point);
    return bounds;
}

} // namespace redoubt
