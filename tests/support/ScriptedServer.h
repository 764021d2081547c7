#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace redoubt {

/// An HTTP server on loopback that answers, or misbehaves, as a test tells it. It has no thread: the test polls it.
class ScriptedServer {
public:
    /// One request. Until it is answered its connection stays open and silent.
    struct Exchange {
        std::string Method;
        std::string Target; ///< Path and query.
        std::string Head;   ///< The request line and all headers.
        std::string Body;

        /// `headers` are whole header lines, each ending in "\r\n".
        void Answer(const std::string& body, int status = 200, const std::string& headers = "");
        /// Promises more bytes than it sends, and hangs up.
        void CutShort(const std::string& body);
        /// Sends a whole reply, status line and headers included, as it is, and hangs up.
        void Pass(const std::string& reply);
        bool Has(std::string_view targetPart) const { return Target.find(targetPart) != std::string::npos; }
        /// The value of the request's header of that name, in any case; nothing when it has none.
        std::optional<std::string> Header(std::string_view name) const;

        int Socket = -1;
    };

    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    /// "127.0.0.1:PORT"
    const std::string& Address() const { return address_; }
    void Poll();
    /// The requests so far whose target holds that text.
    std::vector<Exchange*> Seen(std::string_view targetPart = "");

    std::function<void(Exchange&)> OnRequest;

private:
    struct Connection {
        int Socket;
        std::string Received;
    };

    bool Serve(Connection& connection);

    int listener_;
    std::string address_;
    std::list<Connection> connections_;
    std::list<Exchange> exchanges_;
};

} // namespace redoubt
