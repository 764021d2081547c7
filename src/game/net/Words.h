#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ids, user names and host names come from outside and end up in URLs, so they are held to a plain alphabet.
namespace redoubt {

/// Not empty, and made only of letters, digits and "-_.:".
bool IsPlainWord(std::string_view text);

/// Nothing unless the text deciphers to a plain word. The cipher alone lets some damaged texts through as gibberish.
std::optional<std::string> DecipherWord(std::string_view cipherText);

} // namespace redoubt
