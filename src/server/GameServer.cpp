/*
 * Joins the HTTP listener to the Api: each request that the listener receives is handed to
 * Api::Handle.
 */
#include "server/GameServer.h"

#include <fmt/core.h>

#include "server/api/Api.h"
#include "server/http/HttpListener.h"

namespace redoubt {

// The handler uses `api_`, so `api_` must exist before the listener starts.
GameServer::GameServer(const ServerOptions& options)
    : host_(options.Host),
      api_(std::make_unique<Api>(options, ServerContent::Load(options.ContentDir))),
      listener_(
          std::make_unique<HttpListener>(options.Host, options.Port,
                                         HttpListener::Limits{.ConnectionsPerAddress = options.ConnectionsPerAddress,
                                                              .IdleSeconds = options.IdleSeconds},
                                         [this](const ApiRequest& request) { return api_->Handle(request); })) {}

// Defined here because unique_ptr needs the complete Api and HttpListener to delete them.
GameServer::~GameServer() = default;

int GameServer::Port() const {
    return listener_->Port();
}

std::string GameServer::Address() const {
    // A colon marks an IPv6 host, which needs brackets: "::1" with port 8080 gives "[::1]:8080".
    const bool isIpv6 = host_.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host_, Port()) : fmt::format("{}:{}", host_, Port());
}

} // namespace redoubt
