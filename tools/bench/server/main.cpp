// Loads a real server on loopback with one kind of request at a time, and then with a mix of all kinds.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <future>

#include "bench/server/LoopbackClient.h"
#include "bench/server/Population.h"
#include "platform/core/Files.h"
#include "server/GameServer.h"

namespace redoubt {
namespace {

using Clock = std::chrono::steady_clock;

struct Load {
    int Port = 0;
    int Connections = 64;
    double Seconds = 5;
};

/// Each connection sends its next request as soon as the last is answered. Returns the milliseconds of every one.
std::vector<double> Measure(const Load& load, const RequestKind& kind, Random& seeds) {
    // One deadline holds for all connections, so connecting counts against it. A request begun
    // before it is still finished and timed.
    const auto end = Clock::now() + std::chrono::duration<double>(load.Seconds);
    // The generator comes by value, so no two threads share one.
    const auto play = [&](Random random) {
        LoopbackClient client(load.Port);
        std::vector<double> times;
        for (auto start = Clock::now(); start < end; start = Clock::now()) {
            const LoopbackClient::Reply reply = kind.Send(client, random);
            // One bad answer ends this connection. The exception waits in the future until get()
            // rethrows it below.
            if (reply.Status != 200)
                throw std::runtime_error(fmt::format("{}: {} {}", kind.Name, reply.Status, reply.Body));
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return times;
    };
    // Futures from std::async wait for their threads when destroyed. So even if one get() throws,
    // the others finish before the locals that they refer to are gone.
    std::vector<std::future<std::vector<double>>> connections;
    connections.reserve(load.Connections);
    for (int i = 0; i < load.Connections; ++i)
        connections.push_back(std::async(std::launch::async, play, Random(seeds.Next())));

    std::vector<double> all;
    for (auto& connection : connections) std::ranges::copy(connection.get(), std::back_inserter(all));
    return all;
}

// Takes a copy to sort. The rate divides by the seconds asked for: 1000 answers in 5 seconds give
// 200.
void Report(std::string_view name, std::vector<double> times, double seconds) {
    std::ranges::sort(times);
    // Rounds the index down: of 201 times, the median is number 100 counted from 0, and 99% is
    // number 198. At least one time is needed, as at() throws on an empty list.
    const auto percentile = [&](std::size_t percent) { return times.at((times.size() - 1) * percent / 100); };
    fmt::print("{:<16}{:>10.0f}{:>10.1f}{:>10.1f}{:>10.1f}\n", name, static_cast<double>(times.size()) / seconds,
               percentile(50), percentile(99), percentile(100));
    // Shows the line as soon as its kind is done, even when the output goes to a pipe.
    std::fflush(stdout);
}

int Run(int argc, char** argv) {
    Load load;
    int players = 100'000;
    std::string only;
    CLI::App app("Measures the game server. Its database lies in the temporary folder, so TMPDIR chooses the disk.");
    // Must come before the options, which take over these defaults when they are added.
    app.option_defaults()->always_capture_default();
    app.add_option("--players", players)->check(CLI::PositiveNumber);
    app.add_option("--connections", load.Connections)->check(CLI::PositiveNumber);
    app.add_option("--seconds", load.Seconds, "For each kind of request")->check(CLI::PositiveNumber);
    app.add_option("--only", only, "Only the kinds whose name holds this text");
    CLI11_PARSE(app, argc, argv);

    // The order matters: the population fills the database and closes its store before the server
    // opens the folder. On the way out the server stops first, and the folder goes last.
    const TemporaryFolder folder;
    Population population(folder.Location(), players);
    // Every connection comes from this machine, and registers as fast as it can.
    const GameServer server({.DataDir = folder.Location(),
                             .ContentDir = ContentPath(),
                             .CipherPassword = "benchmark",
                             .RegistrationsPerHour = 0,
                             .ConnectionsPerAddress = 0});
    load.Port = server.Port();
    LoopbackClient first(load.Port);
    // Needs the running server, and must precede the measurements, because "update again" picks
    // from what this sends.
    population.SendOnce(first);

    fmt::print("{} players, {} connections\n", players, load.Connections);
    fmt::print("{:<16}{:>10}{:>10}{:>10}{:>10}\n", "request", "a second", "median ms", "99% ms", "worst ms");
    Random seeds;
    for (const RequestKind& kind : population.RequestKinds()) {
        // An empty text is found in every name, so by default all kinds run. "update" selects
        // "update", "full update" and "update again".
        if (kind.Name.find(only) != std::string::npos) Report(kind.Name, Measure(load, kind, seeds), load.Seconds);
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace redoubt

int main(int argc, char** argv) {
    // Failures from the connection threads arrive here too, and end the run with an error code.
    try {
        return redoubt::Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "redoubt-serverbench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
