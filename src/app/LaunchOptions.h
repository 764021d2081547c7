#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/TarnelDebug.h"
#include "foundation/language/AppStore.h"
#include "platform/core/Files.h"
#include "platform/core/Math.h"

namespace CLI {
class App;
}

namespace redoubt {

/// How one run of the game is set up.
struct LaunchOptions {
    /// Empty: the user's data folder, with a folder of its own in it for each `Server`.
    Path DataDir;
    /// "HOST:PORT". Empty: a server inside this process.
    std::string Server;
    std::optional<EnumStores> Store;
    /// Stored as the player's choice of language.
    std::optional<EnumLangs> Lang;
    std::optional<DebugMODE> Debug;
    glm::ivec2 Size{1280, 720};
    bool Fullscreen = false;
    bool HideTutorial = false;

    std::uint64_t Seed = 1;
    /// For the device's calendar at start and for the embedded server, in seconds since 1970. Empty: the real one.
    std::function<std::int64_t()> Calendar;

    Path DataFolder() const;
};

/// "WIDTHxHEIGHT" in pixels, of a size that the game can be played at. Throws ParseError otherwise.
glm::ivec2 ParseScreenSize(std::string_view text);

/// Declares the flags that every program that runs the game takes.
void AddLaunchFlags(CLI::App& commandLine, LaunchOptions& options);
/// Gives an exit code when the program must stop: after --help or --version, or one line about a bad flag.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

} // namespace redoubt
