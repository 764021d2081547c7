/*
 * Chooses the lamps, shader features, textures and uniforms for drawing a mesh. ChooseLamps comes
 * first, as its count decides both the features and whether lamp uniforms are set. What holds for
 * the whole shot is kept apart from what changes with each mesh. Features, bindings and uniforms
 * test the same conditions for the ground map and shadows, so a change to one must be made in all
 * three.
 */
#include "platform/render/gl/MeshShading.h"

#include "platform/render/gl/ShadowMap.h"

#include <algorithm>

namespace redoubt::gl {
namespace {

/// The half width of the highlight's band, as a share of the figure's height.
constexpr float kSweepBand = 0.09f;

// Empty bounds count as no map, because SetShotUniforms divides by their size.
bool HasGroundMap(const Shot& shot) {
    return shot.Place && shot.Place->GroundMap && !shot.Place->ShadowBounds.Empty();
}

} // namespace

// Keeps up to Lamps::kMost lamps that reach the box, best first. Clamping the lamp's place to the
// box gives the nearest point of the box, so a lamp inside it has distance 0.
Lamps ChooseLamps(const Shot& shot, Stage& stage, const MeshBounds& box) {
    std::vector<std::pair<float, const PointLight*>> reaching;
    for (const PointLight* light : stage.All<PointLight>()) {
        const Vec3 place = light->Owner().Position();
        // A lamp lights nothing past its range, and each that is kept costs every pixel of the mesh.
        const float distance = glm::distance(glm::clamp(place, box.Min, box.Max), place);
        if (light->Intensity <= 0 || light->Range <= 0 || distance >= light->Range) continue;
        const float fromEye = glm::distance(place, shot.Lens.Owner().Position());
        // Lower is better, and a long range makes up for distance: range 10 at 2 from the box and
        // 8 from the eye scores 1, ahead of range 5 at 1 and 6, which scores 1.4.
        reaching.emplace_back((distance + fromEye) / light->Range, light);
    }
    // Stable, so lamps with equal scores keep the stage's order.
    std::ranges::stable_sort(reaching, {}, [](const auto& entry) { return entry.first; });
    Lamps lamps{std::min(static_cast<int>(reaching.size()), Lamps::kMost)};
    for (int i = 0; i < lamps.Count; ++i) {
        const PointLight& light = *reaching[i].second;
        lamps.Places[i] = {light.Owner().Position(), 1 / light.Range};
        lamps.Colors[i] = Rgb(light.Tint) * light.Intensity;
    }
    return lamps;
}

// Unlit looks leave early and take no shadows, lamps or highlight. A pattern gives way to the
// material's own texture. Lamp flags add up: two lamps set both kLamps and kSecondLamp.
unsigned FeaturesFor(const Shot& shot, const Material& look, const Lamps& lamps, bool patterned) {
    const auto when = [](bool condition, Feature feature) { return condition ? feature : 0u; };
    if (look.Unlit) return kUnlit | when(look.MainTexture != nullptr, kTextured);
    return when(look.MainTexture != nullptr, kTextured) |
           when(shot.Settings.Patterns && patterned && !look.MainTexture, kPattern) |
           when(HasGroundMap(shot), kGroundMap) | when(shot.StillShadows, kStillShadow) |
           when(shot.MovingShadows, kMovingShadow) | when(lamps.Count > 0, kLamps) |
           when(lamps.Count > 1, kSecondLamp) | when(lamps.Count > 2, kThirdLamp) |
           when(look.Highlight > 0, kHighlight);
}

void BindShotTextures(Resources& resources, const Shot& shot) {
    if (HasGroundMap(shot)) resources.Bind(kGroundMapUnit, shot.Place->GroundMap);
    if (shot.StillShadows) BindTexture(kStillShadowUnit, shot.StillShadows->DepthTexture());
    if (shot.MovingShadows) BindTexture(kMovingShadowUnit, shot.MovingShadows->DepthTexture());
}

void SetShotUniforms(Program& program, const Shot& shot) {
    const Environment& air = shot.Air;
    program.Set("uViewProjection", shot.ViewProjection);
    program.Set("uEye", shot.Lens.Owner().Position());
    program.Set("uToSun", air.ToSun);
    program.Set("uSunColor", Rgb(air.SunColor));
    program.Set("uSkyLight", Rgb(air.SkyLight));
    program.Set("uBounceLight", Rgb(air.BounceLight));
    program.Set("uFogColor", Rgb(air.Horizon));
    // The start and the reciprocal of the length: fog from 50 to 150 gives 50 and 0.01. The floor
    // avoids dividing by zero when both ends meet.
    program.Set("uFog", Vec2(air.FogStart, 1 / std::max(air.FogEnd - air.FogStart, 0.01f)));
    if (shot.StillShadows) program.Set("uStillShadow", shot.StillShadows->WorldToMap());
    if (shot.MovingShadows) program.Set("uMovingShadow", shot.MovingShadows->WorldToMap());
    program.Set("uShadowTexels", Vec2(shot.StillShadows ? shot.StillShadows->TexelMetres() : 0,
                                      shot.MovingShadows ? shot.MovingShadows->TexelMetres() : 0));
    if (!HasGroundMap(shot)) return;
    const Vec3 origin = shot.Place->Owner().Position();
    // Maps world x and z to 0..1 across the bounds as place * scale + shift. With Min -20, size 40
    // and origin 5, scale is 0.025 and shift 0.375, so -15 gives 0 and 25 gives 1.
    const Vec3 scale = 1.0f / shot.Place->ShadowBounds.Size(), shift = -(shot.Place->ShadowBounds.Min + origin) * scale;
    program.Set("uGroundArea", Vec4(shift.x, shift.z, scale.x, scale.z));
    program.Set("uGroundY", origin.y);
    program.Set("uGroundRange", Vec2(Lighting::kGroundMapLight, Lighting::kGroundMapHeight));
}

void SetMeshUniforms(Program& program, const Mat4& toWorld, const Material& look, const Lamps& lamps) {
    program.Set("uModel", toWorld);
    program.Set("uTint", Vec4(Rgb(look.Tint), std::min(look.Tint.A, 1.0f)));
    program.Set("uEmission", Rgb(look.Emission));
    program.Set("uFlash", look.Flash);
    if (lamps.Count > 0) {
        program.Set("uLampPlaces", lamps.Places);
        program.Set("uLampColors", lamps.Colors);
    }
    if (look.Highlight > 0) {
        // The floor keeps the reciprocal below finite for a figure without height. With heights 0
        // to 2, SweepPosition 0 puts the band's centre at 1 and its half width at 0.18; positions
        // -0.5 and 0.5 put the centre at the bottom and the top.
        const float height = std::max(look.SweepHeights.y - look.SweepHeights.x, 0.01f);
        program.Set("uHighlight", Rgb(look.HighlightColor) * look.Highlight);
        program.Set("uSweep",
                    Vec2(look.SweepHeights.x + (look.SweepPosition + 0.5f) * height, 1 / (kSweepBand * height)));
    }
}

} // namespace redoubt::gl
