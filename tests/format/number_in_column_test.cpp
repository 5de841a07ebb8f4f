/*
 * Checks how a number is made to fit a label column of fixed width. The result fills the column
 * exactly: a short text is padded with blanks on the right, a long one gives up its leading blank
 * and then digits, and stars appear when nothing fits.
 */
#include "format/number_in_column.hpp"

#include <gtest/gtest.h>

namespace pna {
namespace {

// The label columns of the design tables: flow 6, inflow 9, head loss, slope
// and grade 13 characters.
TEST(NumberInColumn, KeepsTheValueInEveryWidth) {
    struct Case {
        float value;
        const char* in6;
        const char* in9;
        const char* in13;
    };
    // The first row shows the steps: " 5.555563E-02" needs all 13 characters, nine hold
    // ".05555563" without blank or exponent, and six leave room for the rounded ".05556".
    const Case cases[] = {
        {5.555563E-02f, ".05556", ".05555563", " 5.555563E-02"},
        {-0.0277778f, "-.0278", "-.0277778", "-.0277778    "},
        {0.09359f, ".09359", " .09359  ", " .09359      "},
        {-0.000155f, "-.0002", "-.000155 ", "-.000155     "},
        {4000.0f, " 4000 ", " 4000    ", " 4000        "},
        {1.234567E+20f, " 1E+20", "1.235E+20", " 1.234567E+20"},
        {-1E-30f, "-1E-30", "-1E-30   ", "-1E-30       "},
        {0.0f, " 0    ", " 0       ", " 0           "},
        {12345678.0f, " 1E+07", " 12345680", " 1.234568E+07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberInColumn(c.value, 6), c.in6) << c.value;
        EXPECT_EQ(NumberInColumn(c.value, 9), c.in9) << c.value;
        EXPECT_EQ(NumberInColumn(c.value, 13), c.in13) << c.value;
    }
}

// Even the shortest forms are too long here: "1E+20" has five characters, "-1E-30" six and "-1000"
// five.
TEST(NumberInColumn, StarsWhereNoTextOfTheValueFits) {
    EXPECT_EQ(NumberInColumn(1E+20f, 4), "****");
    EXPECT_EQ(NumberInColumn(-1E-30f, 5), "*****");
    EXPECT_EQ(NumberInColumn(static_cast<int16_t>(-1000), 4), "****");
}

// An integer is not rounded to fit: 1000 fills four characters by dropping the blank that stands
// for its sign.
TEST(NumberInColumn, IntegersLoseOnlyTheirBlank) {
    EXPECT_EQ(NumberInColumn(static_cast<int16_t>(12), 4), " 12 ");
    EXPECT_EQ(NumberInColumn(static_cast<int16_t>(1000), 4), "1000");
    EXPECT_EQ(NumberInColumn(static_cast<int16_t>(-999), 4), "-999");
}

TEST(NumberTextsWithin, ClosestFirstAndNoneWider) {
    const std::vector<std::string> texts = NumberTextsWithin(5.555563E-02f, 9);
    // Stops the test on an empty list, because front() needs at least one element.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), ".05555563");
    for (const std::string& text : texts)
        EXPECT_LE(text.size(), 9u) << text;
    EXPECT_TRUE(NumberTextsWithin(-1E-30f, 5).empty());
}

}  // namespace
}  // namespace pna
