#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace redoubt {

/// How a game server is set up. The two functions are called on the server's own threads.
struct ServerOptions {
    std::filesystem::path DataDir;    ///< Holds "server.db". Made when missing.
    std::filesystem::path ContentDir; ///< The game's content folder, for the database and the dictionaries.
    std::string CipherPassword;       ///< The game's pass phrase, for the reply of the address lookup.

    std::string Host = "127.0.0.1";
    int Port = 0; ///< 0 takes a free one.

    std::string ProjectName = "redoubt";
    std::string PublicAddress = "127.0.0.1"; ///< What the address lookup answers: a host without a port.

    /// Unix time in seconds. Empty: the system's clock.
    std::function<std::int64_t()> Clock;

    /// Hears of each failure behind a reply of 500. Empty: they go to the standard error stream.
    std::function<void(const std::string& message)> OnError;

    // Floods. Everybody behind one carrier's NAT or one proxy shares an address, and 0 lifts a limit.
    int RegistrationsPerHour = 20;   ///< New accounts from one address (an IPv6 one's /64 network).
    int ConnectionsPerAddress = 128; ///< Connections open at once from one address.
    int IdleSeconds = 30;            ///< A connection that sends nothing for this long is closed.
};

} // namespace redoubt
