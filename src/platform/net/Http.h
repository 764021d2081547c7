#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace redoubt {

enum class HttpMethod { Get, Put };

/// One exchange to carry out. A PUT body is uploaded in chunks.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url{};
    std::string Body{};
    std::string ContentType{};
    std::vector<std::pair<std::string, std::string>> Headers{}; ///< Extra header lines, name and value.
    float TimeOut = 20.0f;                                      ///< Seconds of real time for the whole exchange.
    std::size_t MaxReplyBytes = 8 * 1024 * 1024;                ///< A longer reply is a network failure.
};

/// How an exchange ended.
struct HttpResponse {
    int Status = 0; ///< 0 unless a whole reply arrived.
    std::string Body{};
    std::map<std::string, std::string> Headers{}; ///< Names in lower case; of a repeated header, the last.
    std::string Error{}; ///< Describes a network failure or a status of 400 and above; empty otherwise.

    bool Failed() const { return !Error.empty(); }
};

/// The network as game code sees it, a system of the world. No call blocks.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// `done` is called once, from a later `Update`, unless this object is destroyed first.
    virtual void Send(HttpRequest request, Callback done) = 0;
    /// Once per frame: moves the exchanges on and reports those that have ended.
    virtual void Update() = 0;

    /// True while an exchange is under way.
    virtual bool IsBusy() const = 0;
};

} // namespace redoubt
