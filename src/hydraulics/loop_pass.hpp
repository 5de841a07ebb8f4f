#pragma once
// The passes of the Hardy Cross iteration on per-run tables: every stored
// value bit for bit that of CorrectLoop, loop by loop, at a fraction of its
// cost. A loop the tables cannot prove safe is corrected by CorrectLoop itself.

#include <array>
#include <cstdint>

#include "hydraulics/loop_correction.hpp"
#include "model/network.hpp"

namespace pna {

// Which arithmetic the passes use: the tables with AVX2 where the machine has
// it (CorrectLoop elsewhere), or CorrectLoop entry by entry everywhere, the
// reference of the tables.
enum class PassKernel { Tabled, Exact };

namespace loop_pass {

// Entries are taken four at a time; a loop's last group is filled up with
// entries of slot 0 (never a pipe, flow 0) that add nothing (K 0) and correct
// nothing (sign 0).
inline constexpr int Lanes = 4;
inline constexpr int PaddedLoop = (MaxPipesPerLoop + Lanes - 1) / Lanes * Lanes;

// One loop's entries in the tables. head: K, negated for an entry against the
// loop, so that it times the signed flow carries the sign of the head term;
// slope: 1.85 K (exact in double); sign: -1 against the loop (the correction is
// added), else +1; pipe: the entry's pipe.
struct TabledLoop {
    const int32_t* pipe;
    const double* head;
    const double* slope;
    const double* sign;
    int count;   // real entries
    int padded;  // count rounded up to whole groups
    // false: too short to gain, or names a pipe twice (its updates are not independent)
    bool tabled;
};

// Corrects one loop from the tables and stores its correction in dq; returns
// false, having changed nothing, when the loop's values leave the range in
// which the tables' arithmetic cannot fail (the caller takes CorrectLoop).
using LoopKernel = bool (*)(const TabledLoop& loop, PipeValues& flow, double& dq);

// With AVX2 and FMA, for machines that have them.
bool CorrectAvx2(const TabledLoop& loop, PipeValues& flow, double& dq);
bool MachineHasAvx2();
// The AVX2 pass's q^0.85 kernel on four positive finite flows; returns
// the lanes (bits 0 to 3) it cannot decide, where std::pow gives power or
// alternative (bench/derivative_power_check).
int KernelPowersAvx2(const float (&q)[Lanes], double (&power)[Lanes], double (&alternative)[Lanes]);

}  // namespace loop_pass

class LoopPasses {
  public:
    // The tables of one run, built from its loops and its K; both must outlive this.
    LoopPasses(const SolverLoops& loops, const PipeValues& resistance,
               PassKernel kernel = PassKernel::Tabled);
    // Corrects every loop once, in order; returns the last loop's correction.
    // flow[0], never a pipe's, is set to 0.
    double Run(PipeValues& flow) const;

  private:
    static constexpr int Capacity = MaxLoops * loop_pass::PaddedLoop;
    const SolverLoops& loops_;
    const PipeValues& resistance_;
    loop_pass::LoopKernel kernel_ = nullptr;  // null: CorrectLoop for every loop
    std::array<loop_pass::TabledLoop, MaxLoops + 1> tabled_;
    // Only the places a run fills are read: no zero fill.
    std::array<int32_t, Capacity> pipe_;
    std::array<double, Capacity> head_;
    std::array<double, Capacity> slope_;
    std::array<double, Capacity> sign_;
};

}  // namespace pna
