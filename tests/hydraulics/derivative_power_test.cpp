#include "hydraulics/derivative_power.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace pna {
namespace {

uint64_t BitsOf(double value) {
    return std::bit_cast<uint64_t>(value);
}

double PowOf(float q) {
    return std::pow(double{q}, double{DerivativeExponent});
}

// The full proof over every positive float is bench/derivative_power_check; here
// every 4096th float and the inputs at the edges of the kernel's tables.
TEST(DerivativePower, EqualsStdPowOnEvery4096thFloatInBothLanes) {
    constexpr uint32_t LastFinite = 0x7f7fffff;
    int decidedByPow = 0;
    int total = 0;
    for (uint32_t bits = 1; bits <= LastFinite; bits += 4096) {
        const float q = std::bit_cast<float>(bits);
        const float other = std::bit_cast<float>(LastFinite - bits + 1);
        double power[2];
        DerivativePowers(q, other, power);
        ASSERT_EQ(BitsOf(power[0]), BitsOf(PowOf(q))) << std::hexfloat << q;
        ASSERT_EQ(BitsOf(power[1]), BitsOf(PowOf(other))) << std::hexfloat << other;
        double kernel[2];
        if ((KernelDerivativePowers(q, other, kernel) & 1) != 0) ++decidedByPow;
        ++total;
    }
    // Both paths run: std::pow decides only near rounding boundaries.
    EXPECT_GT(decidedByPow, 0);
    EXPECT_LT(decidedByPow, total / 10);
}

TEST(DerivativePower, EqualsStdPowAtTheEdges) {
    const float edges[] = {
        std::bit_cast<float>(0x00000001u),  // smallest subnormal
        std::bit_cast<float>(0x007fffffu),  // largest subnormal
        FLT_MIN,
        std::nextafter(1.0f, 0.0f),
        1.0f,
        std::nextafter(1.0f, 2.0f),
        2.0f,
        1.5f,
        0.001f,
        1000.0f,
        FLT_MAX,
        // Inputs whose powers lie near a rounding boundary, where glibc and the
        // correctly rounded value part: a detector less wide than ours fails here.
        std::bit_cast<float>(0x00000819u),
        std::bit_cast<float>(0x00521709u),
        std::bit_cast<float>(0x1479ec3au),
    };
    for (const float q : edges)
        EXPECT_EQ(BitsOf(DerivativePower(q)), BitsOf(PowOf(q))) << std::hexfloat << q;
    for (int e = -149; e <= 127; ++e) {
        const float q = std::ldexp(1.0f, e);
        EXPECT_EQ(BitsOf(DerivativePower(q)), BitsOf(PowOf(q))) << "2^" << e;
    }
}

}  // namespace
}  // namespace pna
