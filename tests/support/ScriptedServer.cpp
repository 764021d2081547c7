/*
 * Plays an HTTP server without a thread of its own: Poll takes in waiting clients, and Serve
 * gathers a client's bytes until a whole request is there. The request then becomes an Exchange,
 * which takes over the socket and is shown to OnRequest if that is set. Answer, CutShort and Pass
 * send one reply and close the socket, either inside OnRequest or later through a pointer from
 * Seen. Nothing is accepted or read between calls of Poll.
 */
#include "support/ScriptedServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/Text.h"

namespace redoubt {
namespace {

void SendAndClose(int& socket, int status, const std::string& body, std::size_t promisedSize,
                  const std::string& headers = "") {
    // The blank line that ends the head is part of the format, so `headers` must be empty or end
    // in a line break.
    const std::string bytes = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                          status, promisedSize, headers, body);
    // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test process
    // with SIGPIPE.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The -1 tells the server's destructor that this descriptor is closed; its number may by then
    // belong to another socket.
    close(std::exchange(socket, -1));
}

/// Nothing until the last chunk has come.
std::optional<std::string> JoinChunks(std::string_view chunks) {
    std::string body;
    for (auto lineEnd = chunks.find("\r\n"); lineEnd != chunks.npos; lineEnd = chunks.find("\r\n")) {
        const std::size_t size = std::stoul(std::string(chunks.substr(0, lineEnd)), nullptr, 16);
        // The 4 counts the line breaks after the size and after the data. In
        // "5\r\nhello\r\n0\r\n\r\n" the first chunk needs 1 + 5 + 4 = 10 characters; the rest has
        // size 0 and ends the body as "hello".
        if (chunks.size() < lineEnd + size + 4) break;
        if (size == 0) return body;
        body += chunks.substr(lineEnd + 2, size);
        chunks.remove_prefix(lineEnd + size + 4);
    }
    return std::nullopt;
}

} // namespace

void ScriptedServer::Exchange::Answer(const std::string& body, int status, const std::string& headers) {
    SendAndClose(Socket, status, body, body.size(), headers);
}

void ScriptedServer::Exchange::Pass(const std::string& reply) {
    send(Socket, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(std::exchange(Socket, -1));
}

std::optional<std::string> ScriptedServer::Exchange::Header(std::string_view name) const {
    // The colon keeps a name from matching a longer one that starts with it. Only the comparison
    // is in lower case; the value is cut from the line as it came.
    const std::string wanted = ToLower(std::string(name)) + ":";
    for (const std::string& line : Split(Head, '\n'))
        if (ToLower(line).starts_with(wanted)) return Trim(line.substr(wanted.size()));
    return std::nullopt;
}

void ScriptedServer::Exchange::CutShort(const std::string& body) {
    SendAndClose(Socket, 200, body, body.size() + 100);
}

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Room for a whole reply, which is sent while the client, on the same thread, is not reading.
    constexpr int kSendBuffer = 1 << 20;
    // Set before listening, because accepted sockets inherit the size from the listener.
    setsockopt(listener_, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);

    // The port stays 0, so the system picks a free one and servers can run side by side;
    // getsockname then reads it back for the address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, plain, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, plain, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    address_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
}

ScriptedServer::~ScriptedServer() {
    for (const Connection& connection : connections_) close(connection.Socket);
    for (const Exchange& exchange : exchanges_)
        if (exchange.Socket >= 0) close(exchange.Socket);
    close(listener_);
}

void ScriptedServer::Poll() {
    for (int socket; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        connections_.push_back({socket, ""});
    // A served connection is erased without being closed, since its socket now belongs to the
    // Exchange.
    for (auto at = connections_.begin(); at != connections_.end();) at = Serve(*at) ? connections_.erase(at) : ++at;
}

bool ScriptedServer::Serve(Connection& connection) {
    std::string& text = connection.Received;
    char buffer[4096];
    // Accepted sockets do not inherit the listener's non-blocking mode, so each read asks for it;
    // otherwise a silent client would halt the test.
    for (ssize_t count; (count = recv(connection.Socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        text.append(buffer, count);

    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == text.npos) return false;
    const std::string head = text.substr(0, headEnd + 2);
    // Only a chunked body is read. Any other request counts as complete once its head is, with an
    // empty Body.
    const auto body = Contains(head, "Transfer-Encoding: chunked") ? JoinChunks(text.substr(headEnd + 4)) : "";
    if (!body) return false;

    const std::vector<std::string> words = Split(head, ' ');
    // "GET /a HTTP/1.1" gives the method and target as its first two words. The list never moves
    // its elements, so pointers from Seen outlast later requests.
    exchanges_.push_back({words.at(0), words.at(1), head, *body, connection.Socket});
    if (OnRequest) OnRequest(exchanges_.back());
    return true;
}

std::vector<ScriptedServer::Exchange*> ScriptedServer::Seen(std::string_view targetPart) {
    std::vector<Exchange*> seen;
    for (Exchange& exchange : exchanges_)
        if (exchange.Has(targetPart)) seen.push_back(&exchange);
    return seen;
}

} // namespace redoubt
