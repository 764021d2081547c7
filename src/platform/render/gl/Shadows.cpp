#include "platform/render/gl/Shadows.h"

#include "platform/render/Noise.h"

#include <algorithm>

namespace redoubt::gl {
namespace {

/// Half the width of the moving map, in metres: at eye level, and at most. It grows in steps, so that edges hold still.
constexpr float kNearestReach = 24;
constexpr float kFarthestReach = 72;
constexpr float kReachStep = 12;

bool Casts(const MeshRenderer& renderer, MeshRenderer::Shadow kind) {
    return renderer.Casts == kind && renderer.Geometry && !renderer.Geometry->IsGround && renderer.Look &&
           !renderer.Look->Unlit && renderer.Look->Blend == Material::Blending::Opaque;
}

MeshBounds AreaOf(const Lighting& place) {
    const Vec3 origin = place.Owner().Position();
    return {place.ShadowBounds.Min + origin, place.ShadowBounds.Max + origin};
}

/// A square of the place where the camera looks, moved in whole texels.
MeshBounds AreaInView(const Shot& shot) {
    const Object& eye = shot.Lens.Owner();
    const MeshBounds whole = AreaOf(*shot.Place);
    const float height = std::max(eye.Position().y - shot.Place->Owner().Position().y, 0.0f);
    const float wanted = std::min(kNearestReach + std::floor(height * 2 / kReachStep) * kReachStep, kFarthestReach);
    const float reach = std::min(wanted, std::max(whole.Size().x, whole.Size().z) / 2);
    const float texel = 2 * reach / shot.Settings.MovingShadowSize;
    const Vec3 ahead = eye.Position() + eye.Forward() * wanted * 0.8f;
    const Vec3 inside = glm::min(glm::max(ahead, whole.Min + reach), whole.Max - reach);
    const Vec3 center = glm::round(inside / texel) * texel;
    return {{center.x - reach, whole.Min.y, center.z - reach}, {center.x + reach, whole.Max.y, center.z + reach}};
}

} // namespace

void Shadows::Prepare(Shot& shot, Stage& stage) {
    if (!shot.Place || shot.Place->ShadowBounds.Empty()) return;
    shot.StillShadows = StillMap(shot, stage);
    // A camera that draws over another films the gun in hand, which is too fine for this map.
    if (shot.Settings.MovingShadowSize > 0 && shot.Lens.Clear != Camera::Clearing::Depth)
        shot.MovingShadows = MovingMap(shot, stage);
}

void Shadows::Sweep() {
    for (auto still = still_.begin(); still != still_.end();) {
        const auto next = std::next(still);
        // The next place takes a map over. A new one would cost the driver a new texture, and it may keep the old one
        // for a while after it is deleted.
        if (!still->Place) spare_.splice(spare_.begin(), still_, still);
        still = next;
    }
    if (!spare_.empty()) spare_.erase(std::next(spare_.begin()), spare_.end());
}

const ShadowMap* Shadows::StillMap(Shot& shot, Stage& stage) {
    const MeshBounds area = AreaOf(*shot.Place);
    const int size = shot.Settings.StillShadowSize;
    std::uint32_t hash = HashMix(HashMix(HashMix(size, shot.Air.ToSun), area.Min), area.Max);
    std::vector<const MeshRenderer*> casters;
    for (const MeshRenderer* renderer : stage.All<MeshRenderer>()) {
        if (!Casts(*renderer, MeshRenderer::Shadow::Still) || !renderer->Owner().IsUnder(shot.Place->Owner())) continue;
        casters.push_back(renderer);
        hash += HashMix(0, static_cast<std::uint32_t>(std::hash<const void*>()(renderer)));
    }
    if (casters.empty()) return nullptr;

    auto still = std::ranges::find_if(still_, [&](const Still& each) { return each.Place.Get() == shot.Place; });
    const bool isNew = still == still_.end();
    if (isNew) {
        if (spare_.empty()) spare_.emplace_back();
        still_.splice(still_.end(), spare_, spare_.begin());
        still = std::prev(still_.end());
        still->Place = shot.Place;
        still->Drawn = 0;
    }
    std::optional<ShadowMap>& kept = still->Map;
    if (kept && still->Drawn == hash) return &*kept;
    shot.WarmsUp = isNew && !shot.Lens.Target;
    ShadowMap& map = kept && kept->Size() == size ? *kept : kept.emplace(size);
    map.Draw(resources_, casters, shot.Air.ToSun, area, shot.Place->Owner().Position().y);
    still->Drawn = hash;
    return &map;
}

const ShadowMap* Shadows::MovingMap(const Shot& shot, Stage& stage) {
    std::vector<const MeshRenderer*> casters;
    for (const MeshRenderer* renderer : stage.All<MeshRenderer>())
        if (Casts(*renderer, MeshRenderer::Shadow::Moving) && shot.Films(*renderer)) casters.push_back(renderer);
    if (casters.empty()) return nullptr;
    if (!moving_) moving_.emplace(shot.Settings.MovingShadowSize);
    moving_->Draw(resources_, casters, shot.Air.ToSun, AreaInView(shot), shot.Place->Owner().Position().y);
    return &*moving_;
}

} // namespace redoubt::gl
