#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Cryptographic primitives. They keep no state, so any thread may call them.
namespace redoubt::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Size of a Rijndael block, key and initialisation vector, in bytes.
inline constexpr std::size_t kBlockSize = 32;
using BlockView = std::span<const std::uint8_t, kBlockSize>;

ByteView AsBytes(std::string_view text);

/// From the system's cryptographic source; throws `std::runtime_error` when that fails.
Bytes RandomBytes(std::size_t count);

/// Uniform in 0 .. bound - 1, from the same source. The bound is at least 1.
std::uint32_t RandomBelow(std::uint32_t bound);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view passPhrase, ByteView salt, int iterations, std::size_t size);

Bytes Sha256(ByteView data);

/// HMAC with SHA-256.
Bytes HmacSha256(ByteView key, ByteView data);

/// Takes the same time wherever the two differ.
bool SecretsEqual(ByteView a, ByteView b);

/// Lower case.
std::string ToHex(ByteView data);

std::string ToBase64(ByteView data);

/// Standard alphabet with padding. White space is skipped; anything else that does not belong gives nothing.
std::optional<Bytes> FromBase64(std::string_view text);

/// Rijndael with a 256-bit block and key, in CBC mode, with PKCS7 padding.
Bytes EncryptRijndael(ByteView plain, BlockView key, BlockView iv);

/// Gives nothing unless the input is one or more whole blocks that end in good padding.
std::optional<Bytes> DecryptRijndael(ByteView enciphered, BlockView key, BlockView iv);

} // namespace redoubt::crypto
