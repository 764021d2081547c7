/*
 * Fills numbered placeholders by walking the pattern from the front. `FormatList` offers each
 * position to `TakePlaceholder`, which parses a placeholder and writes its argument, or declines
 * and lets the character be copied. Numbers become plain decimal text first, and rounding,
 * grouping and padding then work on that text, so no locale or binary rounding enters.
 */
#include "platform/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace redoubt {
namespace {

// A larger precision makes the placeholder malformed, which bounds the zeros a pattern can ask
// for.
constexpr size_t kMaxPrecision = 99;

/// What stands between a pair of braces.
struct Placeholder {
    size_t Index = 0;
    char Style = 0; ///< 'N', 'F', 'D', 'X', or 0 for none.
    size_t Precision = 0;
};

// Gives nothing for an empty text, a sign, a space, trailing characters or a value too large for
// `size_t`.
std::optional<size_t> ReadDigits(std::string_view text) {
    size_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
    const size_t colon = text.find(':');
    const std::optional<size_t> index = ReadDigits(text.substr(0, colon));
    if (!index) return std::nullopt;
    if (colon == text.npos) return Placeholder{*index};

    const std::string_view style = text.substr(colon + 1);
    // The letter must come first; an empty style finds none and is refused too. Digits must follow
    // it, so "{0:N}" is malformed.
    if (style.find_first_of("NFDX") != 0) return std::nullopt;
    const std::optional<size_t> precision = ReadDigits(style.substr(1));
    if (!precision || *precision > kMaxPrecision) return std::nullopt;
    return Placeholder{*index, style.front(), *precision};
}

/// The shortest digits that read back as the number, so that 2.35f rounds as the 2.35 it was written as.
template <class T>
std::string PlainDigits(T number) {
    if constexpr (std::is_floating_point_v<T>) {
        char buffer[400]; // Holds the longest double.
        return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
    } else {
        return std::to_string(number);
    }
}

// Adds one in the last place, carrying through nines: 199 becomes 200, and 99 grows to 100.
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

std::string WithDecimals(std::string_view plain, size_t decimals, bool grouped) {
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    const size_t point = plain.find('.');
    std::string fraction(point == plain.npos ? "" : plain.substr(point + 1));
    // Cut or padded to one digit more than asked, and that extra digit decides the rounding. 2.35
    // with one decimal gives digits "23" and a spare 5, so 24, then "2.4".
    fraction.resize(decimals + 1, '0');

    std::string digits = std::string(plain.substr(0, point)) + fraction.substr(0, decimals);
    if (fraction.back() >= '5') AddOne(digits);
    // A number that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    const bool zero = digits.find_first_not_of('0') == digits.npos;

    // Counted after the carry, which may add a digit: 9.96 with one decimal becomes "100", so two
    // whole digits and "10.0".
    const size_t wholeDigits = digits.size() - decimals;
    if (decimals > 0) digits.insert(wholeDigits, 1, '.');
    // Works from the right, so the positions still to come do not shift: 1234567 gets a comma at
    // 4, then at 1.
    for (size_t at = wholeDigits; grouped && at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return negative && !zero ? '-' + digits : digits;
}

// The width counts digits without the sign, so -7 at width 2 is "-07".
std::string Padded(std::string digits, size_t width) {
    const size_t sign = digits.starts_with('-') ? 1 : 0;
    if (digits.size() - sign < width) digits.insert(sign, width - (digits.size() - sign), '0');
    return digits;
}

// A text ignores the style and the precision.
std::string Write(std::string_view text, const Placeholder&) {
    return std::string(text);
}

template <class T>
std::string Write(T number, const Placeholder& placeholder) {
    std::string plain = PlainDigits(number);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) return plain;
    } else {
        // A negative number keeps a minus sign and is not shown as two's complement: -255 with X4
        // is "-00FF".
        if (placeholder.Style == 'X') return Padded(fmt::format("{:X}", number), placeholder.Precision);
    }
    switch (placeholder.Style) {
    case 'N': return WithDecimals(plain, placeholder.Precision, true);
    case 'F': return WithDecimals(plain, placeholder.Precision, false);
    // A fraction is rounded to a whole number before padding, so 6.5 with D2 is "07".
    case 'D': return Padded(WithDecimals(plain, 0, false), placeholder.Precision);
    // Also reached by 'X' on a floating-point number.
    default: return plain;
    }
}

/// Takes the placeholder at the front of the pattern and gives its text; leaves a pattern that starts with none.
std::optional<std::string> TakePlaceholder(std::string_view& pattern, std::initializer_list<FormatArgument> arguments) {
    if (!pattern.starts_with('{')) return std::nullopt;
    // Another '{' before the '}' means that this brace opens no placeholder, which is how "{{"
    // gets through to `FormatList`.
    const size_t close = pattern.find_first_of("{}", 1);
    if (close == pattern.npos || pattern[close] != '}') return std::nullopt;
    const std::optional<Placeholder> placeholder = ReadPlaceholder(pattern.substr(1, close - 1));
    if (!placeholder || placeholder->Index >= arguments.size()) return std::nullopt;

    // The pattern is cut only after every check has passed, so a refused placeholder is still
    // whole for the caller to copy.
    pattern.remove_prefix(close + 1);
    const FormatArgument& argument = arguments.begin()[placeholder->Index];
    return std::visit([&](auto value) { return Write(value, *placeholder); }, argument.Value);
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (const std::optional<std::string> filled = TakePlaceholder(pattern, arguments)) {
            // Filled text goes straight to the result and is not scanned again, so braces inside
            // an argument stay as they are.
            text += *filled;
        } else {
            text += pattern.front();
            // At least one character goes each time, so the loop ends. "{{0}}" gives "{0}", and
            // with one argument "{9}" is copied unchanged.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace redoubt
