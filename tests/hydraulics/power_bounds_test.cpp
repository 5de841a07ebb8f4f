#include "hydraulics/power_bounds.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hydraulics/hazen_williams.hpp"
#include "hydraulics/loop_pass.hpp"

namespace pna {
namespace {

using power_bounds::kLanes;

double PowOf(float q) {
    return std::pow(double{q}, double{DerivativeExponent});
}

// Every float of qs, in every lane, beside its neighbours in qs: std::pow's
// power lies within the bounds, and the bounds within the proven error.
void ExpectBoundsEnclosePow(const std::vector<float>& qs) {
    for (std::size_t i = 0; i < qs.size(); ++i) {
        float q[kLanes];
        for (int lane = 0; lane < kLanes; ++lane)
            q[lane] = qs[(i + lane) % qs.size()];
        double low[kLanes];
        double high[kLanes];
        power_bounds::DerivativePowerBoundsAvx2(q, low, high);
        for (int lane = 0; lane < kLanes; ++lane) {
            const double expected = PowOf(q[lane]);
            ASSERT_LE(low[lane], expected) << std::hexfloat << q[lane] << " lane " << lane;
            ASSERT_GE(high[lane], expected) << std::hexfloat << q[lane] << " lane " << lane;
            ASSERT_LE(high[lane] - low[lane], 2.01 * power_bounds::kRelativeError * expected)
                << std::hexfloat << q[lane];
        }
    }
}

// The full proof over every positive float is bench/power_bound_check; here
// every 4096th float and the inputs at the edges of the kernel's reductions.
TEST(DerivativePowerBounds, EncloseStdPowOnEvery4096thFloat) {
    if (!loop_pass::MachineHasAvx2()) GTEST_SKIP() << "no AVX2 and FMA";
    constexpr uint32_t LastFinite = 0x7f7fffff;
    std::vector<float> qs;
    for (uint32_t bits = 1; bits <= LastFinite; bits += 4096)
        qs.push_back(std::bit_cast<float>(bits));
    ExpectBoundsEnclosePow(qs);
}

TEST(DerivativePowerBounds, EncloseStdPowAtTheEdges) {
    if (!loop_pass::MachineHasAvx2()) GTEST_SKIP() << "no AVX2 and FMA";
    std::vector<float> qs = {
        std::bit_cast<float>(0x00000001u),  // smallest subnormal
        std::bit_cast<float>(0x007fffffu),  // largest subnormal
        FLT_MIN,
        FLT_MAX,
        std::nextafter(1.0f, 0.0f),
        std::nextafter(1.0f, 2.0f),
        0.001f,
        1000.0f,
    };
    // Every power of two (f at its ends) and both sides of every eighth of
    // [1, 2) (the reduction's ends, where |r| is largest).
    for (int e = -149; e <= 127; ++e)
        qs.push_back(std::ldexp(1.0f, e));
    for (int j = 1; j < 8; ++j) {
        const float edge = 1.0f + static_cast<float>(j) / 8;
        for (const float scale : {1.0f, 0x1p-140f, 0x1p100f}) {
            qs.push_back(std::nextafter(edge, 0.0f) * scale);
            qs.push_back(edge * scale);
        }
    }
    ExpectBoundsEnclosePow(qs);
}

}  // namespace
}  // namespace pna
