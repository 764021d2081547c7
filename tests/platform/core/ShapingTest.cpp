#include "platform/core/Shaping.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Shaping, JoinsLettersAndPutsEachLineInVisualOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Plain (1)\n\xFF", "Plain (1)\n\xFF"},
        {"سلام", "\uFEE1\uFEFC\uFEB3"},                 // the ligature leaves no filler behind
        {"گچ", "\uFB7B\uFB94"},                         // Persian letters
        {"ب\uFB90ن", "\uFEE6\uFB91\uFE91"},             // a ready-made keheh joins on both sides
        {"ب\u200Cب", "\uFE8F\uFE8F"},                   // the non-joiner parts letters and is gone
        {"بَب", "\uFE90\uFE91\u064E"},                   // a diacritic follows its letter
        {"12 با", "\uFE8E\uFE91 12"},                   // digits stay Western and in order
        {"AR (ب)\nا ب", "(\uFE8F) AR\n\uFE8F \uFE8D"},  // brackets mirror, lines keep their order
        {"ا {0:N0} ب {1}", "{1} \uFE8F {0:N0} \uFE8D"}, // placeholders stay whole
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(ShapeArabic(typed), shown) << typed;
}

} // namespace
} // namespace redoubt
