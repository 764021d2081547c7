#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Letter case and white space mean ASCII's, whatever the process locale.
namespace redoubt {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// n separators give n + 1 parts, empty ones included: "" is one empty part.
std::vector<std::string> Split(std::string_view text, char separator);

/// `Split` without the copies. The parts point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);

std::string Trim(std::string_view text);

/// `Trim` without the copy. The result points into `text`.
std::string_view TrimView(std::string_view text);

/// Replaces every `from`, left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Drops every occurrence of each of the ASCII `characters`.
std::string RemoveCharacters(std::string_view text, std::string_view characters);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

/// Each byte that starts no well-formed sequence becomes one `kReplacementCharacter`.
std::u32string DecodeUtf8(std::string_view text);

/// Surrogates and values beyond U+10FFFF become `kReplacementCharacter`.
std::string EncodeUtf8(std::u32string_view characters);

bool IsValidUtf8(std::string_view text);

/// The number of code points.
int Utf8Length(std::string_view text);

/// The first `count` code points; never cuts one in half.
std::string Utf8Prefix(std::string_view text, int count);

} // namespace redoubt
