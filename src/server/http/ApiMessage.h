#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace redoubt {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    TooManyRequests = 429,
    ServerError = 500,
};

/// A request as it arrived. Nothing in it has been checked.
struct ApiRequest {
    static constexpr std::size_t kMaxBodySize = 256 * 1024;

    std::string Method;
    std::string Path; ///< Decoded, without the query.
    std::string Body = {};
    std::map<std::string, std::string, std::less<>> Query = {};
    std::map<std::string, std::string, std::less<>> Headers = {}; ///< Names in lower case.
    std::string ClientAddress = {}; ///< The peer's IP address as text; empty when the call came from no socket.

    /// The value of a header, or an empty text when it is absent.
    std::string_view Header(std::string_view lowerCaseName) const {
        const auto found = Headers.find(lowerCaseName);
        return found == Headers.end() ? std::string_view{} : std::string_view{found->second};
    }
};

/// The body of anything but `Ok` is one line of reason.
struct ApiReply {
    std::string Body;
    HttpStatus Status = HttpStatus::Ok;
    const char* ContentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string, std::less<>> Headers = {}; ///< Extra header lines of the reply.
};

} // namespace redoubt
