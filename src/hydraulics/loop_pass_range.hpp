#pragma once
// The whole-loop range proof of the tabled passes: bounds, taken before a
// loop is summed and before it is updated, under which none of CorrectLoop's
// checked steps can fail, so that the tables may skip them.

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace pna::loop_pass {

// Each head term is K q^1.85 and each derivative term 1.85 K q^0.85, both at
// most |K| max(1, q)^2 (a rounded power of q never passes q for q >= 1, nor 1
// below). A partial sum of up to 50 terms, each rounded twice, stays within
// 1.00001 times the sum of the bounds; with 1.85 for the derivative, a bound
// sum up to FLT_MAX / 4 leaves every stored partial sum finite.
inline constexpr double SumBoundLimit = FLT_MAX / 4.0;

// A flow below the normal floats is left to CorrectLoop.
inline constexpr double SmallestTabledFlow = FLT_MIN;

// A pipe without flow takes the power of 2, which is never used: the kernel
// decides it alone (1 would send its exact power to std::pow).
inline float UsableFlow(float flow) {
    return flow != 0 ? std::fabs(flow) : 2.0f;
}

// The bound of one loop's terms, built entry by entry.
class LoopRange {
  public:
    void Add(float flow, double k) {
        const double q = std::fabs(flow);
        const double m = std::max(1.0, q);
        bound_ += std::fabs(k) * (m * m);
        largest_ = std::max(largest_, q);
        if (q != 0 && q < SmallestTabledFlow) subnormal_ = true;
    }
    bool SumsCannotFail() const { return !subnormal_ && bound_ <= SumBoundLimit; }
    // Every update q -/+ dq of a loop that names each pipe once is at most
    // |q| + |dq| in size.
    bool UpdatesCannotFail(double dq) const { return largest_ + std::fabs(dq) <= FLT_MAX; }

  private:
    double bound_ = 0;
    double largest_ = 0;
    bool subnormal_ = false;
};

}  // namespace pna::loop_pass
