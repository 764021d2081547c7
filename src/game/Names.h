#pragma once

#include <string>
#include <string_view>

#include "platform/core/Text.h"

namespace redoubt {

/// A typed name without the characters that separate fields in data strings and record texts.
inline std::string Unmark(std::string_view str) {
    return RemoveCharacters(str, "\n:,;\"'#");
}

} // namespace redoubt
