/*
 * Turns text into a self-contained Base64 string and back, with a key derived from a pass phrase.
 * Encrypt writes the salt and the vector in front of the enciphered bytes, and Decrypt reads them
 * from there, so the pass phrase is all that a reader has to bring. The two must agree on the
 * layout and on the derivation.
 */
#include "foundation/Cipher.h"

#include "platform/core/Crypto.h"

namespace redoubt {
namespace {

using crypto::BlockView;
using crypto::Bytes;
using crypto::ByteView;
using crypto::kBlockSize;

// One size of 32 bytes serves the salt, the vector, the key and the block. A block of 256 bits is
// Rijndael but not AES, whose blocks have 128, so an AES routine cannot stand in.
static_assert(Cipher::Keysize / 8 == kBlockSize);
constexpr std::size_t kHeadSize = 2 * kBlockSize; // salt, then initialisation vector

Bytes Generate256BitsOfRandomEntropy() {
    return crypto::RandomBytes(kBlockSize);
}

Bytes KeyFor(std::string_view passPhrase, ByteView salt) {
    if (passPhrase.empty()) throw CipherError("the cipher has no pass phrase");
    return crypto::DeriveKey(passPhrase, salt, Cipher::DerivationIterations, kBlockSize);
}

} // namespace

std::string Cipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    // Drawn anew in each call, so the same text enciphered twice gives two different results.
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes iv = Generate256BitsOfRandomEntropy();
    const Bytes key = KeyFor(passPhrase, salt);
    const Bytes body = crypto::EncryptRijndael(crypto::AsBytes(plainText), BlockView(key), BlockView(iv));

    Bytes whole;
    for (const Bytes* piece : {&salt, &iv, &body}) whole.insert(whole.end(), piece->begin(), piece->end());
    return crypto::ToBase64(whole);
}

std::string Cipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const auto decoded = crypto::FromBase64(cipherText);
    if (!decoded) throw CipherError("the enciphered text is not Base64");
    const ByteView whole = *decoded;
    // The shortest valid input is 96 bytes: 32 of salt, 32 of vector and one block of text.
    // Anything that is not a whole number of blocks has lost or gained bytes.
    if (whole.size() <= kHeadSize || whole.size() % kBlockSize != 0)
        throw CipherError("the enciphered text is cut short");

    // Bytes 0 to 31 are the salt, 32 to 63 the vector, and the text starts at 64.
    const Bytes key = KeyFor(passPhrase, whole.first(kBlockSize));
    const auto plain =
        crypto::DecryptRijndael(whole.subspan(kHeadSize), BlockView(key), whole.subspan<kBlockSize, kBlockSize>());
    if (!plain) throw CipherError("the enciphered text is damaged, or the pass phrase is wrong");
    return {plain->begin(), plain->end()};
}

} // namespace redoubt
