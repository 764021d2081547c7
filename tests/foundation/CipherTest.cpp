/*
 * Checks the cipher from three sides: texts enciphered elsewhere must open, its own output must
 * open again, and damaged input must raise CipherError. The damage cases rely on the layout of the
 * deciphered Base64: two leading 32-byte blocks, the second being the vector, then the padded
 * text.
 */
#include "foundation/Cipher.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Crypto.h"
#include "support/TestData.h"

namespace redoubt {
namespace {

constexpr const char* kPassPhrase = "north gate";

TEST(Cipher, DeciphersTextsFromAnIndependentLibrary) {
    const auto vectors = nlohmann::json::parse(ReadFile(TestData("cipher-vectors.json")));
    // An empty list would let the loop pass without a single check.
    ASSERT_FALSE(vectors.empty());
    for (const auto& vector : vectors) {
        EXPECT_EQ(Cipher::Decrypt(vector["enciphered"].get<std::string>(), vector["pass_phrase"].get<std::string>()),
                  vector["plain"].get<std::string>());
    }
}

TEST(Cipher, PadsToWholeBlocksAndNeverRepeatsItself) {
    // Padding is added even to a full block: 31 bytes make 96 bytes in all, or 128 characters,
    // while 32 bytes need another block, so 128 bytes or 172 characters.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 128}, {std::string(31, 'x'), 128}, {std::string(32, 'x'), 172}, {"پایان یافته", 128}, {{"a\0b", 3}, 128}};
    for (const auto& [plain, length] : cases) {
        const std::string text = Cipher::Encrypt(plain, kPassPhrase);
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(Cipher::Decrypt(text + "\r\n", kPassPhrase), plain);
        EXPECT_NE(Cipher::Encrypt(plain, kPassPhrase), text);
    }
}

TEST(Cipher, RefusesMalformedTexts) {
    const std::string good = Cipher::Encrypt("a 20-character text.", kPassPhrase);
    // With a single block, a bit flipped in the vector flips the same bit of the padded plain text.
    const auto withPlainByteChanged = [&](std::size_t index, std::uint8_t bits) {
        crypto::Bytes bytes = crypto::FromBase64(good).value();
        bytes[crypto::kBlockSize + index] ^= bits;
        return crypto::ToBase64(bytes);
    };
    // The good text has 20 bytes and so 12 pad bytes of value 12. In the last byte 12 ^ 12 gives 0
    // and 12 ^ 64 gives 76; at index 20, 12 ^ 1 gives 13. The 64 bytes end where the enciphered
    // text would begin.
    const std::string bad[] = {
        "",
        "<html>Please sign in</html>",
        good.substr(1),
        good.substr(0, 10) + '=' + good.substr(11),
        good + "AAAA",
        crypto::ToBase64(crypto::Bytes(64)),
        withPlainByteChanged(31, 12), // no padding
        withPlainByteChanged(31, 64), // more padding than a block
        withPlainByteChanged(20, 1),  // the first pad byte differs
    };
    for (const std::string& text : bad) EXPECT_THROW(Cipher::Decrypt(text, kPassPhrase), CipherError) << text;
    EXPECT_THROW(Cipher::Decrypt(good, ""), CipherError);
    EXPECT_THROW(Cipher::Encrypt("text", ""), CipherError);
}

} // namespace
} // namespace redoubt
