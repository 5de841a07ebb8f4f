/*
 * Widens four floats to doubles, has the register kernel bound them together and stores both
 * results; unaligned loads and stores accept plain arrays.
 */
#include "hydraulics/power_bounds_avx2.hpp"

namespace pna::power_bounds {

PNA_AVX2 void DerivativePowerBoundsAvx2(const float (&q)[kLanes], double (&low)[kLanes],
                                        double (&high)[kLanes]) {
    __m256d lower;
    __m256d upper;
    DerivativePowerBounds(_mm256_cvtps_pd(_mm_loadu_ps(q)), lower, upper);
    _mm256_storeu_pd(low, lower);
    _mm256_storeu_pd(high, upper);
}

}  // namespace pna::power_bounds
