#pragma once

#include <optional>
#include <string_view>

namespace redoubt {

/// Seconds since 1970 UTC of a date such as "2031-03-01T12:30:05.25+03:30" (ISO 8601; UTC when it names no zone) or
/// "Sat, 01 Mar 2031 09:00:05 GMT". Nothing for any other text, or for a moment that the game clock cannot hold.
std::optional<double> ParseServerTime(std::string_view text);

} // namespace redoubt
