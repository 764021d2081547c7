#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// Strict readers, the same in every locale. The whole text must be the value, apart from white space around it.
// `TryParse...` answers nothing for any other text; `Parse...` throws a `ParseError` that quotes it.
namespace redoubt {

/// A text from outside does not have the form that its reader expects.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decimal digits with an optional sign, within the range of the result.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

/// A finite number with '.' as its decimal point and an optional exponent.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// "True" or "False" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::int16_t ParseInt16(std::string_view text);
std::uint8_t ParseByte(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

/// A whole number that may be written with an exponent, as in "2E3".
int ParseIntWithExponent(std::string_view text);

} // namespace redoubt
