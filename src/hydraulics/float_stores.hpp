#pragma once
// Whether a double known only to within a few units in its last place still
// fixes the float it stores: a cheaper form of an expression may then stand
// in for the prescribed one wherever the two provably store the same float.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace pna {

// True when every double within `ulps` steps of value rounds to the float
// value rounds to, and that float is finite. Values below the normal doubles
// (times a margin) are never certain: relative error bounds fail there.
inline bool StoresAlike(double value, uint64_t ulps) {
    constexpr double Smallest = DBL_MIN * 1024;
    const double size = std::fabs(value);
    if (!(size >= Smallest && size <= FLT_MAX / 2)) return false;
    const uint64_t bits = std::bit_cast<uint64_t>(size);
    return static_cast<float>(std::bit_cast<double>(bits - ulps)) ==
           static_cast<float>(std::bit_cast<double>(bits + ulps));
}

}  // namespace pna
