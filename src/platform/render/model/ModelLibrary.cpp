/*
 * Loads models and levels, and keeps them for later calls. A model stays cached under its name and
 * colour swaps, while a level is remembered weakly, apart from the latest one. Prepare runs Build
 * on another thread, and LoadLevel either takes that result or calls Build itself. Both paths read
 * `files_` under `filesLock_`; the caches have no lock, so the public methods belong on one
 * thread.
 */
#include "platform/render/model/ModelLibrary.h"

#include "platform/render/model/GroundBuilder.h"
#include "platform/render/model/GroundMap.h"
#include "platform/render/model/ModelBuilder.h"
#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

constexpr float kChunkMetres = 24;
/// Shadows reach this far beyond the ground's edge, and are cast from up to this height.
constexpr float kShadowMargin = 8;
constexpr float kShadowHeight = 30;

Environment ReadEnvironment(const JsonField& json, const ColorScope& colors) {
    json.AllowOnly({"sun", "sunColor", "skyLight", "bounceLight", "zenith", "horizon", "sunGlow", "clouds",
                    "cloudColor", "cloudShade", "fog"});
    Environment air;
    const std::pair<std::string_view, Color*> fields[] = {
        {"sunColor", &air.SunColor},     {"skyLight", &air.SkyLight},    {"bounceLight", &air.BounceLight},
        {"zenith", &air.Zenith},         {"horizon", &air.Horizon},      {"sunGlow", &air.SunGlow},
        {"cloudColor", &air.CloudColor}, {"cloudShade", &air.CloudShade}};
    for (const auto& [key, color] : fields)
        if (json.Has(key)) *color = colors.Resolve(json[key]);
    // The first number turns the sun about the vertical and the second, negated, tilts it.
    if (json.Has("sun")) air.ToSun = Euler(-json["sun"].As<Vec2>().y, json["sun"].As<Vec2>().x, 0) * kForward;
    if (json.Has("clouds")) air.Clouds = ReadCount(json["clouds"], 0, 100);
    // Without "fog" the default range goes through the same test. Equal ends fail too.
    const Vec2 fog = json.Get("fog", Vec2(air.FogStart, air.FogEnd));
    if (fog.y <= fog.x) json["fog"].Fail("the fog must end beyond its start");
    air.FogStart = fog.x;
    air.FogEnd = fog.y;
    return air;
}

// Parts are built before the ground, and the ground map is painted from the level once both are in
// it.
Level BuildLevel(ModelFiles& files, const Path& path) {
    const JsonField json = JsonField::Load(path);
    json.AllowOnly({"colors", "defs", "parts", "data", "environment", "ground"});
    const ModelFile file = ReadModelFile(json);
    const ColorScope colors{files.Palette(), file.Colors};

    Level level;
    ModelBuilder(files, level, kChunkMetres).Build(file, {});
    if (json.Has("environment")) level.Air = ReadEnvironment(json["environment"], colors);
    level.GroundSize = json["ground"]["size"].As<Vec2>();
    BuildGround(level, json["ground"], colors);
    // A ground of 100 by 60 gives a reach of 58 by 38, so the box runs from (-58, -8, -38) to (58,
    // 30, 38).
    const Vec2 reach = level.GroundSize / 2.0f + kShadowMargin;
    level.ShadowBounds = {{-reach.x, -kShadowMargin, -reach.y}, {reach.x, kShadowHeight, reach.y}};
    level.GroundMap = PaintGroundMap(level);
    // Must follow PaintGroundMap, which still gets these lights. Once dropped, they get no lamp
    // object when the level is spawned.
    std::erase_if(level.Lights, [](const ModelLight& light) { return light.Node == 0; });
    return level;
}

} // namespace

ModelLibrary::ModelLibrary(const Path& folder) : folder_(folder), files_(std::make_unique<ModelFiles>(folder)) {}

// Defined where ModelFiles is complete, as the unique_ptr needs. `prepared_` is declared after
// `files_` and the lock, so it goes first and waits for its thread while both still exist.
ModelLibrary::~ModelLibrary() = default;

ModelPtr ModelLibrary::LoadModel(const std::string& name, const ColorSwaps& swaps) {
    // If loading throws, the entry stays null and the next call tries again.
    ModelPtr& cached = models_[{name, swaps}];
    if (cached) return cached;
    const std::scoped_lock reading(filesLock_);
    std::map<std::string, Color> colors;
    const ModelFile& file = files_->Load(name);
    for (const auto& [from, to] : swaps) {
        // Targets are resolved without the other swaps, so red to blue together with blue to red
        // exchanges the two.
        const std::optional<Color> color = ColorScope{files_->Palette(), file.Colors}.TryResolve(to);
        if (!color) throw FileError(files_->PathOf(name), "cannot swap in the unknown colour \"" + to + "\"");
        colors[from] = *color;
    }
    const auto model = std::make_shared<Model>();
    model->Name = name;
    ModelBuilder(*files_, *model, 0).Build(file, std::move(colors));
    return cached = model;
}

LevelPtr ModelLibrary::LoadLevel(const std::string& name) {
    if (LevelPtr cached = levels_[name].lock()) return latestLevel_ = cached;
    // Taken out whatever its name, so a failed build is not kept: `get` rethrows its error here
    // and the next call starts afresh. A level prepared under another name is thrown away.
    std::optional<Prepared> prepared = std::exchange(prepared_, std::nullopt);
    const std::shared_ptr<Level> level = prepared && prepared->Name == name ? prepared->Built.get() : Build(name);
    levels_[name] = level;
    return latestLevel_ = level;
}

void ModelLibrary::Prepare(const std::string& name) {
    if ((prepared_ && prepared_->Name == name) || !levels_[name].expired()) return;
    // Dropping a future made by std::async waits for its task, so this blocks until an earlier
    // build has ended.
    prepared_.reset();
    prepared_.emplace(name, std::async(std::launch::async, [this, name] { return Build(name); }));
}

// Runs on either thread, so it must not touch the level caches.
std::shared_ptr<Level> ModelLibrary::Build(const std::string& name) {
    const std::scoped_lock reading(filesLock_);
    const auto level = std::make_shared<Level>(BuildLevel(*files_, folder_ / "levels" / (name + ".json")));
    level->Name = name;
    return level;
}

} // namespace redoubt
