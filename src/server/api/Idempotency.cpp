/*
 * Derives three digests from a request's idempotency key: one under which the reply is stored, and
 * two with which it is enciphered. `Of` checks the header and builds the object, `Seal` turns a
 * reply into Base64 text, and `Open` reverses that for a later copy of the request, whose equal
 * key gives equal digests.
 */
#include "server/api/Idempotency.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Crypto.h"
#include "server/api/Refusal.h"

namespace redoubt {
namespace {

constexpr std::size_t kKeyLength = 32;

// The purpose goes in front so that one key gives a different digest for each use; the stored
// lookup text thus does not show the cipher's key.
crypto::Bytes Digest(std::string_view purpose, std::string_view key) {
    std::string text(purpose);
    text += '\n';
    text += key;
    return crypto::Sha256(crypto::AsBytes(text));
}

// Views the first `kBlockSize` bytes without copying them, so the digest must outlive the result.
crypto::BlockView Block(const crypto::Bytes& digest) {
    return crypto::BlockView(digest.data(), crypto::kBlockSize);
}

} // namespace

std::optional<IdempotencyKey> IdempotencyKey::Of(const ApiRequest& request) {
    const auto found = request.Headers.find("idempotency-key");
    if (found == request.Headers.end()) return std::nullopt;
    const std::string_view key = found->second;
    const bool wellFormed = key.size() == kKeyLength && std::ranges::all_of(key, [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                            });
    if (!wellFormed) throw Refusal("the Idempotency-Key is not 32 lower-case hexadecimal digits");
    // The credential enters the lookup digest, so the same key sent with another credential leads
    // to another entry.
    return IdempotencyKey(key, request.Header("authorization"));
}

IdempotencyKey::IdempotencyKey(std::string_view key, std::string_view credential)
    : lookup_(crypto::ToHex(Digest(fmt::format("lookup\n{}", credential), key))),
      secret_(Digest("secret", key)),
      start_(Digest("start", key)) {}

std::string IdempotencyKey::Seal(std::string_view body) const {
    return crypto::ToBase64(crypto::EncryptRijndael(crypto::AsBytes(body), Block(secret_), Block(start_)));
}

std::optional<std::string> IdempotencyKey::Open(std::string_view sealed) const {
    const auto bytes = crypto::FromBase64(sealed);
    if (!bytes) return std::nullopt;
    // Text that does not decipher gives nothing, just like broken Base64, instead of an exception.
    const auto plain = crypto::DecryptRijndael(*bytes, Block(secret_), Block(start_));
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

} // namespace redoubt
