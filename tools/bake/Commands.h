#pragma once

namespace CLI {
class App;
}

// The subcommands that draw a picture to look at. Those that remake content are listed in main.cpp.
namespace redoubt {

void AddModelCommand(CLI::App& app);
void AddLevelCommand(CLI::App& app);
void AddParticlesCommand(CLI::App& app);

} // namespace redoubt
