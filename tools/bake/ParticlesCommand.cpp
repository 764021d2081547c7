/*
 * Adds the `particles` subcommand, which photographs each chosen preset at three shares of its
 * longest life. The camera is aimed once per preset from an estimate of its reach, so its three
 * pictures share one scale. Each moment begins with a new set and runs the effect from its start,
 * so no picture builds on the one before.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Commands.h"
#include "bake/ContactSheet.h"
#include "bake/Studio.h"
#include "platform/render/effects/ParticleSystem.h"

namespace redoubt {
namespace {

constexpr glm::ivec2 kCell{260, 220};
constexpr Color kBackground = Color::Hex(0x8A7F6C);
/// Shares of the longest life in the preset.
constexpr float kMoments[] = {0.08f, 0.3f, 0.7f};

struct Options {
    std::vector<std::string> Presets;
    std::string Output = "particles.png";
};

/// About how far the particles get, in metres.
float ReachOf(const ParticlePreset& preset) {
    float reach = 0;
    for (const ParticleLayer& layer : preset) {
        // Drag shortens the flight: a speed of 4, a life of 2 and a drag of 1 give 8 / 3, about
        // 2.67 metres.
        const float flight = layer.Speed.y * layer.Life.y / (1 + layer.Drag * layer.Life.y);
        // A layer that shrinks counts at its starting size, hence a growth of at least 1.
        reach = std::max(reach, 0.4f * flight + 0.5f * layer.Size.y * std::max(layer.Grow, 1.0f) + layer.Area.x);
    }
    return reach;
}

void Run(Options options) {
    Studio studio;
    const ParticleLibrary& library = studio.GetWorld().Get<ParticleLibrary>();
    if (options.Presets.empty())
        for (const auto& [name, preset] : library.Presets()) options.Presets.push_back(name);
    studio.Lens().Clear = Camera::Clearing::Color;
    studio.Lens().Background = kBackground;
    const int moments = static_cast<int>(std::size(kMoments)), count = static_cast<int>(options.Presets.size());
    // The columns are a multiple of the moments, so a preset never breaks across rows: ten presets
    // give 3 * 2 = 6 columns.
    ContactSheet sheet(studio.GetWorld(), count * moments, moments * Clamp(count / 4, 1, 3));
    for (const std::string& name : options.Presets) {
        const ParticlePreset& preset = library.Preset(name);
        const float reach = ReachOf(preset);
        const float life = std::ranges::max(preset, {}, [](const ParticleLayer& layer) { return layer.Life.y; }).Life.y;
        studio.Aim(Vec3(1.8f, 0.6f, 0.9f) * reach, kUp * 0.35f * reach);
        for (const float moment : kMoments) {
            studio.NewSet().Add<ParticleSystem>(name);
            // A life of 0.1 s puts the first moment at 0.008 s; at least one engine step is run,
            // while the caption keeps the computed time.
            studio.Run(std::max(moment * life, Engine::kSteadyStep));
            sheet.Add(studio.Shoot(kCell, 1), fmt::format("{}  {:.2f} s", name, moment * life));
        }
    }
    sheet.Save(options.Output);
}

} // namespace

void AddParticlesCommand(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("particles", "Draw particle presets at three moments each");
    command.add_option("presets", options->Presets, "Names in content/particles.json; by default all");
    command.add_option("-o,--output", options->Output, "The picture to write");
    command.callback([options] { Run(*options); });
}

} // namespace redoubt
