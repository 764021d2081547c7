#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace redoubt {

/// One argument of `Format`. It does not own a text, so it lives no longer than the call.
struct FormatArgument {
    FormatArgument(std::string_view text) : Value(text) {}
    FormatArgument(const std::string& text) : Value(std::string_view(text)) {}
    FormatArgument(const char* text) : Value(std::string_view(text)) {}
    FormatArgument(const char& letter) : Value(std::string_view(&letter, 1)) {}
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(bool flag) : Value(std::string_view(flag ? "True" : "False")) {}

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : Value(static_cast<std::int64_t>(number)) {}

    std::variant<std::string_view, std::int64_t, float, double> Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the numbered placeholders of a pattern, the same way in every locale:
///
///     {0}     as it is: the shortest form of a float, "True" or "False", the number of an enum
///     {0:N1}  thousands separators and that many decimals    1,234.5
///     {0:F1}  that many decimals                             1234.5
///     {0:D2}  at least that many digits                      07
///     {0:X4}  at least that many hexadecimal digits          00FF
///
/// "{{" and "}}" are single braces. A dropped 5 rounds away from zero. Patterns come from downloaded dictionaries,
/// so a bad one is no error: a placeholder that is malformed or has no argument stays in the text.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace redoubt
