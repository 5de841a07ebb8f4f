/*
 * Pins the text produced when numbers are laid out by a template of "#" positions, points, commas,
 * carets and literal text. Most tests are tables of template, values and expected text that go
 * through ExpectLayouts. NumberTemplate, which reads a template once for many rows, is held to the
 * same results as FormatByTemplate, and failures are compared by their run-time error code.
 */
#include "format/format_by_template.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

struct Case {
    const char* templ;
    std::vector<TemplateValue> values;
    const char* text;
};

// All cases share one expectation, so the message names the template, in quotes to make its outer
// blanks visible.
void ExpectLayouts(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(FormatByTemplate(c.templ, c.values), c.text) << '"' << c.templ << '"';
}

// Turns an int literal into the 16-bit integer the tables mean, as opposed to a float or double.
// The argument must lie between -32768 and 32767 to keep its value.
constexpr int16_t I(int value) {
    return static_cast<int16_t>(value);
}

// Halves round away from zero, but it is the stored binary value that counts: 123.45f is slightly
// less than written and gives 123.4. A value that rounds to zero keeps its minus, as -0.04 does,
// while negative zero itself shows none. When the sign needs the room, the zero before the point
// gives way, so -0.5 in "#.##" becomes "-.50".
TEST(FormatByTemplate, FixedFields) {
    ExpectLayouts({
        {"###.#", {0.0f}, "  0.0"},
        {"###.#", {-0.0f}, "  0.0"},
        {"###.#", {0.5f}, "  0.5"},
        {"###.#", {0.04f}, "  0.0"},
        {"###.#", {0.05f}, "  0.1"},
        {"###.#", {-0.04f}, " -0.0"},
        {"###.#", {12.34f}, " 12.3"},
        {"###.#", {-1.25f}, " -1.3"},
        {"###.#", {123.45f}, "123.4"},  // stored as 123.449997
        {"###", {I(7)}, "  7"},
        {"###", {I(-7)}, " -7"},
        {"###", {I(123)}, "123"},
        {"###", {2.5f}, "  3"},
        {"###", {3.5f}, "  4"},
        {"###", {-0.4f}, " -0"},
        {"###", {0.4f}, "  0"},
        {"##.##", {0.78f}, " 0.78"},
        {"###.##", {2.675f}, "  2.67"},  // stored as 2.67499995
        {"#.##", {-0.5f}, "-.50"},
        {".##", {0.5f}, ".50"},
        {"####.########", {1.1f}, "   1.10000002"},
        {"####.#####", {1.1f}, "   1.10000"},
        {"#####.#####", {0.0001f}, "    0.00010"},
        {"##.", {I(5)}, " 5."},  // a point not followed by "#" is literal
        {"       Length of Pipe   : #####.# ", {1234.56f}, "       Length of Pipe   :  1234.6 "},
    });
}

// A comma in the template is a position too: "###," is four wide, so 123 gets one blank, but 1234
// needs five characters for "1,234" and overflows with a "%".
TEST(FormatByTemplate, ThousandsSeparators) {
    ExpectLayouts({
        {"###,", {I(7)}, "   7"},
        {"###,", {I(123)}, " 123"},
        {"###,", {I(100)}, " 100"},
        {"###,", {I(1234)}, "%1,234"},
        {"#,###,###.##", {1234567.5f}, "1,234,567.50"},
        {"###,###", {-12345.0f}, "-12,345"},
        {"##,###", {-12345.0f}, "%-12,345"},
    });
}

// A number too wide for its field is written in full after a "%". The width is judged after
// rounding: 999.95 becomes 1000.0 and no longer fits "###.#". Still larger values turn to an
// exponent that keeps the template's decimals, as in "% 12.3E+06".
TEST(FormatByTemplate, OverflowGrowsTheFieldOrTurnsToExponent) {
    ExpectLayouts({
        {"###", {I(1000)}, "%1000"},
        {"###", {I(-100)}, "%-100"},
        {"###.#", {999.95f}, "%1000.0"},
        {"###.#", {-123.4f}, "%-123.4"},
        {"###.#", {1234567.0f}, "%1234567.0"},
        {"###.#", {12345678.0f}, "% 12.3E+06"},
        {"##", {123456.0f}, "%123456"},
        {"##", {1234567.0f}, "% 1E+06"},
        {"N#", {I(7)}, "N7"},
        {"N##", {I(7)}, "N 7"},
        {"N#", {I(12)}, "N%12"},
        {"N##", {I(12)}, "N12"},
        {"  ##", {I(100)}, "  %100"},
        // More than 64 digits are never laid out in fixed form.
        {"########.########", {1e60}, "% 1000000.00000000D+54"},
    });
}

// One position before the point is kept for the sign, so "###.#^^^^" leaves two digits there and
// -5 becomes -50.0E-01. Rounding can raise the exponent: 9.9996 is .99996E+01, which rounds to
// 0.100E+02. Floats and integers show "E", doubles "D", and a fifth caret adds a third exponent
// digit.
TEST(FormatByTemplate, ExponentFields) {
    ExpectLayouts({
        {"#.###^^^^", {1234.5f}, "0.123E+04"},
        {"#.###^^^^", {-1234.5f}, "-.123E+04"},
        {"#.###^^^^", {1.0f}, "0.100E+01"},
        {"#.###^^^^", {9.9996f}, "0.100E+02"},
        {"#.###^^^^", {0.00012345f}, "0.123E-03"},
        {"#.###^^^^", {0.0f}, "0.000E+00"},
        {"#.###^^^^", {0.98765}, "0.988D+00"},
        {"#.##^^^^^", {1234.5f}, "0.12E+004"},
        {"###.#^^^^", {I(-5)}, "-50.0E-01"},
        {"#^^^^", {I(1234)}, "1E+03"},
        {"#^^^^", {I(-1234)}, "-1E+03"},     // the mantissa grows the field
        {"#.##^^^^", {1e300}, "0.10D+301"},  // the exponent keeps its third digit
        {"##^^^", {I(5)}, " 5^^^"},          // three carets are literal
    });
}

// When values remain, the template starts again from its beginning; when they run out, the output
// stops in front of the next field. With three values, "x ## y ## z" is written once in full and
// then as far as "x  3 y ".
TEST(FormatByTemplate, LiteralTextAndRecycling) {
    ExpectLayouts({
        {"x ## y ## z", {I(1), I(2), I(3)}, "x  1 y  2 zx  3 y "},
        {"ITERATION ### TOLERANCE: #.###^^^^ CORRELATION #.###^^^^",
         {I(12), 0.0000123f, 0.98765},
         "ITERATION  12 TOLERANCE: 0.123E-04 CORRELATION 0.988D+00"},
        {"ITERATION ### TOLERANCE: #.###^^^^ CORRELATION #.###^^^^",
         {I(12)},
         "ITERATION  12 TOLERANCE: "},
        {"Pipe ## of ##", {}, "Pipe "},
        {"no fields", {}, "no fields"},
    });
}

// Whole rows check that columns stay in place with integers and floats side by side. Eight
// decimals show more than a float holds, so 1.3918 appears as 1.39180005.
TEST(FormatByTemplate, ReportRows) {
    ExpectLayouts({
        {" ###   ##   ##   ###.#  ######.##  ######.###   ######.###  ######.######",
         {I(1), I(1), I(2), 12.0f, 1000.0f, 2.5f, 3.0f, 4.5678f},
         "   1    1    2    12.0    1000.00       2.500        3.000       4.567800"},
        {" ###   ##   ##   ###.#  ######.##  ####.#####   ####.#####  ####.########",
         {I(1), I(1), I(2), 30.0f, 300.0f, 0.0708f, 0.085f, 1.3918f},
         "   1    1    2    30.0     300.00     0.07080      0.08500     1.39180005"},
        {"  ## ######.#### #######.##### #######.###### ",
         {I(12), 95.5f, -3.25f, 92.25f},
         "  12     95.5000      -3.25000      92.250000 "},
    });
}

// A report lays out every row by one NumberTemplate: each row as if its template
// were read anew, whatever the rows before it held (an overflow, a recycled pass).
TEST(NumberTemplate, EveryRowAsByItsOwnTemplate) {
    const char* const templ = " ###  ####.##";
    const NumberTemplate rows(templ);
    // The rows put an overflow, a second pass through the template, a row that stops early and an
    // empty row before the last one, so any state left in the shared object would alter a later
    // row.
    const std::vector<std::vector<TemplateValue>> values = {
        {I(1), 2.5f}, {I(1234), 123456.0f}, {I(3), -1.0f, I(4), 0.125f}, {I(5)}, {}, {I(6), 7.0}};
    for (const std::vector<TemplateValue>& row : values)
        EXPECT_EQ(rows.Format(row), FormatByTemplate(templ, row));
    // The loop proves that both ways agree; this literal text pins what they agree on.
    EXPECT_EQ(rows.Format({I(1234), 123456.0f}), " %1234  %123456.00");
}

// Gives 0 when the layout succeeds, otherwise the code of the error thrown.
int FailureCode(std::string_view templ, std::vector<TemplateValue> values) {
    return CodeOf([&] { FormatByTemplate(templ, values); });
}

TEST(FormatByTemplate, Failures) {
    EXPECT_EQ(FailureCode("######################.#", {1.0f}), 0) << "24 positions fit";
    // The point counts towards the width, so one more "#" than in the line above makes 25
    // positions and fails.
    EXPECT_EQ(FailureCode("#######################.#", {1.0f}), IllegalFunctionCall);
    EXPECT_EQ(FailureCode("#########################", {I(1)}), IllegalFunctionCall);
    // Text without fields is fine on its own, but a value given to it could never be used up by
    // starting the template again.
    EXPECT_EQ(FailureCode("no fields", {I(1)}), IllegalFunctionCall);
    EXPECT_EQ(FailureCode("###.#", {NAN}), Overflow);
    EXPECT_EQ(FailureCode("###.#", {INFINITY}), Overflow);
    EXPECT_EQ(CodeOf([] { NumberTemplate("#########################"); }), IllegalFunctionCall)
        << "a template too wide fails when it is read, before any value";
}

}  // namespace
}  // namespace pna
