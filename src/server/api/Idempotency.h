#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/ApiMessage.h"

namespace redoubt {

/// The `Idempotency-Key` of a request, which the game draws once for each queued request and sends with every copy.
/// The server keeps only a digest of it and the reply enciphered with it, so that its database gives away neither
/// the key nor what the reply holds, such as a new account's user name.
class IdempotencyKey {
public:
    /// Nothing when the request has none. Throws a `Refusal` for one that is not 32 lower-case hexadecimal digits.
    static std::optional<IdempotencyKey> Of(const ApiRequest& request);

    /// What the reply is stored under: a digest of the key and of the credential that came with it.
    const std::string& Lookup() const { return lookup_; }

    std::string Seal(std::string_view body) const;
    /// Nothing when `sealed` was not sealed with this key.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    IdempotencyKey(std::string_view key, std::string_view credential);

    std::string lookup_;
    std::vector<std::uint8_t> secret_; ///< The cipher's key.
    std::vector<std::uint8_t> start_;  ///< Its initialisation vector.
};

} // namespace redoubt
