#pragma once

#include "bake/sound/Sources.h"

#include <string>

namespace redoubt::synth {

/// How to make one clip. Its random numbers are seeded by its name, so adding a recipe changes no other.
struct Recipe {
    std::string Name;
    /// The clip's highest sample, in dB below full scale. These set the balance of the mix.
    float PeakDecibels;
    std::function<Stereo(Random&)> Make;
    /// Takes of the same recipe, which the game plays in turn.
    int Takes = 1;
    /// A loop is written as it is made; anything else has its silent end trimmed.
    bool Loops = false;
};

/// A mono effect, which can be placed in the world.
Recipe Effect(std::string name, float peakDecibels, std::function<Wave(Random&)> make, int takes = 1);

std::vector<Recipe> WeaponRecipes();
std::vector<Recipe> BattleRecipes();
std::vector<Recipe> InterfaceRecipes();
std::vector<Recipe> AmbienceRecipes();
std::vector<Recipe> MusicRecipes();

} // namespace redoubt::synth
