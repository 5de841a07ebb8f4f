#include "hydraulics/loop_pass.hpp"

#include <algorithm>
#include <bit>
#include <bitset>

namespace pna {

namespace {

// Loops of three and four entries (the textbook networks, plain grids) gain
// too: one group costs less than CorrectLoop's pairs of powers. Shorter loops
// are rare and left to CorrectLoop.
constexpr std::size_t kSmallestTabledLoop = 3;

}  // namespace

LoopPasses::LoopPasses(const SolverLoops& loops, const PassSchedule& schedule,
                       const PipeValues& resistance, PassKernel kernel)
    : loops_(loops), resistance_(resistance), schedule_(schedule) {
    if (kernel == PassKernel::Exact) return;
    for (int k = 1; k <= loops.count(); ++k) {
        const std::span<const LoopPipe> entries = loops.Of(k);
        const bool onePipe =
            !entries.empty() && std::all_of(entries.begin(), entries.end(), [&](LoopPipe entry) {
                return entry.pipe == entries.front().pipe;
            });
        onePipe_[k] = {onePipe ? entries.front().pipe : int16_t{0}};
    }
    // Without AVX2 the tables gain nothing over CorrectLoop.
    if (!loop_pass::MachineHasAvx2()) return;
    kernel_ = loop_pass::CorrectAvx2;
    int placed = 0;
    for (int k = 1; k <= loops.count(); ++k) {
        const std::span<const LoopPipe> entries = loops.Of(k);
        loop_pass::TabledLoop& loop = tabled_[k];
        loop = {pipe_.data() + placed,
                head_.data() + placed,
                slope_.data() + placed,
                sign_.data() + placed,
                static_cast<int>(entries.size()),
                0,
                entries.size() >= kSmallestTabledLoop};
        if (!loop.tabled) continue;
        std::bitset<MaxPipes + 1> named;
        for (const LoopPipe& entry : entries) {
            if (named[entry.pipe]) loop.tabled = false;
            named[entry.pipe] = true;
            const double resistanceK = resistance[entry.pipe];
            pipe_[placed] = entry.pipe;
            head_[placed] = entry.against ? -resistanceK : resistanceK;
            slope_[placed] = double{FlowExponent} * resistanceK;
            sign_[placed] = entry.against ? -1.0 : 1.0;
            ++placed;
        }
        // The filling entries name slot 0, which is never a pipe: they read
        // its flow of 0 and write it back unchanged.
        const int32_t filler = 0;
        while ((placed - (loop.pipe - pipe_.data())) % loop_pass::Lanes != 0) {
            pipe_[placed] = filler;
            head_[placed] = 0;
            slope_[placed] = 0;
            sign_[placed] = 0;
            ++placed;
        }
        loop.padded = static_cast<int>(placed - (loop.pipe - pipe_.data()));
    }
    flies_ = schedule_.overlaps() &&
             std::all_of(tabled_.begin() + 1, tabled_.begin() + loops.count() + 1,
                         [](const loop_pass::TabledLoop& loop) { return loop.tabled; });
    if (flies_) PlaceLanes();
}

void LoopPasses::PlaceLanes() {
    using loop_pass::Lanes;
    const PassSchedule& schedule = schedule_;
    int placed = 0;
    int groups = 0;
    for (int residue = 0; residue < schedule.lag; ++residue) {
        groupStart_[residue] = groups;
        std::array<int16_t, MaxLoops> loops;
        int count = 0;
        for (int l = residue; l <= schedule.lastLevel; l += schedule.lag) {
            for (int i = schedule.levelBegin(l); i < schedule.levelEnd(l); ++i)
                loops[count++] = schedule.byLevel[i];
        }
        for (int first = 0; first < count; first += Lanes) {
            const int used = std::min(Lanes, count - first);
            int entries = 0;
            for (int j = 0; j < used; ++j)
                entries = std::max(entries, tabled_[loops[first + j]].count);
            if (placed + entries * Lanes > LaneCapacity) return;  // the loops one by one
            groups_[groups] = {lanePipe_.data() + placed,
                               laneHead_.data() + placed,
                               laneSlope_.data() + placed,
                               laneSign_.data() + placed,
                               entries,
                               used};
            groupLoops_[groups].fill(0);
            for (int j = 0; j < used; ++j)
                groupLoops_[groups][j] = loops[first + j];
            for (int i = 0; i < entries; ++i) {
                for (int j = 0; j < Lanes; ++j, ++placed) {
                    const bool real = j < used && i < tabled_[loops[first + j]].count;
                    const loop_pass::TabledLoop& loop =
                        tabled_[loops[first + std::min(j, used - 1)]];
                    // The filling entries as in the tabled loops: slot 0, adding and correcting
                    // nothing.
                    lanePipe_[placed] = real ? loop.pipe[i] : 0;
                    laneHead_[placed] = real ? loop.head[i] : 0;
                    laneSlope_[placed] = real ? loop.slope[i] : 0;
                    laneSign_[placed] = real ? loop.sign[i] : 0;
                }
            }
            ++groups;
        }
    }
    groupStart_[schedule.lag] = groups;
    laned_ = true;
}

double LoopPasses::CorrectOnePipeLoop(int k, PipeValues& flow) const {
    OnePipeLoop& loop = onePipe_[k];
    float& q = flow[loop.pipe];
    const auto from = std::bit_cast<uint32_t>(q);
    if (loop.kept && loop.from == from) {
        q = loop.to;
        return loop.dq;
    }
    // A failure throws before the flow changes, and keeps nothing.
    const double dq = CorrectLoop(loops_.Of(k), resistance_, flow);
    loop = {loop.pipe, true, from, q, dq};
    return dq;
}

double LoopPasses::Run(PipeValues& flow, AnalysisObserver* detail, int pass) const {
    flow[0] = 0;  // the filling entries' flow
    const auto correct = [&](int k) {
        double dq;
        const loop_pass::TabledLoop& loop = tabled_[k];
        if (onePipe_[k].pipe != 0)
            dq = CorrectOnePipeLoop(k, flow);
        else if (kernel_ == nullptr || !loop.tabled || !kernel_(loop, flow, dq))
            dq = CorrectLoop(loops_.Of(k), resistance_, flow);
        return dq;
    };
    double dq = 0;
    if (detail == nullptr) {
        for (int k = 1; k <= loops_.count(); ++k)
            dq = correct(k);
        return dq;
    }
    const PipeValues start = flow;
    int k = 1;
    try {
        for (; k <= loops_.count(); ++k)
            dq = correct(k);
    } catch (...) {
        // The loops before the failing one end the table.
        if (k > 1) detail->LoopsCorrected(DetailOf(pass, start, k - 1));
        throw;
    }
    detail->LoopsCorrected(DetailOf(pass, start, loops_.count()));
    return dq;
}

FlightEnd LoopPasses::RunInFlight(PipeValues& flow, PassEnds& ends,
                                  AnalysisObserver* detail) const {
    const PassSchedule& schedule = schedule_;
    std::array<PipeValues, PassSchedule::MaxRows> ring;  // row p mod rows: pass p's flows
    std::array<double, PassSchedule::MaxRows> lastCorrection;
    flow[0] = 0;  // the filling entries' flow
    ring[0] = flow;
    // Told, a row is a whole flow set: the pipes of no loop keep their flows.
    for (int row = 1; detail != nullptr && row < schedule.rows; ++row)
        ring[row] = flow;
    const auto backTo = [&](int pass, bool ended) {
        const PipeValues& row = ring[pass % schedule.rows];
        for (int i = 0; i < schedule.pipeCount; ++i)
            flow[schedule.pipes[i]] = row[schedule.pipes[i]];
        return FlightEnd{pass, ended};
    };
    // Loop k of a pass done: its flows into the pass's row.
    const auto record = [&](int k, int pass, double dq) {
        PipeValues& row = ring[pass % schedule.rows];
        const loop_pass::TabledLoop& loop = tabled_[k];
        for (int e = 0; e < loop.count; ++e)
            row[loop.pipe[e]] = flow[loop.pipe[e]];
        if (k == loops_.count()) lastCorrection[pass % schedule.rows] = dq;
    };
    int finished = 0;
    for (int slot = 0;; ++slot) {
        if (laned_ && slot >= schedule.lastLevel) {
            // Every level of this slot mod lag, level l of pass slot / lag + 1 - l / lag.
            const int residue = slot % schedule.lag;
            const int newest = slot / schedule.lag + 1;
            for (int g = groupStart_[residue]; g < groupStart_[residue + 1]; ++g) {
                const loop_pass::LaneGroup& group = groups_[g];
                double dq[loop_pass::Lanes];
                const bool together = loop_pass::CorrectLanesAvx2(group, flow, dq);
                for (int j = 0; j < group.used; ++j) {
                    const int k = groupLoops_[g][j];
                    if (!together && !kernel_(tabled_[k], flow, dq[j]))
                        return backTo(finished, false);
                    record(k, newest - schedule.level[k] / schedule.lag, dq[j]);
                }
            }
        } else {
            const int newest = slot / schedule.lag + 1;
            for (int pass = finished + 1; pass <= newest; ++pass) {
                const int level = slot - schedule.lag * (pass - 1);
                for (int i = schedule.levelBegin(level); i < schedule.levelEnd(level); ++i) {
                    const int k = schedule.byLevel[i];
                    double dq;
                    if (!kernel_(tabled_[k], flow, dq)) return backTo(finished, false);
                    record(k, pass, dq);
                }
            }
        }
        if (slot == schedule.lag * finished + schedule.lastLevel) {
            ++finished;
            // The passes in flight reach finished + last level / lag, short of
            // finished - 1 + rows: the row before still holds the flows the
            // finished pass started from.
            if (detail != nullptr) {
                detail->LoopsCorrected(
                    DetailOf(finished, ring[(finished - 1) % schedule.rows], loops_.count()));
            }
            if (ends.Ended(finished, lastCorrection[finished % schedule.rows]))
                return backTo(finished, true);
        }
    }
}

}  // namespace pna
