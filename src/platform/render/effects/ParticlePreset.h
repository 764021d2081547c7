#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Files.h"
#include "platform/render/effects/EffectSprite.h"

namespace redoubt {

class World;

/// One kind of particle within an effect. A Vec2 is a range to pick from. docs/content.md describes the fields.
struct ParticleLayer {
    EffectSprite Sprite = EffectSprite::Soft;
    bool Additive = false;
    bool Lit = false;
    bool Level = false;
    int Burst = 0;
    float Rate = 0;
    float Duration = kInfinity;
    Vec2 Life{1};
    Vec2 Speed{0};
    Vec2 Size{0.2f};
    Vec3 Direction{0, 1, 0};
    float Spread = 180;
    Vec3 Area{0};
    float Grow = 1;
    float Gravity = 0;
    float Drag = 0;
    Vec3 Wind{0};
    float Spin = 0;
    float Stretch = 0;
    Gradient Colors;
};

using ParticlePreset = std::vector<ParticleLayer>;

/// The presets of content/particles.json, and the sprites that all effects share.
class ParticleLibrary {
public:
    explicit ParticleLibrary(World&) : ParticleLibrary(ContentPath("particles.json")) {}
    explicit ParticleLibrary(const Path& file);

    /// Throws FileError for an unknown name.
    const ParticlePreset& Preset(const std::string& name) const;
    const std::map<std::string, ParticlePreset>& Presets() const { return presets_; }
    const TexturePtr& Atlas() { return Sprites().Texture; }
    const EffectAtlas& Sprites();

private:
    Path file_;
    std::map<std::string, ParticlePreset> presets_;
    std::optional<EffectAtlas> sprites_;
};

} // namespace redoubt
