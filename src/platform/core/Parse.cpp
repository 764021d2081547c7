/*
 * Builds strict readers on std::from_chars, which ignores the locale but would accept a valid
 * start followed by other text. TryParseNumber adds the trimming, the plus sign and the demand
 * that the whole text is used. The TryParse functions return an empty optional on failure, and the
 * Parse functions pass theirs through Require, which throws instead.
 */
#include "platform/core/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Text.h"

namespace redoubt {
namespace {

/// How much of a bad text its error quotes, in characters.
constexpr int kQuotedLength = 40;

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = TrimView(text);
    // from_chars takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and so
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops at the p and is refused; empty text and values out of range report an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads words such as "inf" and "nan".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, const char* expected) {
    if (!value) throw ParseError('"' + Utf8Prefix(text, kQuotedLength) + "\" is not " + expected);
    return *value;
}

std::optional<int> AsWholeNumber(std::optional<double> value) {
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit integer exactly, so these tests are exact. They must precede the
    // cast, which is undefined out of range: "2E3" gives 2000, while "2.5" and "3E9" are refused.
    if (!value || *value != std::trunc(*value) || *value < Limits::min() || *value > Limits::max()) return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(TrimView(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit whole number");
}

std::int64_t ParseInt64(std::string_view text) {
    return Require(TryParseInt64(text), text, "a 64-bit whole number");
}

std::int16_t ParseInt16(std::string_view text) {
    return Require(TryParseNumber<std::int16_t>(text), text, "a 16-bit whole number");
}

std::uint8_t ParseByte(std::string_view text) {
    // For an unsigned type from_chars accepts no minus sign, so even "-0" is refused.
    return Require(TryParseNumber<std::uint8_t>(text), text, "a whole number from 0 to 255");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "True or False");
}

int ParseIntWithExponent(std::string_view text) {
    return Require(AsWholeNumber(TryParseDouble(text)), text, "a 32-bit whole number");
}

} // namespace redoubt
