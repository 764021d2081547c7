/*
 * Checks which texts count as numbers or booleans: surrounding space is allowed, but anything else
 * left over makes the whole text invalid. The Try forms answer with an empty optional, the others
 * throw ParseError.
 */
#include "platform/core/Parse.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(Parse, ReadsWholeNumbersWithinTheirRange) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // One more than the largest int, which the list below expects the narrower parser to refuse.
    EXPECT_EQ(ParseInt64("2147483648"), 2147483648LL);
    for (const char* text : {"", " ", "+", "+-1", "12x", "1 2", "1.0", "2E3", "0x10", "1,000", "2147483648"}) {
        EXPECT_FALSE(TryParseInt(text)) << text;
    }
    EXPECT_THROW(ParseInt16("32768"), ParseError);
    EXPECT_THROW(ParseByte("256"), ParseError);
    EXPECT_THROW(ParseByte("-1"), ParseError);
}

TEST(Parse, ReadsOnlyFiniteFloats) {
    EXPECT_EQ(ParseFloat(" -1.5e2 "), -150.0f);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    // 1e39 is well formed but too large for a float.
    for (const char* text : {"", "nan", "inf", "1e39", "1,5", "1.5f"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Parse, AnExponentMustGiveAWholeNumber) {
    EXPECT_EQ(ParseIntWithExponent("2E3"), 2000);
    EXPECT_EQ(ParseIntWithExponent("1.25E+05"), 125000);
    // These give 0.2, a number beyond the range of int, and no digits before the exponent.
    for (const char* text : {"2E-1", "3E9", "E3"}) EXPECT_THROW(ParseIntWithExponent(text), ParseError) << text;
}

TEST(Parse, BooleansAreWordsInAnyCase) {
    EXPECT_TRUE(ParseBool(" tRUE "));
    EXPECT_FALSE(ParseBool("False"));
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

} // namespace
} // namespace redoubt
