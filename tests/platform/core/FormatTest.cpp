/*
 * Checks how numbered placeholders are filled, how numbers are styled and rounded, and that a
 * malformed pattern comes back as text instead of failing.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace redoubt {
namespace {

TEST(Format, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(Format("{1}#{0}#{1}", std::string("a"), 7), "7#a#7");
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 0.1f, 3.0f, true, 'x', std::uint8_t{200}), "0.1 3 True x 200");
    // Doubled braces stand for single ones, and the inserted "{1}" is not searched for
    // placeholders again.
    EXPECT_EQ(Format("{{{0}}}", "{1}", 2), "{{1}}");
}

TEST(Format, WritesNumberStyles) {
    EXPECT_EQ(Format("{0:N0} {1:N0} {2:N0}", 999, 1000, -1234567), "999 1,000 -1,234,567");
    // The magnitude of this value does not fit its own type, so simply negating it would overflow.
    EXPECT_EQ(Format("{0:N0}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0:N1} {1:N2} {2:F1}", 1234.56f, 5, 1234.56), "1,234.6 5.00 1234.6");
    EXPECT_EQ(Format("{0:D2}:{1:D2} {2:D2} {3:X4}", 7, 123, -5, 0x6CC), "07:123 -05 06CC");
}

TEST(Format, RoundsTheWrittenDigitsAndCarries) {
    // As a float 2.35 lies just below 2.35, yet the digits as written round up to 2.4. A result of
    // zero loses its minus sign.
    EXPECT_EQ(Format("{0:N1} {1:N0} {2:N1} {3:N1}", 2.35f, 2.5f, 999.96f, -0.04f), "2.4 3 1,000.0 0.0");
}

TEST(Format, LeavesBadPlaceholdersInTheText) {
    for (const char* pattern : {"{1}", "{", "}", "{}", "{0", "{0:}", "{0:Q1}", "{0:N100}", "{-1}", "{x}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
    EXPECT_EQ(Format("{ {0}", 1), "{ 1");
}

} // namespace
} // namespace redoubt
