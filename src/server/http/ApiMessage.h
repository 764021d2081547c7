#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace redoubt {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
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
};

/// The body of anything but `Ok` is one line of reason.
struct ApiReply {
    std::string Body;
    HttpStatus Status = HttpStatus::Ok;
    const char* ContentType = "text/plain; charset=utf-8";
};

} // namespace redoubt
