/*
 * Runs the HTTP server on libmicrohttpd and turns its callbacks into one call of the handler per
 * request. `OnRequest` is called repeatedly for a request: `Begin` makes an `Upload` and parks it
 * in the library's per-request state, `Receive` adds pieces of the body, and the last call hands
 * the request to the handler and sends its reply. `OnRequestEnded` frees the `Upload` however the
 * request ends. The threads share just the handler, so an `Upload` needs no lock.
 */
#include "server/http/HttpListener.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/Parse.h"

namespace redoubt {
namespace {

constexpr unsigned kMaxConnections = 4096;
// Each connection has a thread, so at 4096 connections the stacks reserve 4 GiB of address space.
constexpr std::size_t kThreadStackSize = 1024 * 1024;

/// A body that is too large is still read, up to this size: a client that is cut off while it sends never sees why.
constexpr std::size_t kMaxDrainedSize = 64 * ApiRequest::kMaxBodySize;

/// A request on its way in.
struct Upload {
    ApiRequest Request;
    // Counts the bytes that `Request.Body` does not keep too, so it can exceed the body's size.
    std::size_t Received = 0;
};

// Returns a listening socket that the caller owns. Only the first address that the lookup finds is
// tried.
int OpenListeningSocket(const std::string& host, int port) {
    const auto failure = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
    };
    if (!std::in_range<std::uint16_t>(port)) throw failure("no such port");

    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw failure(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const int handle = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    // Without `SO_REUSEADDR`, a restarted server could be refused its port while connections of
    // the previous run linger in TIME_WAIT.
    if (handle >= 0 && setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        bind(handle, address->ai_addr, address->ai_addrlen) == 0 && listen(handle, SOMAXCONN) == 0) {
        return handle;
    }
    // The reason is taken before `close`, which may overwrite `errno`.
    const std::string reason = std::generic_category().message(errno);
    if (handle >= 0) close(handle);
    throw failure(reason);
}

// Asks the socket instead of repeating the requested port, because for port 0 the system picks the
// number.
int PortOf(int socket) {
    sockaddr_in6 address{}; // Large enough for both families, which keep the port in the same place.
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

MHD_Result Send(MHD_Connection* connection, ApiReply reply) {
    // The library copies the body, since `reply` is gone once this function returns. Queueing
    // takes a reference of its own, so the pointer here may drop its one on every path.
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        MHD_create_response_from_buffer(reply.Body.size(), reply.Body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, reply.ContentType);
    // Some GET requests change things, so no proxy may answer in the server's place.
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    for (const auto& [name, value] : reply.Headers)
        MHD_add_response_header(response.get(), name.c_str(), value.c_str());
    return MHD_queue_response(connection, static_cast<unsigned>(reply.Status), response.get());
}

MHD_Result AddQueryValue(void* request, MHD_ValueKind, const char* key, const char* value) {
    // `emplace` keeps the first value of a repeated key, while `AddHeader` keeps the last. The
    // value is null for a key without an equals sign.
    static_cast<ApiRequest*>(request)->Query.emplace(key, value ? value : "");
    return MHD_YES;
}

MHD_Result AddHeader(void* request, MHD_ValueKind, const char* key, const char* value) {
    std::string name(key);
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    static_cast<ApiRequest*>(request)->Headers.insert_or_assign(std::move(name), value ? value : "");
    return MHD_YES;
}

std::string AddressOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return {};
    char text[NI_MAXHOST] = {};
    const auto* address = info->client_addr;
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return {};
    return text;
}

// Leaves `*state` null when it refuses a request. Otherwise the state owns the `Upload`, and that
// it is set tells `OnRequest` that the head has been handled.
MHD_Result Begin(MHD_Connection* connection, const char* path, const char* method, void** state) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // Refuses an announced length above 16 MiB before any of the body is read. A missing or
    // unreadable length counts as 0 and passes, so `Receive` has to count the bytes itself.
    if (length && std::cmp_greater(TryParseInt64(length).value_or(0), kMaxDrainedSize)) {
        return Send(connection, {"the body is too large\n", HttpStatus::TooLarge});
    }
    auto upload = std::make_unique<Upload>(Upload{{method, path}});
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, AddQueryValue, &upload->Request);
    MHD_get_connection_values(connection, MHD_HEADER_KIND, AddHeader, &upload->Request);
    upload->Request.ClientAddress = AddressOf(connection);
    *state = upload.release();
    return MHD_YES;
}

// Keeps at most one byte over the limit, which is how the handler can tell that a body is too
// large. With 262,000 bytes held, a piece of 1,000 adds 145 and the body stops at 262,145. From
// then on the allowance is 0, so the subtraction cannot wrap.
MHD_Result Receive(Upload& upload, std::string_view piece) {
    std::string& body = upload.Request.Body;
    body += piece.substr(0, ApiRequest::kMaxBodySize + 1 - body.size());
    upload.Received += piece.size();
    return upload.Received <= kMaxDrainedSize ? MHD_YES : MHD_NO;
}

/// Called once for the head, once for each piece of the body, and once more at the end.
MHD_Result OnRequest(void* handler, MHD_Connection* connection, const char* path, const char* method, const char*,
                     const char* piece, std::size_t* pieceSize, void** state) try {
    auto* upload = static_cast<Upload*>(*state);
    if (!upload) return Begin(connection, path, method, state);
    // Setting `*pieceSize` to 0 tells the library that the whole piece was consumed. Otherwise it
    // would offer the rest again.
    if (*pieceSize > 0) return Receive(*upload, {piece, std::exchange(*pieceSize, 0)});
    return Send(connection, (*static_cast<HttpListener::Handler*>(handler))(upload->Request));
} catch (const std::exception&) {
    return MHD_NO; // Drops the connection. An exception must not cross the library's C frames.
}

void OnRequestEnded(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    // The state is null when `Begin` refused the request, and deleting null does nothing.
    delete static_cast<Upload*>(std::exchange(*state, nullptr));
}

} // namespace

// The daemon keeps the address of `handler_` and may call it as soon as it starts, so `handler_`
// is set first and the object can be neither copied nor moved.
HttpListener::HttpListener(const std::string& host, int port, Limits limits, Handler handler)
    : handler_(std::move(handler)) {
    const int socket = OpenListeningSocket(host, port);
    port_ = PortOf(socket);
    // clang-format off
    daemon_ = MHD_start_daemon(MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC,
                               0, nullptr, nullptr, OnRequest, &handler_,
                               MHD_OPTION_LISTEN_SOCKET, socket,
                               MHD_OPTION_NOTIFY_COMPLETED, OnRequestEnded, nullptr,
                               MHD_OPTION_CONNECTION_LIMIT, kMaxConnections,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(std::max(0, limits.ConnectionsPerAddress)),
                               MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(std::max(0, limits.IdleSeconds)),
                               MHD_OPTION_THREAD_STACK_SIZE, kThreadStackSize,
                               MHD_OPTION_END);
    // clang-format on
    if (!daemon_) throw std::runtime_error("the HTTP server could not start");
}

HttpListener::~HttpListener() {
    // Must finish before the members are destroyed, since running threads still use `handler_`.
    MHD_stop_daemon(daemon_);
}

} // namespace redoubt
