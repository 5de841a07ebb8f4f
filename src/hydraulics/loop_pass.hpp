#pragma once
// The passes of the Hardy Cross iteration on per-run tables: every stored
// value bit for bit that of CorrectLoop, loop by loop, at a fraction of its
// cost. A loop the tables cannot prove safe is corrected by CorrectLoop itself.

#include <array>
#include <cstdint>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/loop_correction.hpp"
#include "hydraulics/pass_schedule.hpp"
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
// which the tables' arithmetic cannot fail (the caller takes CorrectLoop). It
// never throws.
using LoopKernel = bool (*)(const TabledLoop& loop, PipeValues& flow, double& dq);

// Up to four loops that share no pipe, one a lane, corrected at once: entry i
// of lane j at i * Lanes + j, shorter loops filled up as above. Lanes from
// `used` on hold filling entries only.
struct LaneGroup {
    const int32_t* pipe;
    const double* head;
    const double* slope;
    const double* sign;
    int entries;  // the longest loop's
    int used;
};

// With AVX2 and FMA, for machines that have them.
bool CorrectAvx2(const TabledLoop& loop, PipeValues& flow, double& dq);
// Each lane's loop as CorrectAvx2 corrects it, its correction in dq; returns
// false, having changed nothing, where CorrectAvx2 would take std::pow or
// return false in any lane (the caller corrects the loops one by one).
bool CorrectLanesAvx2(const LaneGroup& group, PipeValues& flow, double (&dq)[Lanes]);
bool MachineHasAvx2();
// The AVX2 pass's q^0.85 kernel on four positive finite flows; returns
// the lanes (bits 0 to 3) it cannot decide, where std::pow gives power or
// alternative (bench/derivative_power_check).
int KernelPowersAvx2(const float (&q)[Lanes], double (&power)[Lanes], double (&alternative)[Lanes]);

}  // namespace loop_pass

// Told of each finished pass in order: its number and its last loop's
// correction; answers whether the passes end there.
class PassEnds {
  public:
    virtual bool Ended(int pass, double dq) = 0;

  protected:
    ~PassEnds() = default;
};

// How far the passes in flight went: the passes finished, and whether the
// last of them ended the passes (else a loop left the tables' range, and the
// passes go on one at a time from the next).
struct FlightEnd {
    int passes = 0;
    bool ended = false;
};

class LoopPasses {
  public:
    // The tables of one run, built from its loops, their schedule and its K; all
    // three must outlive this. The schedule follows from the loops alone, so runs
    // of the same loops may share one.
    LoopPasses(const SolverLoops& loops, const PassSchedule& schedule, const PipeValues& resistance,
               PassKernel kernel = PassKernel::Tabled);
    // Corrects every loop once, in order; returns the last loop's correction.
    // flow[0], never a pipe's, is set to 0. With detail, the pass is told to
    // it as pass `pass`, up to a failing loop too.
    double Run(PipeValues& flow, AnalysisObserver* detail = nullptr, int pass = 0) const;
    // Whether RunInFlight gains: every loop tabled, and passes that overlap.
    bool flies() const { return flies_; }
    // Passes from the first with several in flight (PassSchedule), until ends
    // answers or a loop leaves the tables' range; flow then holds the last
    // finished pass's flows. With detail, each finished pass is told to it
    // before ends hears it; the passes dropped are never told. Throws only
    // what ends and detail throw.
    FlightEnd RunInFlight(PipeValues& flow, PassEnds& ends,
                          AnalysisObserver* detail = nullptr) const;

  private:
    static constexpr int Capacity = MaxLoops * loop_pass::PaddedLoop;
    // Pass `pass` started from start, its first `corrected` loops done.
    PassDetail DetailOf(int pass, const PipeValues& start, int corrected) const {
        return {pass, &loops_, &resistance_, &start, corrected};
    }
    const SolverLoops& loops_;
    const PipeValues& resistance_;
    loop_pass::LoopKernel kernel_ = nullptr;  // null: CorrectLoop for every loop
    const PassSchedule& schedule_;
    bool flies_ = false;
    // The slots in which every level runs hold the same loops for the same
    // slot mod lag: those loops four at a time, by slot mod lag (groupStart_).
    static constexpr int LaneCapacity = 1024;
    static constexpr int MaxGroups = 2 * MaxLoops;
    void PlaceLanes();
    bool laned_ = false;
    std::array<int, MaxLoops + 1> groupStart_;
    std::array<loop_pass::LaneGroup, MaxGroups> groups_;
    std::array<std::array<int16_t, loop_pass::Lanes>, MaxGroups> groupLoops_;
    std::array<int32_t, LaneCapacity> lanePipe_;
    std::array<double, LaneCapacity> laneHead_;
    std::array<double, LaneCapacity> laneSlope_;
    std::array<double, LaneCapacity> laneSign_;
    std::array<loop_pass::TabledLoop, MaxLoops + 1> tabled_;
    // A loop whose entries all name one pipe (a pipe there and back) changes
    // that pipe's flow alone, by its flow and K alone: its last correction,
    // kept by the flow it started from, is the correction again whenever the
    // pass brings that flow back, as every pass does once the flow settles.
    struct OnePipeLoop {
        int16_t pipe = 0;  // 0: the loop names more than one pipe
        bool kept = false;
        uint32_t from = 0;  // the bits of the flow the kept correction started from
        float to = 0;
        double dq = 0;
    };
    double CorrectOnePipeLoop(int k, PipeValues& flow) const;
    mutable std::array<OnePipeLoop, MaxLoops + 1> onePipe_;
    // Only the places a run fills are read: no zero fill.
    std::array<int32_t, Capacity> pipe_;
    std::array<double, Capacity> head_;
    std::array<double, Capacity> slope_;
    std::array<double, Capacity> sign_;
};

}  // namespace pna
