/*
 * Turns recipes into Ogg files. BakeSounds walks the five groups, gives each take a fresh Random,
 * lets the recipe synthesise the sound, and has Finish set its level and trim its end before it is
 * written. The seed comes from the file name alone, so a take draws the same random numbers
 * whether a prefix picks out one clip or the whole set is baked.
 */
#include "bake/sound/BakeSounds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/sound/OggFile.h"
#include "bake/sound/Recipes.h"

namespace redoubt {
namespace synth {
namespace {

/// An end that is this far below the peak (54 dB) is cut off.
constexpr float kInaudible = 0.002f;

/// FNV-1a, because std::hash differs between libraries.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0xCBF29CE484222325;
    for (unsigned char letter : name) seed = (seed ^ letter) * 0x100000001B3;
    return seed;
}

size_t AudibleLength(const Wave& wave, float peak) {
    size_t length = wave.Samples.size();
    while (length > 0 && std::abs(wave.Samples[length - 1]) < peak * kInaudible) --length;
    return length;
}

Stereo Finish(Stereo sound, const Recipe& recipe) {
    // One peak serves both channels, because a gain for each would shift the stereo balance.
    const float peak = std::max(sound.Left.Peak(), sound.Right.Peak());
    const size_t length = std::max(AudibleLength(sound.Left, peak), AudibleLength(sound.Right, peak));
    for (Wave* channel : {&sound.Left, &sound.Right}) {
        // Effect leaves the right channel empty for mono, and the resize below would turn it into
        // a real channel.
        if (channel->Samples.empty()) continue;
        *channel = channel->Shape(Steady(std::pow(10.0f, recipe.PeakDecibels / 20) / peak));
        // A loop keeps its full length and unfaded ends, or a gap would open at the seam.
        if (recipe.Loops) continue;
        channel->Samples.resize(length);
        *channel = channel->Fade(0.0001f, 0.005f);
    }
    return sound;
}

} // namespace

Recipe Effect(std::string name, float peakDecibels, std::function<Wave(Random&)> make, int takes) {
    const auto mono = [make](Random& random) { return Stereo{make(random).High(kLowestHeard), {}}; };
    return {std::move(name), peakDecibels, mono, takes};
}

} // namespace synth

int BakeSounds(const Path& folder, std::string_view prefix) {
    using namespace synth;
    int files = 0;
    for (const auto group : {WeaponRecipes, BattleRecipes, InterfaceRecipes, AmbienceRecipes, MusicRecipes})
        for (const Recipe& recipe : group()) {
            if (!recipe.Name.starts_with(prefix)) continue;
            for (int take = 1; take <= recipe.Takes; ++take, ++files) {
                // Four takes of "pain" become pain-1 to pain-4, while a single take keeps the bare
                // name.
                const std::string name = recipe.Takes == 1 ? recipe.Name : fmt::format("{}-{}", recipe.Name, take);
                Random random(SeedOf(name));
                WriteOgg(folder / (name + ".ogg"), Finish(recipe.Make(random), recipe));
            }
        }
    return files;
}

} // namespace redoubt
