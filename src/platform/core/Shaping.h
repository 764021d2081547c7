#pragma once

#include <string>
#include <string_view>

namespace redoubt {

/// Turns Arabic or Persian text (UTF-8, as typed) into what a label draws from left to right: joined letter forms, each
/// line in visual order. Diacritics are kept and digits stay as they are. A format placeholder such as "{0:N0}" stays
/// whole and takes the place of a number. Lines without a right-to-left letter come back unchanged.
std::string ShapeArabic(std::string_view text);

/// True for a letter of a right-to-left script, shaped or not.
bool IsRightToLeft(char32_t character);

/// True for a diacritic that sits on the letter before it and takes no room of its own.
bool IsCombiningMark(char32_t character);

} // namespace redoubt
