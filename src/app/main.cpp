/*
 * Reads the command line, opens the window and runs the frame loop until the world or the input
 * asks to quit. An exception that gets out of the game ends in main, which logs it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "platform/Display.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Suspension.h"
#include "platform/input/EventPump.h"
#include "platform/input/Input.h"

using namespace redoubt;

namespace {

void Play(const LaunchOptions& options) {
    using Stopwatch = std::chrono::steady_clock;
    // The display sets the pace where it can; this holds it to the frame-rate target where it cannot.
    constexpr std::chrono::microseconds kShortestFrame{16'400};

    Game game(options);
    World& world = game.GetWorld();
    world.Install<Display>(world, WindowOptions{"Redoubt", options.Size});
    world.Get<EventPump>();
    world.Get<Audio>().OpenSpeakers();

    int slept = SecondsSuspended();
    for (auto last = Stopwatch::now(); !world.IsQuitting() && !world.Get<Input>().QuitRequested();) {
        // A frame that took 10 ms waits another 6.4 ms; one that took 20 ms is past its mark and
        // does not wait.
        std::this_thread::sleep_until(last + kShortestFrame);
        // The exchange returns the old total while storing the new one: when the total goes from
        // 30 to 75 seconds, 45 are skipped, and the next round skips none.
        if (const int total = SecondsSuspended(); total > slept) game.SkipTime(total - std::exchange(slept, total));
        const auto now = Stopwatch::now();
        game.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Redoubt: fortify your base, raid the others.");
    LaunchOptions options{.Seed = std::random_device()()};
    AddLaunchFlags(commandLine, options);
    // A value means that the run is over before a game is made, and it becomes the exit code.
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    Play(options);
    return 0;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
