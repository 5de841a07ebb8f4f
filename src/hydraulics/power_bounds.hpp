#pragma once
// Bounds of q^0.85 from the register kernel of power_bounds_avx2.hpp, for the
// check that proves them (bench/power_bound_check) and the tests.

namespace pna::power_bounds {

// The kernel's value is within this fraction of std::pow's for every positive
// float (the check's largest seen: about 1/20 of it); the bounds are the value
// times 1 -/+ this.
inline constexpr double kRelativeError = 0x1p-41;

inline constexpr int kLanes = 4;

// The bounds of four positive finite floats' powers, on a machine with AVX2 and FMA.
void DerivativePowerBoundsAvx2(const float (&q)[kLanes], double (&low)[kLanes],
                               double (&high)[kLanes]);

}  // namespace pna::power_bounds
