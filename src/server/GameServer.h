#pragma once

#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace redoubt {

class Api;
class HttpListener;

/// The game server, alone or inside the game's process. It answers on threads of its own from construction to
/// destruction, and touches none of the game's statics. See docs/protocol.md.
class GameServer {
public:
    /// Throws `std::runtime_error`, with a message for the user, when the content, the data folder or the address
    /// cannot be used.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    int Port() const;

    /// "host:port"
    std::string Address() const;

private:
    std::string host_;
    std::unique_ptr<Api> api_;
    std::unique_ptr<HttpListener> listener_; ///< After `api_`, so that it stops first.
};

} // namespace redoubt
