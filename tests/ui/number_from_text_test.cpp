/*
 * Each test hands NumberFromText a string and compares the double it gets back for exact equality,
 * so even a last-digit rounding difference fails. The cases run from short everyday texts through
 * out-of-range magnitudes and thousand-digit strings to views that end inside a longer buffer.
 */
#include "ui/number_from_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace pna {
namespace {

// Blanks inside a decimal number are skipped, so "1 000" is 1000, but after a radix prefix they
// end it: "&H1 F" is 1. "&18" is octal and stops at the 8, giving 1.
TEST(NumberFromText, ReadsTheLeadingNumber) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"", 0},
        {"         ", 0},
        {"12", 12},
        {"  -3.25", -3.25},
        {"+.5", 0.5},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"1 000", 1000},
        {" 1 2 . 5 ", 12.5},
        {"- 5", -5},
        {"\t\n1\r2", 12},
        {"1,5", 1},
        {"7 pipes", 7},
        {"pipes 7", 0},
        {"1.2.3", 1.2},
        {"--5", 0},
        {"007", 7},
        {"0.005", 0.005},
        {"1e", 1},
        {"1e+", 1},
        {"1e-", 1},
        {"2E3", 2000},
        {"2e3", 2000},
        {"2D3", 2000},
        {"2d-3", 0.002},
        {"2 e 3", 2000},
        {"2.5E+02x", 250},
        {"1e2e3", 100},
        {"e5", 0},
        {".e5", 0},
        {"1.234568", 1.234568},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&O17", 15},
        {"&17", 15},
        {"&18", 1},
        {"  &HFFFF", 65535},
        {"&H", 0},
        {"&X1", 0},
        {"&H1 F", 1},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e-400", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberFromText, NeverInfiniteNorNegativeZero) {
    EXPECT_EQ(NumberFromText("1e400"), DBL_MAX);
    EXPECT_EQ(NumberFromText("-1e400"), -DBL_MAX);
    EXPECT_EQ(NumberFromText("1e99999999999999999999"), DBL_MAX);
    EXPECT_EQ(NumberFromText("&H" + std::string(400, 'F')), DBL_MAX);
    EXPECT_EQ(NumberFromText(std::string(400, '9')), DBL_MAX);
    // signbit is needed here because -0.0 == 0.0, so EXPECT_EQ would accept a negative zero.
    EXPECT_FALSE(std::signbit(NumberFromText("-0")));
    EXPECT_FALSE(std::signbit(NumberFromText("-1e-999")));
}

TEST(NumberFromText, LongDigitStringsRoundToTheNearestDouble) {
    // Far beyond the digits a double can tell apart: 1 followed by a
    // thousand zeros and a final 1 after the point is just above 1.
    EXPECT_EQ(NumberFromText("1." + std::string(1000, '0') + "1"), 1.0);
    // 25 times 10^-1002, scaled by 10^1001, is 2.5, although the digits before the exponent alone
    // would underflow to zero.
    EXPECT_EQ(NumberFromText("0." + std::string(1000, '0') + "25e1001"), 2.5);
    EXPECT_EQ(NumberFromText(std::string(1000, '1') + "e-999"),
              std::strtod("1.11111111111111111111", nullptr));
}

TEST(NumberFromText, StopsAtTheEndOfTheView) {
    const std::string buffer = "12345";
    // The buffer goes on with "345", so a reader that ignored the view's length would return
    // 12345.
    EXPECT_EQ(NumberFromText(std::string_view(buffer).substr(0, 2)), 12);
    EXPECT_EQ(NumberFromText(std::string_view(buffer).substr(0, 0)), 0);
}

}  // namespace
}  // namespace pna
