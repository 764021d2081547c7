/*
 * Reads a JSON file of named effects into lists of layers when the library is built, and hands
 * them out by name after that. ReadLayer checks a layer's field names against a fixed list and
 * fills absent optional fields with defaults. ParticleSystem keeps pointers into these lists, so
 * they must stay unchanged after construction. The sprite atlas is separate and is painted on
 * first request.
 */
#include "platform/render/effects/ParticlePreset.h"

#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

constexpr int kLargestBurst = 500;

// Spreads the colours evenly over a particle's life by their place in the list: three of them get
// keys at 0/2, 1/2 and 2/2.
Gradient ReadColors(const JsonField& field) {
    const std::vector<JsonField> items = field.Items();
    Gradient gradient;
    for (const JsonField& item : items)
        gradient.Keys.push_back({Fraction(gradient.Keys.size(), items.size() - 1.0f), item.As<Color>()});
    return gradient;
}

ParticleLayer ReadLayer(const JsonField& json) {
    json.AllowOnly({"sprite",  "additive", "lit",  "level",     "burst",   "rate",  "duration",
                    "life",    "speed",    "size", "direction", "spread",  "area",  "grow",
                    "gravity", "drag",     "wind", "spin",      "stretch", "colors"});
    const std::optional<EffectSprite> sprite = EffectSpriteNamed(json["sprite"].As<std::string>());
    if (!sprite) json["sprite"].Fail("unknown sprite");
    // The struct's own initialisers supply most defaults. The fields sprite, life, size and colors
    // are read without one.
    const ParticleLayer usual;
    return {.Sprite = *sprite,
            .Additive = json.Get("additive", false),
            .Lit = json.Get("lit", false),
            .Level = json.Get("level", false),
            .Burst = json.Has("burst") ? ReadCount(json["burst"], 0, kLargestBurst) : 0,
            .Rate = json.Has("rate") ? ReadPositive(json["rate"]) : 0,
            .Duration = json.Get("duration", usual.Duration),
            .Life = ReadSpread<Vec2>(json["life"]),
            .Speed = json.Has("speed") ? ReadSpread<Vec2>(json["speed"]) : usual.Speed,
            .Size = ReadSpread<Vec2>(json["size"]),
            .Direction = json.Get("direction", usual.Direction),
            .Spread = json.Get("spread", usual.Spread),
            .Area = json.Has("area") ? ReadSpread<Vec3>(json["area"]) : usual.Area,
            .Grow = json.Get("grow", usual.Grow),
            .Gravity = json.Get("gravity", usual.Gravity),
            .Drag = json.Get("drag", usual.Drag),
            .Wind = json.Get("wind", usual.Wind),
            .Spin = json.Get("spin", usual.Spin),
            .Stretch = json.Get("stretch", usual.Stretch),
            .Colors = ReadColors(json["colors"])};
}

} // namespace

ParticleLibrary::ParticleLibrary(const Path& file) : file_(file) {
    for (const auto& [name, layers] : JsonField::Load(file).Members())
        for (const JsonField& layer : layers.Items()) presets_[name].push_back(ReadLayer(layer));
}

const ParticlePreset& ParticleLibrary::Preset(const std::string& name) const {
    const auto preset = presets_.find(name);
    if (preset == presets_.end()) throw FileError(file_, "there is no preset \"" + name + "\"");
    return preset->second;
}

// Painting waits for the first call, so a library used for its presets alone does without it. That
// is why this is not const.
const EffectAtlas& ParticleLibrary::Sprites() {
    if (!sprites_) sprites_ = PaintEffectAtlas();
    return *sprites_;
}

} // namespace redoubt
