/*
 * Checks the Hazen-Williams head loss and pipe resistance in three ways: against rounded hand
 * values, against exact float bits, and by the error codes of input that has no result. The
 * expected bits come from the same call without remembered powers, or from a plain std::pow
 * formula swept over random pipes. Bits rather than values are compared there, so even a
 * last-place rounding change shows up.
 */
#include "hydraulics/hazen_williams.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "support/code_of.hpp"

namespace pna {
namespace {

constexpr float kHeadCoefficient = 4.728f;

TEST(HazenWilliams, TheTwoNetworkFormsDifferByTheirConstants) {
    // 1000 ft of 12 in pipe, C 100, 1 cfs.
    EXPECT_NEAR(PipeHeadLoss(1, 1000, 12, 100), 0.94176, 0.000005);
    // At 12 in and 1 cfs the diameter and flow powers are 1, leaving 4720 / 100^1.85 = 4720 /
    // 5011.87 = 0.94176 for the head loss and 4728 / 5011.87 = 0.94336 here.
    EXPECT_NEAR(PipeResistance(1000, 12, 100, kHeadCoefficient), 0.94336, 0.000005);
    // Both are evaluated in double and stored once as floats.
    EXPECT_EQ(PipeResistance(1000, 12, 100, kHeadCoefficient),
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
    // The 37 diameters, 4 to 76 in steps of 2, start again at pipe 37, so later pipes ask for
    // powers met before.
    for (int i = 0; i < 60; ++i)
        pipes.push_back({0.37f * static_cast<float>(i % 7) - 1, 100.0f + 13 * i,
                         static_cast<float>(4 + 2 * (i % 37)), i % 3 == 0 ? 100.0f : 130.0f});
    // The same memo serves the pipes after this one, so a failed call must leave nothing in it
    // that changes a later result.
    pipes[31].diameter = -8;
    RelationPowers powers;
    for (const PipeCase& pipe : pipes) {
        // Called with `powers` this hands the memo on, and called with nothing it computes afresh,
        // so both forms get the same pipe.
        const auto resistance = [&](auto&... memo) {
            return PipeResistance(pipe.length, pipe.diameter, pipe.hwC, kHeadCoefficient, memo...);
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

// The head loss as it is written, every power by std::pow.
float PlainHeadLoss(float flow, float length, float diameter, float hwC) {
    // The constants are floats widened to double: double{1.85f} is not the double 1.85, and
    // writing the latter could change the stored bits.
    const double numerator = double{4.72f} * std::pow(std::fabs(double{flow}), double{1.85f});
    const double bracket = hwC * std::pow(double{diameter} / 12, double{2.63f});
    return static_cast<float>(numerator / std::pow(bracket, double{1.85f}) * length);
}

TEST(HazenWilliams, HeadLossStoresTheFloatOfThePlainFormula) {
    // Flows from the smallest subnormal to the largest float, lengths,
    // diameters and C over wide ranges; the results reach from subnormal
    // floats to near the float range.
    std::mt19937 random(3);
    // These bit patterns are the positive finite floats, 0x7f7fffff being the largest, so tiny
    // flows come up as readily as huge ones.
    std::uniform_int_distribution<uint32_t> anyFloat(1, 0x7f7fffff);
    std::uniform_real_distribution<float> scale(-6, 6);
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const float flow = std::bit_cast<float>(anyFloat(random)) * (i % 2 == 0 ? 1 : -1);
        const float length = std::pow(10.0f, scale(random));
        const float diameter = std::pow(10.0f, scale(random) / 3);
        const float hwC = std::pow(10.0f, scale(random) / 3 + 2);
        const float plain = PlainHeadLoss(flow, length, diameter, hwC);
        if (!std::isfinite(plain)) continue;  // the solver's form fails there
        ASSERT_EQ(std::bit_cast<uint32_t>(PipeHeadLoss(flow, length, diameter, hwC)),
                  std::bit_cast<uint32_t>(plain))
            << std::hexfloat << flow << " " << length << " " << diameter << " " << hwC;
        ++compared;
    }
    // Overflowing trials are skipped, so this keeps the sweep from passing with few comparisons
    // made.
    EXPECT_GT(compared, 100000);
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
    // The tiny pipe's resistance is about 1e178, which a double holds and a float does not, so it
    // overflows only when stored as a float.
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
