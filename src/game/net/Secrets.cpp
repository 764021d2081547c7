/*
 * Replaces what follows each `client_restore/`, up to a "?", a space or a line break, with
 * asterisks.
 */
#include "game/net/Secrets.h"

#include <string_view>

namespace redoubt {

std::string HideRestoreCode(std::string text) {
    constexpr std::string_view kPath = "client_restore/";
    for (auto at = text.find(kPath); at != std::string::npos; at = text.find(kPath, at)) {
        at += kPath.size();
        // With no delimiter left, the oversized count makes `replace` cut to the end of the text.
        text.replace(at, text.find_first_of("? \n", at) - at, "***");
    }
    return text;
}

} // namespace redoubt
