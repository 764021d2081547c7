#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Crypto.h"
#include "platform/core/Parse.h"

namespace redoubt {

/// One connection to a server on this machine. It is bare on purpose: the benchmark wants a client that costs next to
/// nothing, and the tests one that can break the rules.
class LoopbackClient {
public:
    /// The status is 0 when no whole reply came.
    struct Reply {
        int Status = 0;
        std::string Body;
    };

    /// `from` is the address on this machine to send from, such as 127.0.0.2.
    explicit LoopbackClient(int port, std::uint32_t from = INADDR_LOOPBACK)
        : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (from != INADDR_LOOPBACK) {
            const sockaddr_in source{AF_INET, 0, {htonl(from)}};
            static_cast<void>(bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source));
        }
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        static_cast<void>(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    }
    ~LoopbackClient() { close(socket_); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    /// The header line that names a player and proves it.
    static std::string Credential(std::string_view id, std::string_view userName) {
        return fmt::format("Authorization: Basic {}\r\n",
                           crypto::ToBase64(crypto::AsBytes(fmt::format("{}:{}", id, userName))));
    }

    /// `headers` are whole lines, each ending in CR LF.
    Reply Get(std::string_view path, std::string_view headers = {}) { return Request("GET", path, "", headers); }
    Reply Put(std::string_view path, std::string_view body, std::string_view headers = {}) {
        return Request("PUT", path, body, headers);
    }

    /// A failure shows as a missing reply.
    void Write(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    Reply ReadReply() const {
        constexpr std::string_view kLength = "Content-Length:";
        std::string text;
        while (text.find("\r\n\r\n") == std::string::npos) {
            if (!ReadMore(text)) return {};
        }
        const std::size_t bodyStart = text.find("\r\n\r\n") + 4;
        const std::size_t lengthStart = text.find(kLength) + kLength.size();
        const std::size_t length = ParseInt(text.substr(lengthStart, text.find('\r', lengthStart) - lengthStart));
        while (text.size() < bodyStart + length) {
            if (!ReadMore(text)) return {};
        }
        return {ParseInt(text.substr(text.find(' '), 4)), text.substr(bodyStart)};
    }

private:
    Reply Request(std::string_view method, std::string_view path, std::string_view body, std::string_view headers) {
        Write(fmt::format("{} /api/redoubt/{} HTTP/1.1\r\nHost: localhost\r\n{}Content-Length: {}\r\n\r\n{}", method,
                          path, headers, body.size(), body));
        return ReadReply();
    }

    bool ReadMore(std::string& text) const {
        std::array<char, 16384> buffer;
        const ssize_t size = recv(socket_, buffer.data(), buffer.size(), 0);
        if (size > 0) text.append(buffer.data(), size);
        return size > 0;
    }

    int socket_;
};

} // namespace redoubt
