/*
 * Prepares text for display: it adapts Persian and Arabic letters and turns a number of seconds
 * into a short duration. Both duration methods split the time with DaysToSeconds and show at most
 * two units. TimeToString passes its result through LangFix, while TimeToStringEn returns plain
 * digits and Latin letters.
 */
#include <algorithm>

#include "foundation/GameDic.h"
#include "game/Names.h"
#include "platform/core/Format.h"
#include "platform/core/Shaping.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr char32_t kKeheh = 0x06A9, kInitialKeheh = 0xFB90, kArabicYeh = 0x064A, kAlefWithMadda = 0x0622;
constexpr std::u32string_view kOtherYehs = U"\u06CC\u0649\uFEEF\uFEF1\uFBFC";
constexpr std::u32string_view kAlefsWithHamza = U"\u0623\uFE83";

/// Largest first.
using Units = std::array<const char*, 4>;
constexpr Units kEnglishUnits{"day(s)", "hour(s)", "min(s)", "sec(s)"};
constexpr Units kPersianUnits{"روز", "ساعت", "دقیقه", "ثانیه"};

// False for every language while GameDic::Lang is null.
bool Speaks(EnumLangs language) {
    return GameDic::Lang && GameDic::Lang->EnumLang == language;
}

void ReplaceAny(std::u32string& text, std::u32string_view letters, char32_t with) {
    std::ranges::replace_if(
        text, [letters](char32_t letter) { return letters.find(letter) != letters.npos; }, with);
}

// Takes seconds and returns days, hours, minutes and seconds, in the order of Units: 93784 gives
// {1, 2, 3, 4}.
std::array<int, 4> DaysToSeconds(int t) {
    return {t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60};
}

} // namespace

std::string GUIManager::LangFix(const std::string& str) {
    if (!Speaks(EnumLangs::fa) && !Speaks(EnumLangs::ar)) return str;

    std::u32string text = DecodeUtf8(str);
    // Comparing i + 1 with the size keeps the look-ahead in range and copes with empty text. A
    // final keheh, or one before a space, stays as it is.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == kKeheh && text[i + 1] != U' ') text = ReplaceAt(std::move(text), i, kInitialKeheh);
    ReplaceAny(text, kOtherYehs, kArabicYeh);

    std::u32string shaped = DecodeUtf8(ShapeArabic(EncodeUtf8(text)));
    // Runs on the shaped text, which is why the set also holds a presentation form of the letter.
    ReplaceAny(shaped, kAlefsWithHamza, kAlefWithMadda);
    return EncodeUtf8(shaped);
}

std::string GUIManager::TimeToString(int t, const std::string& zeroString) {
    if (t <= 0) return zeroString;
    const bool persian = Speaks(EnumLangs::fa);
    const Units& units = persian ? kPersianUnits : kEnglishUnits;
    const auto parts = DaysToSeconds(t);

    // The search ends within the array because t is positive, so at least one part is not zero.
    std::size_t first = 0;
    while (parts[first] == 0) ++first;
    const std::size_t second = first + 1;
    // Only the unit right after the first is considered: 3605 seconds has zero minutes, so it
    // reads as one hour and the 5 seconds are dropped.
    if (second == parts.size() || parts[second] == 0) return LangFix(Format("{0} {1}", parts[first], units[first]));
    return LangFix(
        Format("{0} {1} {2} {3} {4}", parts[first], units[first], persian ? "و" : ",", parts[second], units[second]));
}

std::string GUIManager::TimeToStringEn(int t, const std::string& zeroString) {
    if (t <= 0) return zeroString;
    const auto [days, hours, minutes, seconds] = DaysToSeconds(t);
    if (days > 0) return hours > 0 ? Format("{0}d {1}h", days, hours) : Format("{0}d", days);
    // Both forms look alike: 3725 gives 01:02 in hours and minutes, and 125 gives 02:05 in minutes
    // and seconds.
    return hours > 0 ? Format("{0:D2}:{1:D2}", hours, minutes) : Format("{0:D2}:{1:D2}", minutes, seconds);
}

std::string GUIManager::Unmark(const std::string& str) {
    // Without the namespace the name would find this method itself and recurse.
    return redoubt::Unmark(str);
}

std::u32string GUIManager::ReplaceAt(std::u32string input, std::size_t index, char32_t newChar) {
    // Throws std::out_of_range for a bad index. The caller's string is untouched unless it was
    // moved in.
    input.at(index) = newChar;
    return input;
}

} // namespace redoubt
