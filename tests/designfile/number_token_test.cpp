/*
 * Checks how number text becomes a float or a 16-bit integer. RealFromToken and IntegerFromToken
 * refuse the same malformed tokens with DeviceIoError, while a number out of range fails with
 * Overflow. Tables of tokens pin values on both sides of these limits.
 */
#include "designfile/number_token.hpp"

#include <gtest/gtest.h>

#include <cfloat>

#include "support/code_of.hpp"

namespace pna {
namespace {

TEST(NumberToken, ReadsDecimalFormsToTheNearestFloat) {
    struct Case {
        const char* token;
        float value;
    };
    // D and d mark an exponent just as E does, so 2D-3 is 0.002. 0e9999 is zero despite its
    // exponent, and 1.401298E-45 is the smallest float above zero.
    for (const Case c : {Case{"12", 12},
                         Case{"-7", -7},
                         Case{"+3", 3},
                         Case{".5", 0.5f},
                         Case{"-.5", -0.5f},
                         Case{"5.", 5},
                         Case{"123.456", 123.456f},
                         Case{"1.234568E+07", 12345680},
                         Case{"1.5e3", 1500},
                         Case{"2D-3", 0.002f},
                         Case{"2d+2", 200},
                         Case{"1E-08", 1e-8f},
                         Case{"-2.5E-12", -2.5e-12f},
                         Case{"0", 0},
                         Case{"-0", 0},
                         Case{"1e38", 1e38f},
                         Case{"3.402823E+38", 3.402823e38f},
                         Case{"1.401298E-45", 1.401298e-45f},
                         Case{"0e9999", 0},
                         Case{"00000000000000000000000000000001.5", 1.5f}}) {
        EXPECT_EQ(RealFromToken(c.token), c.value) << c.token;
    }
}

TEST(NumberToken, RefusesWhatIsNotADecimalNumber) {
    // The whole token must be a number: blanks are not trimmed, and an exponent mark needs digits
    // on both sides.
    for (const char* token :
         {"",      ".",   "-",   "+",    "1e",   "1E+",   "e5",  "1.2.3", "inf",
          "-inf",  "nan", "NaN", "0x1A", "&H1F", "12abc", "--1", "+-1",   "1e5.5",
          "1e--5", "1 ",  "\t1", "1f",   "E",    "D3",    "1..", "\x01",  "\xff"}) {
        EXPECT_EQ(CodeOf([&] { RealFromToken(token); }), DeviceIoError) << token;
        EXPECT_EQ(CodeOf([&] { IntegerFromToken(token); }), DeviceIoError) << token;
    }
}

TEST(NumberToken, RefusesFloatsOutsideTheSingleRange) {
    // Too small is refused as well: 1e-50 fails instead of becoming 0.
    for (const char* token :
         {"1e39", "-1e39", "3.5e38", "1e400", "1e-50", "-1e-400", "1e99999999999999999999"}) {
        EXPECT_EQ(CodeOf([&] { RealFromToken(token); }), Overflow) << token;
    }
}

TEST(NumberToken, IntegersRoundHalfToEvenWithinSixteenBits) {
    struct Case {
        const char* token;
        int16_t value;
    };
    // The range applies after rounding: -32768.5 goes to the even -32768 and passes, while 32767.5
    // would go to 32768 and fails.
    for (const Case c :
         {Case{"12", 12}, Case{"12.5", 12}, Case{"13.5", 14}, Case{"-2.5", -2}, Case{"0.5", 0},
          Case{"3E1", 30}, Case{"32767", 32767}, Case{"32767.4", 32767}, Case{"-32768", -32768},
          Case{"-32768.5", -32768}}) {
        EXPECT_EQ(IntegerFromToken(c.token), c.value) << c.token;
    }
    // 1e-400 is refused as a float already, though it would round to 0.
    for (const char* token : {"32767.5", "32768", "-32769", "1e5", "1e38", "1e400", "1e-400"}) {
        EXPECT_EQ(CodeOf([&] { IntegerFromToken(token); }), Overflow) << token;
    }
}

}  // namespace
}  // namespace pna
