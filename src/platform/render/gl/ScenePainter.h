#pragma once

#include <deque>
#include <optional>

#include "platform/render/Culling.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/FlatPainter.h"
#include "platform/render/gl/Shot.h"

namespace redoubt::gl {

struct Lamps;

/// Smoke held back from the shots of a picture, and all that was drawn after some of it.
struct HeldSmoke {
    /// The held quads of a shot, and what it needs to draw them.
    struct Shot {
        Mat4 ViewProjection;
        Depths Share;
        std::size_t First;
        std::size_t Count;
        Color Tint;
    };

    void Clear() {
        Quads.clear();
        Shots.clear();
        Any = false;
    }

    std::vector<EffectQuad> Quads;
    std::vector<Shot> Shots;
    EffectAtlas Atlas;
    bool Any = false; ///< any smoke at all
};

/// Draws what one camera sees into the bound framebuffer: solid meshes from near to far, the ground, the sky in the
/// pixels that are left, and then all that is see-through from far to near.
class ScenePainter {
public:
    ScenePainter(Resources& resources, FlatPainter& flat, bool software)
        : resources_(resources), flat_(flat), software_(software) {}

    /// Works out what the camera sees, into a picture `height` pixels high, and adds its triangles to `corners`,
    /// which must reach the graphics card before it draws. Returns the number of mesh triangles that it will draw.
    int Prepare(const Shot& shot, Stage& stage, int height, std::vector<std::uint32_t>& corners);
    /// Draws what the last `Prepare` found, for the same shot: `Clear`, `DrawSolid` and `DrawSeeThrough` in turn.
    void Draw(const Shot& shot, Stage& stage);
    void Clear(const Shot& shot);
    /// The solid meshes, the ground and the sky.
    void DrawSolid(const Shot& shot, Stage& stage);
    /// What blends over the solid picture; another shot may have drawn in between.
    void DrawSeeThrough(const Shot& shot, Stage& stage);

    /// From now on until `StopHolding`, smoke is left out of the shots drawn and held back in `into` for a layer of its
    /// own, which can be drawn at a lower resolution and laid over the picture later. Painters of shots drawn one
    /// after another into the same picture hold into the same.
    void HoldSmoke(HeldSmoke& into) { holding_ = &into; }
    void StopHolding() { holding_ = nullptr; }
    /// Draws the held smoke into the bound framebuffer, whose depth is the picture's, with the effects and tints that
    /// came after it in each shot.
    void DrawHeld(const HeldSmoke& held);

private:
    enum class Pass { Solid, Ground, SeeThrough, ThroughWalls };

    struct Item {
        const MeshRenderer* Renderer;
        Pass When;
        float Order;
        Vec3 Center;
        float Radius;
        std::size_t First;
        std::size_t Count;
    };

    void Collect(const MeshRenderer& renderer, const Viewpoint& view, Vec3 eye, std::vector<std::uint32_t>& corners);
    void DrawPass(Pass pass, const Shot& shot, Stage& stage);
    void DrawItem(const Item& item, const Shot& shot, Stage& stage);
    /// Each number of lamps is a shader of its own, which a software renderer builds at its first draw, and the later
    /// muzzle flash that reaches this mesh would wait for it. One triangle builds each; the item's own draw covers it.
    void WarmLamps(const Item& item, const Shot& shot, unsigned features);
    void DrawWith(const Item& item, const Shot& shot, unsigned features, const Lamps& lamps, std::size_t corners);
    void DrawSky(const Shot& shot);
    void DrawEffects(const Shot& shot, Stage& stage, const Viewpoint& view);
    /// Holds back the smoke of the sorted `quads_`, and whatever comes after some smoke, and leaves in `quads_` what
    /// the picture gets.
    void Hold(const Shot& shot);
    const MeshPtr& SkyFor(const Environment& air);

    Resources& resources_;
    FlatPainter& flat_;
    bool software_;
    std::optional<Viewpoint> view_;
    std::vector<Item> items_;
    std::size_t firstSkyCorner_ = 0;
    std::size_t skyCorners_ = 0;
    bool flushed_ = false; ///< this shot has handed some of its triangles to the other threads
    std::vector<EffectQuad> quads_;
    HeldSmoke* holding_ = nullptr;
    std::vector<const Program*> prepared_; ///< those that hold this shot's uniforms
    /// The features and textures of the shaders this shot has built.
    std::vector<std::pair<unsigned, const Texture*>> warmed_;
    std::deque<std::pair<Environment, MeshPtr>> skies_;
};

} // namespace redoubt::gl
