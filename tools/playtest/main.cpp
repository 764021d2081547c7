/*
 * Runs one scripted game, taking commands from a file or standard input and turning any standard
 * exception into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "playtest/PlayedGame.h"
#include "playtest/Script.h"

using namespace redoubt;

int main(int argc, char** argv) try {
    CLI::App commandLine("Plays Redoubt from a script, offscreen. Without --data-dir the player is a new one.");
    LaunchOptions options;
    std::string scriptFile;
    AddLaunchFlags(commandLine, options);
    commandLine.add_option("--seed", options.Seed, "For the game's random numbers");
    commandLine.add_option("SCRIPT", scriptFile, "A file, or - for standard input")->required();
    commandLine.footer(DescribeCommands());
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    // For "-" this stream stays empty and no file is read; otherwise the script is loaded before
    // the game is built.
    std::istringstream file(scriptFile == "-" ? "" : ReadFile(scriptFile));
    PlayedGame game(options);
    RunScript(game, scriptFile == "-" ? std::cin : file, std::cout);
    return 0;
} catch (const std::exception& error) {
    // By now the game and the other locals are already destroyed.
    Log::Print(Log::Severity::Error, error.what());
    return 1;
}
