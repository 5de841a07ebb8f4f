#include "hydraulics/hazen_williams.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/code_of.hpp"

namespace pna {
namespace {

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

TEST(HazenWilliams, PowersRememberedInARunGiveTheValuesTakenAfresh) {
    struct PipeCase {
        float flow, length, diameter, hwC;
    };
    // Shared C values and diameters, more distinct bases than memo slots, a
    // zero flow and a bad diameter between good ones.
    std::vector<PipeCase> pipes;
    for (int i = 0; i < 60; ++i)
        pipes.push_back({0.37f * static_cast<float>(i % 7) - 1, 100.0f + 13 * i,
                         static_cast<float>(4 + 2 * (i % 11)), i % 3 == 0 ? 100.0f : 130.0f});
    pipes[31].diameter = -8;
    RelationPowers powers;
    for (const PipeCase& pipe : pipes) {
        const auto resistance = [&](auto&... memo) {
            return PipeResistance(pipe.length, pipe.diameter, pipe.hwC, HeadCoefficient, memo...);
        };
        const auto headLoss = [&](auto&... memo) {
            return PipeHeadLoss(pipe.flow, pipe.length, pipe.diameter, pipe.hwC, memo...);
        };
        if (pipe.diameter < 0) {
            EXPECT_EQ(CodeOf([&] { resistance(powers); }), IllegalFunctionCall);
            EXPECT_EQ(CodeOf([&] { headLoss(powers); }), IllegalFunctionCall);
            continue;
        }
        EXPECT_EQ(std::bit_cast<uint32_t>(resistance(powers)),
                  std::bit_cast<uint32_t>(resistance()));
        EXPECT_EQ(std::bit_cast<uint32_t>(headLoss(powers)), std::bit_cast<uint32_t>(headLoss()));
    }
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
        EXPECT_EQ(CodeOf([&] { PipeResistance(c.length, c.diameter, c.hwC, 4.728f); }), c.code)
            << c.what;
        EXPECT_EQ(CodeOf([&] { PipeHeadLoss(1, c.length, c.diameter, c.hwC); }), c.code) << c.what;
    }
    EXPECT_EQ(CodeOf([] { PipeHeadLoss(1e30f, 1000, 12, 100); }), Overflow);
}

}  // namespace
}  // namespace pna
