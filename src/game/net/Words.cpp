/*
 * Vets short texts from outside, and treats a failed decipherment and an unsuitable word alike.
 */
#include "game/net/Words.h"

#include "foundation/Cipher.h"

namespace redoubt {

bool IsPlainWord(std::string_view text) {
    // "/", "?", "&" and "%" are missing, so a word cannot add a path or a query to a URL;
    // "host:80" passes.
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.:";
    return !text.empty() && text.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::optional<std::string> DecipherWord(std::string_view cipherText) {
    try {
        std::string word = Cipher::Decrypt(cipherText);
        return IsPlainWord(word) ? std::optional(std::move(word)) : std::nullopt;
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

} // namespace redoubt
