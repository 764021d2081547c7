/*
 * Puts OpenSSL's random source, key derivation, hashes and Base64 behind functions that return
 * their own vectors and strings. `Check` turns any status but 1 into a `std::runtime_error`,
 * whereas malformed Base64 is an ordinary outcome and gives nothing.
 */
#include "platform/core/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace redoubt::crypto {
namespace {

void Check(int status, const char* failure) {
    if (status != 1) throw std::runtime_error(failure);
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

// The view borrows the text's storage, so the text must outlive it.
ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)), "the system's random source failed");
    return bytes;
}

std::uint32_t RandomBelow(std::uint32_t bound) {
    // 64 bits reduced to at most 32 leave a bias below one in four billion.
    std::uint64_t draw = 0;
    std::memcpy(&draw, RandomBytes(sizeof draw).data(), sizeof draw);
    // The remainder is below `bound`, so the narrowing cast loses nothing.
    return static_cast<std::uint32_t>(draw % bound);
}

Bytes DeriveKey(std::string_view passPhrase, ByteView salt, int iterations, std::size_t size) {
    Bytes key(size);
    Check(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                 static_cast<int>(salt.size()), iterations, static_cast<int>(size), key.data()),
          "key derivation failed");
    return key;
}

Bytes Sha256(ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr), "hashing failed");
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    unsigned int size = 0;
    const bool done = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(),
                           digest.data(), &size) != nullptr;
    // HMAC returns a pointer instead of a status, so success and the written length are folded
    // into the 1 that `Check` expects.
    Check(done && size == digest.size() ? 1 : 0, "hashing failed");
    return digest;
}

bool SecretsEqual(ByteView a, ByteView b) {
    // CRYPTO_memcmp takes one length for both views, so unequal sizes must be settled first or it
    // would read past the shorter one.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(ByteView data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : data) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string ToBase64(ByteView data) {
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a closing NUL. 4
    // bytes reserve (4 + 2) / 3 * 4 + 1 = 9, and the resize to the returned 8 drops the NUL.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size())));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;

    // OpenSSL accepts '=' anywhere and decodes it as zero bits, so the padding is checked and cut here.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // At most two '=' are cut, so "A===" still leaves "A=" here and is refused.
    if (!std::ranges::all_of(std::string_view(digits).substr(0, digits.size() - padding), IsBase64Digit)) {
        return std::nullopt;
    }
    Bytes bytes(digits.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) < 0) return std::nullopt;
    // The decoder writes whole groups of three: "TQ==" fills 3 bytes, and cutting the 2 of padding
    // leaves the single byte 'M'.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace redoubt::crypto
