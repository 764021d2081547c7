#pragma once

#include <string>

namespace redoubt {

class GameDic;
class World;
struct LaunchOptions;
struct Settings;

/// What the scenes are built from. All three outlive the world.
struct GameSetup {
    const LaunchOptions& Options;
    const Settings& Build;
    GameDic& Dictionary;
};

inline constexpr const char* kFirstScene = "Loading";
/// Holds the managers and the interface, which then survive every load.
inline constexpr const char* kMainScene = "GUI";
inline constexpr const char* kHangarScene = "Soule";

/// The scene of a record's region, which counts from 1. A region that the game lacks gives the nearest one.
std::string LevelScene(int regionId);

void DefineScenes(World& world, const GameSetup& setup);

} // namespace redoubt
