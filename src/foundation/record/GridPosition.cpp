/*
 * Writes a grid position as bracketed text and reads such text back.
 */
#include "foundation/record/GridPosition.h"

#include <fmt/core.h>

#include "foundation/record/RecordError.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {

std::string GridPosition::ToString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

GridPosition GridPosition::Parse(std::string_view text) {
    std::vector<std::string> parts = Split(RemoveCharacters(text, "()"), ',');
    // Cuts off further numbers and pads short input, so the three reads below stay in bounds:
    // "4,5" becomes "4", "5" and "".
    parts.resize(3);
    const auto x = TryParseInt(parts[0]), y = TryParseInt(parts[1]), z = TryParseInt(parts[2]);
    if (!x || !y || !z) throw RecordError(fmt::format("\"{:.40}\" is not a grid position", text));
    return {*x, *y, *z};
}

} // namespace redoubt
