// An invite code is an account number's six base-36 digits, mixed so that neighbouring accounts look unalike, and a
// check character. Codes in circulation and every account's user name depend on the numbers below.

#include <limits>

#include "foundation/record/GameClient.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kBase = 36;
constexpr std::size_t kDigitCount = 6;

using Digits = std::array<int, kDigitCount>; ///< Least significant first.

constexpr Digits kAddends = {19, 7, 30, 12, 25, 3};
constexpr Digits kLowestDigitWeights = {0, 11, 23, 5, 17, 29};
constexpr int kLowerDigitWeight = 13;

/// None shares a factor with 36, so the check catches any one mistyped character.
constexpr Digits kCheckWeights = {5, 7, 11, 13, 17, 19};

/// What is added to digit `i`. It reads only lower digits, so a decoder can work upwards.
int Offset(const Digits& digits, std::size_t i) {
    if (i == 0) return kAddends[0];
    return (kAddends[i] + kLowestDigitWeights[i] * digits[0] + (i > 1 ? kLowerDigitWeight * digits[i - 1] : 0)) % kBase;
}

char CheckCharacter(const Digits& values) {
    int sum = 0;
    for (std::size_t i = 0; i < kDigitCount; ++i) sum += kCheckWeights[i] * values[i];
    return kAlphabet[sum % kBase];
}

} // namespace

std::string GameClient::ClientNoToInvID(int id) {
    if (id < 0) return "-";
    Digits digits{};
    Digits values{};
    std::string code;
    for (std::size_t i = 0; i < kDigitCount; ++i, id /= kBase) {
        digits[i] = id % kBase;
        values[i] = (digits[i] + Offset(digits, i)) % kBase;
        code += kAlphabet[values[i]];
    }
    return code + CheckCharacter(values);
}

int GameClient::InvID2ClientNo(std::string_view invCode) {
    const std::string code = ToLower(invCode);
    if (code.size() != kDigitCount + 1 || code.find_first_not_of(kAlphabet) != std::string::npos) return -1;

    Digits digits{};
    Digits values{};
    std::int64_t number = 0;
    std::int64_t place = 1;
    for (std::size_t i = 0; i < kDigitCount; ++i, place *= kBase) {
        values[i] = static_cast<int>(kAlphabet.find(code[i]));
        digits[i] = (values[i] + kBase - Offset(digits, i)) % kBase;
        number += digits[i] * place;
    }
    if (code.back() != CheckCharacter(values) || number > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(number);
}

} // namespace redoubt
