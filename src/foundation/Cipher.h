#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace redoubt {

/// A text cannot be deciphered, or there is no pass phrase.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The form of every text kept on the device: Base64 of a fresh salt, a fresh vector and the enciphered bytes.
/// Only the padding is checked, so about one wrong pass phrase in 256 gives gibberish instead of an error.
class Cipher {
public:
    static constexpr int Keysize = 256; ///< Bits, of the key and of a block.
    static constexpr int DerivationIterations = 1000;

    /// The game's pass phrase, for the main thread. The server manager sets it as it wakes and clears it as it goes.
    static inline std::string PassPhrase;

    static std::string Encrypt(std::string_view plainText) { return Encrypt(plainText, PassPhrase); }
    static std::string Decrypt(std::string_view cipherText) { return Decrypt(cipherText, PassPhrase); }

    /// Safe on any thread. All four throw `CipherError`.
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
};

} // namespace redoubt
