/*
 * Checks how a number is split into decimal digits, the position of the point and a sign, and how
 * such digits are rounded. Doubles give at most 16 significant digits, with ties rounded away from
 * zero and trailing zeros dropped. Beside tables of known values, a large set of doubles is
 * compared with a reference that snprintf and RoundToSignificant build from the full expansion.
 */
#include "format/decimal_digits.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

TEST(DecimalDigits, StoredValuesShowTheirExactExpansionTo16Digits) {
    struct Case {
        const char* what;
        double value;
        const char* digits;
        // The power of ten that scales the digits read as a fraction: 1000 is .1 times 10^4, so
        // its digits are "1" and its point is 4, while -12.5 is .125 times 10^2.
        int point;
    };
    const Case cases[] = {
        {"zero", 0.0, "", 0},
        {"float 0.1 = .100000001490116119...", double{0.1f}, "1000000014901161", 0},
        {"double 0.1 = .1000000000000000055...", 0.1, "1", 0},
        {"float 1.1 = 1.10000002384185791...", double{1.1f}, "1100000023841858", 1},
        {"float 2.675 = 2.67499995231628417...", double{2.675f}, "2674999952316284", 1},
        // 2^-24 = 5.9604644775390625e-8 has 17 digits: the tie rounds away
        // from zero, not to even.
        {"exact tie at the 17th digit", std::ldexp(1.0, -24), "5960464477539063", -7},
        {"largest double", DBL_MAX, "1797693134862316", 309},
        {"smallest subnormal", std::ldexp(1.0, -1074), "4940656458412465", -323},
        {"whole number", 1000.0, "1", 4},
        {"negative", -12.5, "125", 2},
    };
    for (const Case& c : cases) {
        const DecimalDigits digits = DigitsOf(c.value);
        EXPECT_EQ(digits.digits, c.digits) << c.what;
        EXPECT_EQ(digits.point, c.point) << c.what;
        EXPECT_EQ(digits.negative, c.value < 0) << c.what;
    }
}

// The reference: the whole exact expansion (767 decimals), rounded half away
// from zero to 16 digits.
DecimalDigits ExactlyRounded(double magnitude) {
    // The longest text is one digit, the point, 767 decimals, "e", a sign, three exponent digits
    // and the closing null, 775 characters in all, so 800 leave room.
    std::vector<char> text(800);
    std::snprintf(text.data(), text.size(), "%.767e", magnitude);
    DecimalDigits exact;
    exact.digits = text[0];
    // Starts at the third character, past the leading digit and the point.
    for (const char* c = text.data() + 2; *c != 'e'; ++c)
        exact.digits += *c;
    // The printed form has one digit before the point and DecimalDigits has none, hence the 1
    // added: 1000 prints as 1.000...e+03 and gets point 4.
    exact.point = std::atoi(std::strchr(text.data(), 'e') + 1) + 1;
    // A nonzero value starts with a nonzero digit, so the search finds one; the caller skips
    // zeros.
    exact.digits.resize(exact.digits.find_last_not_of('0') + 1);
    return RoundToSignificant(exact, 16);
}

TEST(DecimalDigits, TheShortExpansionRoundsAsTheExactOneDoes) {
    std::vector<double> values;
    // Floats whose expansion has 17 digits ending in 5: ties at the 17th digit.
    for (uint32_t m = (1u << 23) + 1; m < (1u << 23) + 4001; m += 2)
        values.push_back(std::ldexp(double(m), -13));
    // Tails just either side of one half: 1 + k ulp near 1000000000000000.5.
    for (int k = -3; k <= 3; ++k)
        values.push_back(std::nextafter(1000000000000000.5, k < 0 ? 0.0 : 2e15) + k);
    // The fixed seed makes each run test the same values, so a failure can be repeated.
    std::mt19937_64 bits(20261222);
    for (int i = 0; i < 20000; ++i) {
        // One draw serves twice: all 64 bits form a double and the low 32 a float. Random bit
        // patterns reach very large and very small magnitudes, but also infinities and NaNs, which
        // the comparison loop leaves out.
        const uint64_t b = bits();
        double d;
        std::memcpy(&d, &b, sizeof d);
        float f;
        const uint32_t fb = static_cast<uint32_t>(b);
        std::memcpy(&f, &fb, sizeof f);
        values.push_back(d);
        values.push_back(f);
    }
    int compared = 0;
    for (const double value : values) {
        if (!std::isfinite(value) || value == 0) continue;
        const DecimalDigits want = ExactlyRounded(std::fabs(value));
        const DecimalDigits got = DigitsOf(std::fabs(value));
        // An assertion that stops at the first mismatch avoids thousands of messages, and hexfloat
        // prints the value without rounding it.
        ASSERT_EQ(got.digits, want.digits) << std::hexfloat << value;
        ASSERT_EQ(got.point, want.point) << std::hexfloat << value;
        ++compared;
    }
    // Of about 42,000 values few are skipped, so this fails if the loop ever passes over most of
    // them.
    EXPECT_GT(compared, 40000);
}

// Negative zero has its sign bit set but is not less than zero, so the sign must follow the
// comparison and not the bit.
TEST(DecimalDigits, NegativeZeroHasNoSign) {
    EXPECT_FALSE(DigitsOf(-0.0).negative);
}

TEST(DecimalDigits, IntegersKeepTheirDigits) {
    // The magnitude 32768 does not fit in 16 bits, so the sign has to be removed in a wider type.
    EXPECT_EQ(DigitsOf(int16_t{-32768}).digits, "32768");
    EXPECT_EQ(DigitsOf(int16_t{-32768}).point, 5);
    EXPECT_EQ(DigitsOf(int16_t{1200}).digits, "12");
    EXPECT_EQ(DigitsOf(int16_t{1200}).point, 4);
    EXPECT_TRUE(DigitsOf(int16_t{0}).IsZero());
}

TEST(DecimalDigits, RoundingCarriesAndDropsZeros) {
    struct Case {
        const char* digits;
        int point;
        int significant;
        const char* expected;
        int expectedPoint;
    };
    const Case cases[] = {
        {"9996", 1, 3, "1", 2},    // 9.996 -> 10.0
        {"1249", 1, 2, "12", 1},   // 1.249 -> 1.2
        {"125", 1, 2, "13", 1},    // half away from zero
        {"1205", 1, 3, "121", 1},  //
        {"1201", 1, 3, "12", 1},   // trailing zero removed
        {"5", 0, 0, "1", 1},       // .5 to no digits -> 1
        {"49", 0, 0, "", 0},       // .49 to no digits -> 0
        {"123", 3, 5, "123", 3},   // fewer digits than asked
    };
    for (const Case& c : cases) {
        // Each case runs with the negative flag set. The digits round by magnitude alone: 1205 to
        // three digits gives 121 under either sign.
        const DecimalDigits rounded =
            RoundToSignificant(DecimalDigits{true, c.digits, c.point}, c.significant);
        EXPECT_EQ(rounded.digits, c.expected) << c.digits << " to " << c.significant;
        EXPECT_EQ(rounded.point, c.expectedPoint) << c.digits << " to " << c.significant;
        EXPECT_TRUE(rounded.negative) << "the sign stays, even on zero";
    }
}

TEST(DecimalDigits, InfinityAndNaNFailAsOverflow) {
    for (double bad : {INFINITY, -INFINITY, NAN}) {
        EXPECT_EQ(CodeOf([&] { DigitsOf(bad); }), Overflow) << bad;
    }
}

}  // namespace
}  // namespace pna
