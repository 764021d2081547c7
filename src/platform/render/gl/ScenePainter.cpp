#include "platform/render/gl/ScenePainter.h"

#include "platform/render/Sky.h"
#include "platform/render/effects/ParticlePreset.h"
#include "platform/render/gl/MeshShading.h"

#include <algorithm>

namespace redoubt::gl {
namespace {

constexpr std::size_t kSkiesKept = 3;
/// The nearest share of the depth range, which a camera drawn over another takes: a 24-bit buffer keeps a million steps
/// in it, and the world loses a sixteenth of its own.
constexpr float kOverlayDepth = 1 / 16.0f;
constexpr std::size_t kTrianglesPerFlush = 6000;
constexpr std::size_t kTrianglesFirstFlushed = 500;
constexpr std::size_t kCornersPerTriangle = 3;

bool IsBlended(const Material& look) {
    return look.Blend != Material::Blending::Opaque || look.Tint.A < 1 || look.ThroughWalls;
}

bool Shows(const MeshRenderer& renderer, const Shot& shot) {
    return renderer.Geometry && renderer.Look && shot.Films(renderer);
}

Viewpoint ViewpointOf(const Shot& shot, Stage& stage, int height) {
    const Object& eye = shot.Lens.Owner();
    const Vec4 from = shot.Lens.Orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1);
    // A camera that draws over another films the gun in hand, which stays under the eye and keeps every bevel.
    const float coarsePixels = shot.Lens.Clear == Camera::Clearing::Depth ? 0 : shot.Settings.CoarsePixels;
    Viewpoint view = Viewpoint::OfCamera(shot.ViewProjection, from, static_cast<float>(height),
                                         shot.Settings.SmallestPixels, coarsePixels);
    // A wall that the near plane may cut open hides nothing.
    const float nearest = glm::distance(shot.Lens.ViewportToWorld({0, 0, shot.Lens.Near}), eye.Position());
    for (const MeshRenderer* renderer : stage.All<MeshRenderer>())
        if (Shows(*renderer, shot) && !IsBlended(*renderer->Look))
            view.AddWalls(*renderer->Geometry, renderer->Owner().Matrix(), nearest);
    return view;
}

void UseDepths(Depths share) {
    glDepthRangef(share == Depths::Beyond ? kOverlayDepth : 0, share == Depths::Nearest ? kOverlayDepth : 1);
}

/// What is held back for a layer of its own: the largest pixels, and soft enough to be drawn at a lower resolution.
bool IsSmoke(const EffectQuad& quad) {
    return quad.Sprite == EffectSprite::Smoke && !quad.Additive;
}

/// Below this, in screens of the quads' area, the layer saves less than it takes to read back the depth and lay it
/// over.
constexpr float kSmokeWorthALayer = 1.25f;

/// How much of the picture the smoke among `quads` covers, in screens, each quad counted at most once.
float SmokeScreens(std::span<const EffectQuad> quads, const Mat4& viewProjection) {
    float screens = 0;
    for (const EffectQuad& quad : quads) {
        if (!IsSmoke(quad)) continue;
        std::array<Vec2, 4> corners;
        bool inFront = true;
        for (int i = 0; i < 4; ++i) {
            const Vec4 clip = viewProjection * Vec4(quad.Corners[i], 1);
            inFront = inFront && clip.w > 0;
            corners[i] = Vec2(clip) / clip.w;
        }
        // The clip space's screen is 2 across each way.
        const Vec2 across = corners[2] - corners[0], down = corners[3] - corners[1];
        const float area = inFront ? std::abs(across.x * down.y - across.y * down.x) / 2 / 4 : 1;
        screens += std::min(area, 1.0f);
    }
    return screens;
}

Vec3 CenterOf(const EffectQuad& quad) {
    return (quad.Corners[0] + quad.Corners[2]) / 2.0f;
}

/// A puff that the eye is about to enter would fill the picture and then pop; it thins out instead.
float FadeNearEye(const EffectQuad& quad, Vec3 eye) {
    if (quad.Sprite != EffectSprite::Smoke) return 1;
    const float width = glm::distance(quad.Corners[0], quad.Corners[1]);
    return InverseLerp(0.15f * width, 0.5f * width, glm::distance(CenterOf(quad), eye));
}

} // namespace

int ScenePainter::Prepare(const Shot& shot, Stage& stage, int height, std::vector<std::uint32_t>& corners) {
    const Viewpoint& view = view_.emplace(ViewpointOf(shot, stage, height));
    items_.clear();
    prepared_.clear();
    warmed_.clear();
    const std::size_t first = corners.size();
    for (const MeshRenderer* renderer : stage.All<MeshRenderer>())
        if (Shows(*renderer, shot)) Collect(*renderer, view, shot.Lens.Owner().Position(), corners);
    std::ranges::stable_sort(items_, {}, &Item::Order);
    firstSkyCorner_ = corners.size();
    if (shot.Lens.Clear == Camera::Clearing::Sky && !shot.Lens.Orthographic)
        for (const Mesh::Triangle& triangle : SkyFor(shot.Air)->Triangles)
            corners.insert(corners.end(), triangle.Corners.begin(), triangle.Corners.end());
    skyCorners_ = corners.size() - firstSkyCorner_;
    return static_cast<int>((firstSkyCorner_ - first) / kCornersPerTriangle);
}

void ScenePainter::Draw(const Shot& shot, Stage& stage) {
    Clear(shot);
    DrawSolid(shot, stage);
    DrawSeeThrough(shot, stage);
}

void ScenePainter::Clear(const Shot& shot) {
    const Camera& lens = shot.Lens;
    if (shot.Share == Depths::Nearest) return;
    const Color color = lens.Clear == Camera::Clearing::Sky ? shot.Air.Horizon : lens.Background;
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | (lens.Clear == Camera::Clearing::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

void ScenePainter::DrawSolid(const Shot& shot, Stage& stage) {
    UseDepths(shot.Share);
    flushed_ = false;
    // Another shot may have drawn since, with its own uniforms in the same shaders.
    prepared_.clear();
    BindShotTextures(resources_, shot);
    DrawPass(Pass::Solid, shot, stage);
    DrawPass(Pass::Ground, shot, stage);
    if (skyCorners_ > 0) DrawSky(shot);
    glDepthRangef(0, 1);
}

void ScenePainter::DrawHeld(const HeldSmoke& held) {
    for (const HeldSmoke::Shot& shot : held.Shots) {
        UseDepths(shot.Share);
        const std::span quads = std::span(held.Quads).subspan(shot.First, shot.Count);
        for (std::size_t start = 0; start < quads.size();) {
            const bool smoke = IsSmoke(quads[start]);
            std::size_t end = start + 1;
            while (end < quads.size() && IsSmoke(quads[end]) == smoke) ++end;
            flat_.Draw(quads.subspan(start, end - start), held.Atlas, shot.ViewProjection,
                       smoke ? FlatPainter::Layering::Over : FlatPainter::Layering::UnderLayer);
            start = end;
        }
        if (shot.Tint != kWhite) flat_.Tint(shot.Tint);
    }
    glDepthRangef(0, 1);
}

void ScenePainter::Hold(const Shot& shot) {
    HeldSmoke& held = *holding_;
    const std::size_t first = held.Quads.size();
    std::erase_if(quads_, [&](const EffectQuad& quad) {
        const bool smoke = IsSmoke(quad);
        held.Any |= smoke;
        if (held.Any) held.Quads.push_back(quad);
        return smoke;
    });
    held.Shots.push_back({shot.ViewProjection, shot.Share, first, held.Quads.size() - first, shot.Lens.Tint});
}

void ScenePainter::DrawSeeThrough(const Shot& shot, Stage& stage) {
    UseDepths(shot.Share);
    prepared_.clear();
    BindShotTextures(resources_, shot);
    DrawPass(Pass::SeeThrough, shot, stage);
    DrawEffects(shot, stage, *view_);
    // The camera drawn over this one may have drawn its solid parts already: what shows through walls, and the tint,
    // go over every surface of this shot's but behind those.
    const bool underOverlay = shot.Share == Depths::Beyond;
    if (underOverlay) glDepthRangef(kOverlayDepth, kOverlayDepth);
    DrawPass(Pass::ThroughWalls, shot, stage);
    if (shot.Lens.Tint != kWhite) flat_.Tint(shot.Lens.Tint, underOverlay);
    glDepthRangef(0, 1);
}

void ScenePainter::Collect(const MeshRenderer& renderer, const Viewpoint& view, Vec3 eye,
                           std::vector<std::uint32_t>& corners) {
    const Mesh& mesh = *renderer.Geometry;
    const Material& look = *renderer.Look;
    const Mat4& toWorld = renderer.Owner().Matrix();
    const Vec3 center = toWorld * Vec4(mesh.Bounds.Center(), 1);
    const float radius = mesh.Bounds.Radius() * LargestScale(toWorld);
    if (mesh.Pieces.empty() || look.Tint.A <= 0 || !view.Sees(center, radius)) return;

    const auto add = [&](Pass pass, PieceKind kind) {
        const std::size_t first = corners.size();
        CollectTriangles(mesh, toWorld, view, kind, look.TwoSided, corners);
        const float distance = mesh.IsGround ? kInfinity : glm::distance(center, eye);
        const float order = pass < Pass::SeeThrough ? distance : -distance;
        if (corners.size() > first)
            items_.push_back({&renderer, pass, order, center, radius, first, corners.size() - first});
    };
    if (IsBlended(look)) return add(look.ThroughWalls ? Pass::ThroughWalls : Pass::SeeThrough, PieceKind::Any);
    add(mesh.IsGround ? Pass::Ground : Pass::Solid, PieceKind::Solid);
    if (mesh.HasSeeThroughPieces) add(Pass::SeeThrough, PieceKind::SeeThrough);
}

void ScenePainter::DrawPass(Pass pass, const Shot& shot, Stage& stage) {
    Switch(GL_DEPTH_TEST, pass != Pass::ThroughWalls || shot.Share == Depths::Beyond);
    Switch(GL_BLEND, pass >= Pass::SeeThrough);
    glDepthMask(pass < Pass::SeeThrough);
    std::size_t unsent = 0;
    for (const Item& item : items_) {
        if (item.When != pass) continue;
        DrawItem(item, shot, stage);
        // A software renderer's other threads can fill these triangles while this one sets up the next.
        unsent += item.Count;
        // The first few go at once: until then those threads have nothing to do.
        if (!software_ || unsent < kCornersPerTriangle * (flushed_ ? kTrianglesPerFlush : kTrianglesFirstFlushed))
            continue;
        glFlush();
        flushed_ = true;
        unsent = 0;
    }
    // The rest of the opaque picture goes too, so that they fill it while this one sets up the sky and the effects.
    if (software_ && unsent > 0 && pass < Pass::SeeThrough) glFlush();
}

void ScenePainter::DrawItem(const Item& item, const Shot& shot, Stage& stage) {
    const Material& look = *item.Renderer->Look;
    MeshBounds box;
    box.Add(item.Renderer->Geometry->Bounds, item.Renderer->Owner().Matrix());
    const Lamps lamps = look.Unlit ? Lamps() : ChooseLamps(shot, stage, box);
    const bool blended = item.When >= Pass::SeeThrough;
    resources_.Bind(item.Renderer->Geometry);
    const bool patterned = resources_.IsPatterned(*item.Renderer->Geometry);
    const unsigned features = FeaturesFor(shot, look, lamps, patterned) | (blended ? kBlended : 0u);
    if (shot.WarmsUp && !blended && !look.Unlit) WarmLamps(item, shot, features);
    DrawWith(item, shot, features, lamps, item.Count);
}

void ScenePainter::WarmLamps(const Item& item, const Shot& shot, unsigned features) {
    constexpr unsigned kLampsUpTo[] = {0, kLamps, kLamps | kSecondLamp, kLamps | kSecondLamp | kThirdLamp};
    const unsigned dark = features & ~kLampsUpTo[Lamps::kMost];
    // The renderer builds a shader anew for each kind of texture it samples, too.
    const Texture* texture = item.Renderer->Look->MainTexture.get();
    warmed_.emplace_back(features, texture);
    for (int count = 1; count <= Lamps::kMost; ++count) {
        const std::pair warm(dark | kLampsUpTo[count], texture);
        if (std::ranges::count(warmed_, warm) > 0) continue;
        warmed_.push_back(warm);
        DrawWith(item, shot, warm.first, Lamps{count}, kCornersPerTriangle);
    }
}

void ScenePainter::DrawWith(const Item& item, const Shot& shot, unsigned features, const Lamps& lamps,
                            std::size_t corners) {
    const Material& look = *item.Renderer->Look;
    const bool blended = item.When >= Pass::SeeThrough;
    Program& program = resources_.Use("mesh", features);
    if (std::ranges::count(prepared_, &program) == 0) {
        SetShotUniforms(program, shot);
        prepared_.push_back(&program);
    }
    SetMeshUniforms(program, item.Renderer->Owner().Matrix(), look, lamps);
    if (blended && look.Blend == Material::Blending::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blended)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (look.MainTexture) resources_.Bind(kMainUnit, look.MainTexture);
    DrawTriangles(item.First, corners);
}

void ScenePainter::DrawSky(const Shot& shot) {
    glDepthMask(false);
    resources_.Use("flat", kSky).Set("uViewProjection", shot.ViewProjection);
    resources_.Bind(SkyFor(shot.Air));
    DrawTriangles(firstSkyCorner_, skyCorners_);
}

void ScenePainter::DrawEffects(const Shot& shot, Stage& stage, const Viewpoint& view) {
    const Object& eye = shot.Lens.Owner();
    const Vec3 daylight = glm::min(Rgb(shot.Air.SkyLight) + 0.85f * Rgb(shot.Air.SunColor), 1.0f);
    const EffectView effectView{eye.Position(),
                                eye.Right(),
                                eye.Up(),
                                eye.Forward(),
                                {daylight.r, daylight.g, daylight.b, 1},
                                shot.MovingShadows != nullptr};
    quads_.clear();
    for (const Effect* effect : stage.All<Effect>())
        if (shot.Films(*effect)) effect->AddQuads(quads_, effectView);
    for (EffectQuad& quad : quads_) quad.Tint.A *= FadeNearEye(quad, effectView.Eye);
    std::erase_if(quads_, [&](const EffectQuad& quad) {
        return quad.Tint.A <= 0 || !view.Sees(CenterOf(quad), glm::distance(quad.Corners[0], quad.Corners[2]));
    });
    std::ranges::stable_sort(quads_, std::greater(), [&](const EffectQuad& quad) {
        return quad.OnSurface ? kInfinity : glm::dot(CenterOf(quad), effectView.Forward);
    });
    const EffectAtlas& atlas = shot.Lens.System<ParticleLibrary>().Sprites();
    // What is drawn without depth after the effects would lie under the layer; such a shot keeps its smoke.
    const bool throughWalls =
        std::ranges::any_of(items_, [](const Item& item) { return item.When == Pass::ThroughWalls; });
    if (holding_ && !throughWalls &&
        (holding_->Any || SmokeScreens(quads_, shot.ViewProjection) >= kSmokeWorthALayer)) {
        holding_->Atlas = atlas;
        Hold(shot);
    }
    if (!quads_.empty()) flat_.Draw(quads_, atlas, shot.ViewProjection);
}

const MeshPtr& ScenePainter::SkyFor(const Environment& air) {
    for (const auto& [known, sky] : skies_)
        if (known == air) return sky;
    if (skies_.size() == kSkiesKept) skies_.pop_front();
    return skies_.emplace_back(air, BuildSky(air)).second;
}

} // namespace redoubt::gl
