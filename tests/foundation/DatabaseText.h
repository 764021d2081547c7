#pragma once

#include <string>
#include <string_view>

#include "support/ShippedContent.h"

namespace redoubt {

/// A database text with the rows of one section replaced.
inline std::string WithRows(const std::string& section, const std::string& rows,
                            std::string text = ShippedContent::DatabaseText()) {
    const size_t start = text.find("#" + section + "\n");
    return text.replace(start, text.find("\n#", start) - start, "#" + section + "\nTitles\n" + rows);
}

} // namespace redoubt
