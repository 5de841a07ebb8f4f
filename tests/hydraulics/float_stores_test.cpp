#include "hydraulics/float_stores.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace pna {
namespace {

double Steps(double value, int64_t steps) {
    return std::bit_cast<double>(std::bit_cast<uint64_t>(value) + steps);
}

TEST(FloatStores, ADoubleNearAFloatMidpointIsNotCertain) {
    // 1 + 2^-24 lies halfway between the floats 1 and 1 + 2^-23.
    const double midpoint = 1.0 + 0x1p-24;
    for (const int64_t steps : {0, 1, 15, 16, -1, -15}) {
        EXPECT_FALSE(StoresAlike(Steps(midpoint, steps), 16)) << steps;
    }
    EXPECT_TRUE(StoresAlike(Steps(midpoint, 17), 16));
    EXPECT_TRUE(StoresAlike(Steps(midpoint, -16), 16));  // the midpoint itself rounds to 1
    EXPECT_TRUE(StoresAlike(1.0, 16));
    EXPECT_TRUE(StoresAlike(-3.25, 16));
}

TEST(FloatStores, ValuesNearTheEndsOfTheRangesAreNotCertain) {
    EXPECT_FALSE(StoresAlike(0.0, 4));
    EXPECT_FALSE(StoresAlike(DBL_MIN, 4));  // relative bounds fail among subnormal doubles
    EXPECT_FALSE(StoresAlike(FLT_MAX, 4));  // the float may not be finite
    EXPECT_FALSE(StoresAlike(INFINITY, 4));
    EXPECT_FALSE(StoresAlike(NAN, 4));
    EXPECT_TRUE(StoresAlike(FLT_MAX / 4, 4));
    EXPECT_TRUE(StoresAlike(1e-300, 4));  // a float 0 is certain too
}

}  // namespace
}  // namespace pna
