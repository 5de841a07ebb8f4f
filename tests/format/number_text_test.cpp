/*
 * Pins the plain text of floats and 16-bit integers, without any template or width. A blank or a
 * minus comes first, floats show at most seven significant digits, and no zero is written before
 * the point.
 */
#include "format/number_text.hpp"

#include <gtest/gtest.h>

namespace pna {
namespace {

TEST(NumberText, Floats) {
    struct Case {
        float value;
        const char* text;
    };
    // Small values stay in plain form while seven decimals can hold their digits: .0001234 does,
    // but 0.01234567 would need eight and turns into 1.234567E-02. Large ones change at eight
    // digits, so 9999999 is plain and 10000000 is 1E+07.
    const Case cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {1.5f, " 1.5"},
        {123.456f, " 123.456"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {3.14159265f, " 3.141593"},
        {9999999.0f, " 9999999"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {10000000.0f, " 1E+07"},
        {100.0f, " 100"},
        {0.0001234f, " .0001234"},
        {0.00001234f, " 1.234E-05"},
        {0.000015f, " .000015"},
        {0.0000001f, " .0000001"},
        {0.00000001f, " 1E-08"},
        {0.01234567f, " 1.234567E-02"},
        {1e20f, " 1E+20"},
        {-2.5e-12f, "-2.5E-12"},
        {9999999.5f, " 1E+07"},  // rounds up past seven digits
        {1.1f, " 1.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, Integers) {
    struct Case {
        int16_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},         {25, " 25"},        {-7, "-7"},      {12, " 12"},
        {32767, " 32767"}, {-32768, "-32768"}, {1000, " 1000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace pna
