/*
 * Splits, joins, trims and edits text byte by byte, and converts between UTF-8 and code points.
 * The UTF-8 readers all go through TakeCodePoint, which shortens a view from the front, so they
 * agree on where a character ends and count a malformed byte as one. Searching for ASCII bytes is
 * sound in UTF-8, because the bytes of longer sequences are all 0x80 or above. SplitViews and
 * TrimView return views into the caller's text, which must outlive them.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <optional>

namespace redoubt {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsScalarValue(char32_t value) {
    // 0xD800 to 0xDFFF are the surrogates, which stand for no character on their own.
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

int EncodedLength(char32_t value) {
    return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

/// Takes one code point off the front of a text that is not empty, or one byte if it starts no valid sequence.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead goes first, whatever follows, so each call makes progress and loops over it end.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a sequence, and 0xF8 and above never occur in UTF-8.
    if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (std::ssize(text) < following) return std::nullopt;
    // The mask keeps the lead's payload: five bits with one byte following, three bits with three.
    // For C3 A9 the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte & 0x3F);
    }
    // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    // After any failure the following bytes are still in the view and are tried as leads
    // themselves.
    if (!IsScalarValue(value) || EncodedLength(value) != following + 1) return std::nullopt;
    text.remove_prefix(following);
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

} // namespace

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    parts.reserve(std::ranges::count(text, separator) + 1);
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What remains after the last separator is a part too, so "a," ends with an empty one.
    parts.push_back(text);
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    const std::vector<std::string_view> parts = SplitViews(text, separator);
    return {parts.begin(), parts.end()};
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += separator;
        result += parts[i];
    }
    return result;
}

std::string_view TrimView(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Keeps an empty result pointing into the text.
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would be found at the front again and again, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // Skips the whole match, and the inserted text is never searched: replacing "aa" by "b" in
        // "aaa" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string RemoveCharacters(std::string_view text, std::string_view characters) {
    std::string result(text);
    std::erase_if(result, [&](char c) { return characters.find(c) != characters.npos; });
    return result;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // A code point takes at least one byte, so this is always enough room.
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCodePoint(text).value_or(kReplacementCharacter);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // Indexed by the number of bytes that follow the lead.
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t value : characters) {
        if (!IsScalarValue(value)) value = kReplacementCharacter;
        const int following = EncodedLength(value) - 1;
        // The lead takes the top bits and each following byte takes six more: 0xE9 becomes 0xC3,
        // then 0xA9.
        text += static_cast<char>(kLeadBits[following] | value >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (value >> (6 * i) & 0x3F));
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCodePoint(text)) return false;
    }
    return true;
}

int Utf8Length(std::string_view text) {
    int length = 0;
    // Matches the length of what DecodeUtf8 returns, malformed bytes included.
    for (; !text.empty(); ++length) TakeCodePoint(text);
    return length;
}

std::string Utf8Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) TakeCodePoint(rest);
    // The rest is a tail of the text, so the difference in size is what was taken. Malformed bytes
    // are copied as they are, and a count of zero or less gives an empty string.
    return std::string(text.substr(0, text.size() - rest.size()));
}

} // namespace redoubt
