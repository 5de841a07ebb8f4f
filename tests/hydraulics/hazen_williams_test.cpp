#include "hydraulics/hazen_williams.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/error_code.hpp"

namespace pna {
namespace {

using testing::ErrorCodeOf;

constexpr float HeadCoefficient = 4.728f;

TEST(HazenWilliams, TheTwoNetworkFormsDifferByTheirConstants) {
    // 1000 ft of 12 in pipe, C 100, 1 cfs.
    EXPECT_NEAR(PipeHeadLoss(1, 1000, 12, 100), 0.94176, 0.000005);
    EXPECT_NEAR(PipeResistance(1000, 12, 100, HeadCoefficient), 0.94336, 0.000005);
    // Both are evaluated in double and stored once as floats.
    EXPECT_EQ(PipeResistance(1000, 12, 100, HeadCoefficient),
              static_cast<float>(double{4.728f} * 1000 / std::pow(100.0, double{1.85f})));
}

TEST(HazenWilliams, HeadLossIgnoresTheFlowDirection) {
    EXPECT_EQ(PipeHeadLoss(0, 1000, 12, 100), 0);
    EXPECT_EQ(PipeHeadLoss(-1, 1000, 12, 100), PipeHeadLoss(1, 1000, 12, 100));
    EXPECT_GT(PipeHeadLoss(-3.5f, 250, 8, 120), 0);
}

TEST(HazenWilliams, NoHeadCoefficientMakesEveryResistanceZero) {
    EXPECT_EQ(PipeResistance(1000, 12, 100, 0), 0);
}

TEST(HazenWilliams, BadPipesFailWithTheirCodes) {
    struct Case {
        const char* what;
        float length, diameter, hwC;
        int code;
    };
    for (const Case c : {Case{"zero diameter", 1000, 0, 100, DivisionByZero},
                         Case{"zero C", 1000, 12, 0, DivisionByZero},
                         Case{"negative diameter", 1000, -12, 100, IllegalFunctionCall},
                         Case{"negative C", 1000, 12, -100, IllegalFunctionCall},
                         Case{"negative length", -1000, 12, 100, IllegalFunctionCall},
                         Case{"tiny pipe", 1e30f, 1e-30f, 100, Overflow}}) {
        EXPECT_EQ(ErrorCodeOf([&] { PipeResistance(c.length, c.diameter, c.hwC, 4.728f); }), c.code)
            << c.what;
        EXPECT_EQ(ErrorCodeOf([&] { PipeHeadLoss(1, c.length, c.diameter, c.hwC); }), c.code)
            << c.what;
    }
    EXPECT_EQ(ErrorCodeOf([] { PipeHeadLoss(1e30f, 1000, 12, 100); }), Overflow);
}

}  // namespace
}  // namespace pna
