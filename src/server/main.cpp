/*
 * The program's entry point: it parses the command line, then either serves or carries out one
 * administrative command on the data folder. `main` turns exceptions into a line on stderr and a
 * failing exit status. For serving, `OptionsFrom` merges the arguments with the content's
 * settings, and `ServeUntilStopped` keeps the server alive until a signal arrives. The
 * administrative commands need only the data folder and never load the content.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "foundation/Settings.h"
#include "platform/core/Files.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "server/Admin.h"
#include "server/GameServer.h"

namespace redoubt {
namespace {

// CLI11 writes into these fields through references, so the object must outlive the parsing.
// Values set here are the defaults that the help shows.
struct Arguments {
    std::string DataDir;
    std::string ContentDir;
    std::string Listen = "127.0.0.1:8080";
    std::string PublicAddress;
    std::string Player;
    std::string Answer;
    ServerOptions Limits;
};

ServerOptions OptionsFrom(const Arguments& arguments) {
    // The last colon separates the port, so `[::1]:8080` splits into `[::1]` and 8080. Without a
    // colon, `npos + 1` wraps to 0 and the whole text is tried as a port, which is harmless
    // because the next check refuses it.
    const std::size_t colon = arguments.Listen.rfind(':');
    const auto port = TryParseInt(arguments.Listen.substr(colon + 1));
    if (colon == std::string::npos || colon == 0 || !port) throw std::runtime_error("--listen takes HOST:PORT");

    ServerOptions options = arguments.Limits;
    // The brackets only set an IPv6 address apart from its port. The address lookup takes it bare.
    options.Host = RemoveCharacters(arguments.Listen.substr(0, colon), "[]");
    options.Port = *port;
    options.DataDir = arguments.DataDir;
    options.ContentDir = arguments.ContentDir.empty() ? ContentPath() : Path(arguments.ContentDir);

    const Settings settings = LoadSettings(options.ContentDir);
    options.CipherPassword = settings.CipherPassword;
    options.ProjectName = settings.Store().ProjectName;
    // An address on the command line wins over the one in the settings.
    options.PublicAddress = arguments.PublicAddress.empty() ? settings.Store().IpAddress : arguments.PublicAddress;
    return options;
}

/// Each connection is an open file, and the usual soft limit is 1024.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server goes on with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(const ServerOptions& options) {
    // Blocked before the server's threads start, so that they inherit it and only `sigwait` hears these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    AllowManyConnections();

    const GameServer server(options);
    fmt::print("Listening on {}\n", server.Address());
    // Output to a pipe or file is buffered in full, so without the flush the line would stay
    // unseen while `sigwait` sleeps.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys `server`, so a stop signal leads to an ordinary shutdown
    // instead of killing the process.
    sigwait(&stopSignals, &received);
}

int Run(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("The Redoubt game server. Without a subcommand it serves until it is stopped.");
    // Fallthrough lets the program's own options follow a subcommand, as in `lock 12 --data-dir
    // data`.
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--data-dir", arguments.DataDir, "Folder of the server's database")->required();
    app.add_option("--listen", arguments.Listen, "HOST:PORT; port 0 takes a free one")->capture_default_str();
    app.add_option("--content-dir", arguments.ContentDir,
                   "The game's content folder, if not the one beside the program");
    app.add_option("--public-address", arguments.PublicAddress, "The host that the address lookup names");
    // Players behind one carrier's NAT or one proxy share an address: its operator raises these, or lifts them with 0.
    app.add_option("--registrations-per-hour", arguments.Limits.RegistrationsPerHour, "New accounts from one address")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--connections-per-address", arguments.Limits.ConnectionsPerAddress,
                   "Connections open at once from one address")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();

    // The commands can share `arguments.Player` because at most one of them is accepted in a run.
    const auto addCommand = [&](const char* name, const char* help) {
        CLI::App* command = app.add_subcommand(name, help);
        command->add_option("player", arguments.Player, "The player's id or invite code")->required();
        return command;
    };
    const CLI::App* lock = addCommand("lock", "Block an account");
    const CLI::App* unlock = addCommand("unlock", "Let a blocked account play again");
    CLI::App* answer = addCommand("answer", "Send a player an answer from support");
    answer->add_option("text", arguments.Answer, "The answer")->required();
    // The macro returns from `Run` by itself, both on bad arguments and after printing the help.
    CLI11_PARSE(app, argc, argv);

    if (lock->parsed() || unlock->parsed()) {
        // `lock->parsed()` is also the new state: true for `lock`, false for `unlock`.
        SetPlayerLocked(arguments.DataDir, arguments.Player, lock->parsed());
    } else if (answer->parsed()) {
        SendSupportAnswer(arguments.DataDir, arguments.Player, arguments.Answer);
    } else {
        ServeUntilStopped(OptionsFrom(arguments));
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace redoubt

int main(int argc, char** argv) {
    try {
        return redoubt::Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "redoubt-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
