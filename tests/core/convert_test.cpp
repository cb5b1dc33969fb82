/*
 * Pins down the conversions between numbers and text, the rounding to 16 bits and the checked
 * 16-bit arithmetic by their exact results. Plain conversions are checked in single tests, while
 * the edges of rounding and arithmetic stand in tables whose row names become part of the test
 * names. A result that does not fit is expected as an empty optional, not as a wrapped or clamped
 * number. The tests share no state, so their order does not matter.
 */
#include "forms/convert.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using forms::add16;
using forms::mul16;
using forms::sub16;

TEST(Convert, NumberTextHasNoBlank) {
    EXPECT_EQ(forms::numberText(5), "5");
    EXPECT_EQ(forms::numberText(-3), "-3");
    EXPECT_EQ(forms::numberText(0), "0");
    EXPECT_EQ(forms::numberText(-32768), "-32768");
}

TEST(Convert, BlankedTextPutsOneBlankBeforeZeroAndAbove) {
    EXPECT_EQ(forms::blankedText(5), " 5");
    EXPECT_EQ(forms::blankedText(0), " 0");
    EXPECT_EQ(forms::blankedText(100), " 100");
    EXPECT_EQ(forms::blankedText(-3), "-3");
}

TEST(Convert, DoubleTextIsShortestWithoutBlank) {
    EXPECT_EQ(forms::doubleText(75), "75");
    EXPECT_EQ(forms::doubleText(0), "0");
    // Negative zero equals zero but carries a sign bit that common formatting prints as "-0"; the
    // text must not show it.
    EXPECT_EQ(forms::doubleText(-0.0), "0");
    EXPECT_EQ(forms::doubleText(2.5), "2.5");
    EXPECT_EQ(forms::doubleText(0.1), "0.1");
    EXPECT_EQ(forms::doubleText(10000), "10000");
}

TEST(Convert, PlainNumberTextReadsBackAsItsInteger) {
    // The counter is an int because a 16-bit one could not pass 32767 to end the loop. All 65536
    // values are tried, and the ASSERT stops at the first mismatch.
    for (int v = -32768; v <= 32767; ++v) {
        const auto text = forms::numberText(static_cast<std::int16_t>(v));
        ASSERT_EQ(forms::toDouble(text), static_cast<double>(v)) << text;
    }
}

TEST(Convert, ToDoubleReadsALeadingNumberOrGivesZero) {
    EXPECT_EQ(forms::toDouble(" 7"), 7.0);
    EXPECT_EQ(forms::toDouble("12abc"), 12.0);
    EXPECT_EQ(forms::toDouble(""), 0.0);
    EXPECT_EQ(forms::toDouble("abc"), 0.0);
    // This exceeds the range of a double, and the expected result is zero instead of infinity.
    EXPECT_EQ(forms::toDouble("1e999"), 0.0);
}

struct RoundCase {
    const char* name;
    double value;
    std::optional<std::int16_t> expected;
};

// Rows are named; printing their bytes would only clutter the test list.
void PrintTo(const RoundCase& row, std::ostream* os) {
    *os << row.name;
}

class RoundToInt16 : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16, RoundsHalvesToEvenAndRefusesTheOutOfRange) {
    EXPECT_EQ(forms::roundToInt16(GetParam().value), GetParam().expected);
}

// The limits are not symmetric, because halves go to the even neighbour: 32767.5 would become
// 32768, which does not fit, while -32768.5 becomes -32768, which does. Empty braces stand for the
// empty optional.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToInt16,
    testing::Values(RoundCase{"HalfDown", 2.5, 2}, RoundCase{"HalfUp", 3.5, 4},
                    RoundCase{"OneAndAHalf", 1.5, 2}, RoundCase{"NegativeHalf", -2.5, -2},
                    RoundCase{"BelowHalf", 2.4999999, 2}, RoundCase{"AboveHalf", 2.5000001, 3},
                    RoundCase{"Largest", 32767.4, 32767}, RoundCase{"PastLargest", 32767.5, {}},
                    RoundCase{"Smallest", -32768.5, -32768},
                    RoundCase{"PastSmallest", -32768.6, {}},
                    RoundCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), {}},
                    RoundCase{"Infinite", std::numeric_limits<double>::infinity(), {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Convert, CharacterCodes) {
    EXPECT_EQ(forms::charFromCode(13) + forms::charFromCode(10), "\r\n");
    // A code above the ASCII range gives an empty text.
    EXPECT_EQ(forms::charFromCode(200), "");
}

struct ArithmeticCase {
    const char* name;
    // The operation on its operands, run inside the test.
    std::optional<std::int16_t> (*step)();
    std::optional<std::int16_t> expected;
};

void PrintTo(const ArithmeticCase& row, std::ostream* os) {
    *os << row.name;
}

class Checked16 : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(Checked16, ReportsLeavingTheRangeInsteadOfWrapping) {
    EXPECT_EQ(GetParam().step(), GetParam().expected);
}

// The products sit on both sides of the limit: 181 * 181 is 32761 and fits, 182 * 181 is 32942 and
// does not. In the nested rows, 2 * 9997 gives 19994 and doubling that leaves the range, while 200
// * 200 is already empty and adding 0 keeps it empty, so a chain needs only one check at its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Checked16,
    testing::Values(
        ArithmeticCase{"AddInside", [] { return add16(32766, 1); }, 32767},
        ArithmeticCase{"AddPastTop", [] { return add16(32767, 1); }, {}},
        ArithmeticCase{"AddPastBottom", [] { return add16(-32768, -1); }, {}},
        ArithmeticCase{"SubInside", [] { return sub16(-32767, 1); }, -32768},
        ArithmeticCase{"SubPastBottom", [] { return sub16(-32768, 1); }, {}},
        ArithmeticCase{"NegateSmallest", [] { return sub16(0, -32768); }, {}},
        ArithmeticCase{"MulInside", [] { return mul16(181, 181); }, 32761},
        ArithmeticCase{"MulPastTop", [] { return mul16(182, 181); }, {}},
        ArithmeticCase{"MulSmallestByMinusOne", [] { return mul16(-32768, -1); }, {}},
        ArithmeticCase{"FactorsOfACandidate", [] { return mul16(mul16(2, 9997), 2); }, {}},
        ArithmeticCase{"NothingStaysNothing", [] { return add16(mul16(200, 200), 0); }, {}}),
    [](const auto& row) { return std::string(row.param.name); });
