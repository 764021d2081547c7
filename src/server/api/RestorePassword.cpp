/*
 * Draws restore passwords, and hashes and checks them. `HashPassword` and `PasswordMatches` share
 * `HashWithSalt`: the first gives it a new salt, the second the salt at the front of the stored
 * text, so that the right password yields the same text again.
 */
#include "server/api/RestorePassword.h"

#include "platform/core/Crypto.h"

namespace redoubt {
namespace {

constexpr std::uint32_t kLowestPassword = 100'000'000;
constexpr std::uint32_t kHighestPassword = 999'999'999;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 20;
constexpr int kIterations = 1000;

std::string HashWithSalt(std::string_view password, std::string_view salt, const PasswordKey& key) {
    // The salt goes in as its hexadecimal text, not as raw bytes, because that text is what a
    // check cuts from the stored hash.
    const crypto::Bytes hash = crypto::DeriveKey(password, crypto::AsBytes(salt), kIterations, kHashSize);
    return key.Keyed(std::string(salt) + '$' + crypto::ToHex(hash));
}

} // namespace

std::string NewRestorePassword() {
    // The added 1 counts both ends: 900000000 possible values, from 100000000 to 999999999.
    return std::to_string(kLowestPassword + crypto::RandomBelow(kHighestPassword - kLowestPassword + 1));
}

std::string HashPassword(std::string_view password, const PasswordKey& key) {
    return HashWithSalt(password, crypto::ToHex(crypto::RandomBytes(kSaltSize)), key);
}

bool PasswordMatches(std::string_view password, std::string_view storedHash, const PasswordKey& key) {
    const std::string hash = HashWithSalt(password, storedHash.substr(0, storedHash.find('$')), key);
    return crypto::SecretsEqual(crypto::AsBytes(hash), crypto::AsBytes(storedHash));
}

} // namespace redoubt
