/*
 * Pins where the checked arithmetic fails with a run-time error code instead of giving infinity,
 * NaN or an out-of-range integer, and how it rounds when it succeeds.
 */
#include "model/checked_math.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

TEST(CheckedMath, FailuresCarryTheirCodes) {
    struct Case {
        const char* what;
        std::function<void()> action;
        int code;
    };
    // Code 0 marks an action that must not fail. 32767.5 overflows because it rounds to 32768, one
    // past the 16-bit range, while -32768 is still inside it.
    const Case cases[] = {
        {"negative base, fractional power", [] { Power(-1, 1.85); }, IllegalFunctionCall},
        {"negative base, whole power", [] { Power(-2, 2); }, 0},
        {"zero to a negative power", [] { Power(0, -1); }, DivisionByZero},
        {"overflowing power", [] { Power(1e300, 2); }, Overflow},
        {"division by zero", [] { Divide(1, 0); }, DivisionByZero},
        {"float beyond its range", [] { ToSingle(1e39); }, Overflow},
        {"largest float", [] { ToSingle(FLT_MAX); }, 0},
        {"integer above 32767", [] { ToInteger(32767.5); }, Overflow},
        {"integer -32768", [] { ToInteger(-32768); }, 0},
        {"integer below -32768", [] { ToInteger(-32769); }, Overflow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeOf(c.action), c.code) << c.what;
}

TEST(CheckedMath, ResultsOfTheDomain) {
    EXPECT_EQ(Power(0, 1.85), 0);
    EXPECT_EQ(Power(-2, 3), -8);
    // Halves go to the even neighbour, so 2.5 and 3.5 move in opposite directions; rounding away
    // from zero would give 3 and 4.
    EXPECT_EQ(ToInteger(2.5), 2);
    EXPECT_EQ(ToInteger(3.5), 4);
    EXPECT_EQ(ToInteger(-2.5), -2);
    EXPECT_EQ(ToInteger(12.5), 12);
    EXPECT_EQ(ToInteger(13.5), 14);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
}

}  // namespace
}  // namespace pna
