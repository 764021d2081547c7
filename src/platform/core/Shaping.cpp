/*
 * Shapes text one line at a time and joins the lines again. ShapeLine keeps parallel arrays, one
 * entry per code point, which FriBidi fills in a fixed order: types, brackets, embedding levels,
 * joining forms, then shaped and reordered letters. Each step reads what earlier ones wrote, so
 * none can move. If FriBidi reports failure, the line comes back as it was given.
 */
#include "platform/core/Shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/core/Text.h"

namespace redoubt {
namespace {

// FriBidi leaves this in the slot of a letter that merged into a ligature, so that the arrays keep
// their length.
constexpr FriBidiChar kLigatureFiller = 0xFEFF;
constexpr FriBidiChar kKeheh = 0x06A9;
constexpr FriBidiChar kFirstKehehForm = 0xFB8E;
constexpr FriBidiChar kLastKehehForm = 0xFB91;

/// Direction marks and joiners have done their work once the text is shaped.
bool IsSpent(FriBidiChar character) {
    return character == kLigatureFiller || (character >= 0x200C && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E);
}

// Passes off each placeholder as one number, so its characters keep their left-to-right order and
// its braces are not paired as brackets. It must run after the types and brackets are filled and
// before the levels are worked out.
void TreatPlaceholdersAsNumbers(std::u32string_view line, std::vector<FriBidiCharType>& types,
                                std::vector<FriBidiBracketType>& brackets) {
    for (std::size_t open = line.find(U'{'); open != line.npos; open = line.find(U'{', open + 1)) {
        const std::size_t close = line.find(U'}', open);
        // With no closing brace after this one, no later placeholder can be complete either.
        if (close == line.npos) return;
        // Reading open + 1 stays in range because a closing brace follows. "{}" and "{name}" are
        // left as ordinary text.
        if (line[open + 1] < U'0' || line[open + 1] > U'9') continue;
        for (std::size_t i = open; i <= close; ++i) {
            types[i] = FRIBIDI_TYPE_EN;
            brackets[i] = FRIBIDI_NO_BRACKET;
        }
    }
}

std::string ShapeLine(std::string_view text) {
    const std::u32string line = DecodeUtf8(text);
    if (std::ranges::none_of(line, IsRightToLeft)) return std::string(text);

    std::vector<FriBidiChar> letters(line.begin(), line.end());
    // Callers hand in keheh in a ready-made form, which would not join its neighbours.
    std::ranges::replace_if(
        letters, [](FriBidiChar c) { return c >= kFirstKehehForm && c <= kLastKehehForm; }, kKeheh);

    const auto count = static_cast<FriBidiStrIndex>(letters.size());
    std::vector<FriBidiCharType> types(letters.size());
    std::vector<FriBidiBracketType> brackets(letters.size());
    std::vector<FriBidiLevel> levels(letters.size());
    std::vector<FriBidiArabicProp> joining(letters.size());
    fribidi_get_bidi_types(letters.data(), count, types.data());
    fribidi_get_bracket_types(letters.data(), count, types.data(), brackets.data());
    TreatPlaceholdersAsNumbers(line, types, brackets);

    // Fixed rather than detected, so a line that opens with a Latin word still runs from the
    // right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data())) {
        return std::string(text);
    }
    constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_get_joining_types(letters.data(), count, joining.data());
    fribidi_join_arabic(types.data(), count, levels.data(), joining.data());
    fribidi_shape(kFlags, levels.data(), count, joining.data(), letters.data());
    if (!fribidi_reorder_line(kFlags, types.data(), count, 0, direction, levels.data(), letters.data(), nullptr)) {
        return std::string(text);
    }
    // Erased last, because until the reordering is done every array must match the letters index
    // by index.
    std::erase_if(letters, IsSpent);
    return EncodeUtf8(std::u32string(letters.begin(), letters.end()));
}

} // namespace

std::string ShapeArabic(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitViews(text, '\n')) lines.push_back(ShapeLine(line));
    return Join(lines, "\n");
}

bool IsRightToLeft(char32_t character) {
    // AL covers Arabic letters and RTL those of scripts such as Hebrew. Digits and marks have
    // types of their own and give false.
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
}

bool IsCombiningMark(char32_t character) {
    return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_NSM;
}

} // namespace redoubt
