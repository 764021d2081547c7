#pragma once

#include <functional>
#include <string>

#include "server/http/ApiMessage.h"

struct MHD_Daemon;

namespace redoubt {

/// Speaks HTTP on one address. Each connection has a thread of its own, so the handler may block and a client that
/// stalls holds nobody else up.
class HttpListener {
public:
    /// Called on many threads at once. Of a body that is too large it gets one byte more than the limit.
    using Handler = std::function<ApiReply(const ApiRequest&)>;

    /// What one client may take. 0 lifts a limit.
    struct Limits {
        int ConnectionsPerAddress = 0; ///< Further connections from that address are closed at once.
        int IdleSeconds = 0;           ///< A connection that sends nothing for this long is closed.
    };

    /// Port 0 takes a free one. Throws `std::runtime_error` when the address cannot be used.
    HttpListener(const std::string& host, int port, Limits limits, Handler handler);

    /// Closes every connection, and waits for the handlers that are running.
    ~HttpListener();

    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int Port() const { return port_; }

private:
    Handler handler_;
    MHD_Daemon* daemon_ = nullptr;
    int port_ = 0;
};

} // namespace redoubt
