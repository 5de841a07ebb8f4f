#include "hydraulics/loop_pass.hpp"

#include <algorithm>
#include <bitset>
#include <vector>

namespace pna {

namespace {

// Loops of three and four entries (the textbook networks, plain grids) gain
// too: one group costs less than CorrectLoop's pairs of powers. Shorter loops
// are rare and left to CorrectLoop.
constexpr std::size_t kSmallestTabledLoop = 3;

// Keeps each entry's pipe, K, flow and terms as CorrectLoop sums them.
class EntryDetails {
  public:
    EntryDetails(std::span<const LoopPipe> loop, const PipeValues& resistance,
                 const PipeValues& flow) {
        for (const LoopPipe& entry : loop) {
            const int16_t pipe = entry.against ? static_cast<int16_t>(-entry.pipe) : entry.pipe;
            entries_[count_++] = {pipe, resistance[entry.pipe], flow[entry.pipe], 0, 0};
        }
    }
    void Sums(float head, float derivative) {
        head_ = head;
        derivative_ = derivative;
    }
    void Terms(std::size_t i, double head, double headPerFlow) {
        entries_[i].head = head;
        entries_[i].headPerFlow = headPerFlow;
    }
    LoopDetail Detail(int pass, int loop, double dq) const {
        return {pass, loop, {entries_.data(), count_}, head_, derivative_, dq};
    }

  private:
    std::array<LoopEntryDetail, MaxPipesPerLoop> entries_;
    std::size_t count_ = 0;
    float head_ = 0;
    float derivative_ = 0;
};

}  // namespace

LoopPasses::LoopPasses(const SolverLoops& loops, const PipeValues& resistance, PassKernel kernel)
    : loops_(loops), resistance_(resistance), schedule_(loops) {
    // Without AVX2 the tables gain nothing over CorrectLoop.
    if (kernel == PassKernel::Exact || !loop_pass::MachineHasAvx2()) return;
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
    placed_ = placed;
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
                               used,
                               {}};
            groupLoops_[groups].fill(0);
            for (int j = 0; j < used; ++j) {
                groupLoops_[groups][j] = loops[first + j];
                groups_[groups].counts[j] = tabled_[loops[first + j]].count;
            }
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

double LoopPasses::Run(PipeValues& flow, AnalysisObserver* detail, int pass) const {
    flow[0] = 0;  // the filling entries' flow
    double dq = 0;
    for (int k = 1; k <= loops_.count(); ++k) {
        const loop_pass::TabledLoop& loop = tabled_[k];
        if (detail != nullptr)
            dq = CorrectTold(k, flow, pass, *detail);
        else if (kernel_ == nullptr || !loop.tabled || !kernel_(loop, flow, dq, nullptr))
            dq = CorrectLoop(loops_.Of(k), resistance_, flow);
    }
    return dq;
}

double LoopPasses::CorrectTold(int k, PipeValues& flow, int pass, AnalysisObserver& detail) const {
    const loop_pass::TabledLoop& loop = tabled_[k];
    std::array<LoopEntryDetail, MaxPipesPerLoop> entries;
    loop_pass::LoopTerms terms{entries.data()};
    double dq = 0;
    if (kernel_ != nullptr && loop.tabled && kernel_(loop, flow, dq, &terms)) {
        detail.LoopCorrected({pass,
                              k,
                              {entries.data(), static_cast<std::size_t>(loop.count)},
                              terms.headSum,
                              terms.derivativeSum,
                              dq});
        return dq;
    }
    EntryDetails details(loops_.Of(k), resistance_, flow);
    dq = CorrectLoop(loops_.Of(k), resistance_, flow, details);
    detail.LoopCorrected(details.Detail(pass, k, dq));
    return dq;
}

FlightEnd LoopPasses::RunInFlight(PipeValues& flow, PassEnds& ends,
                                  AnalysisObserver* detail) const {
    const PassSchedule& schedule = schedule_;
    const int loopCount = loops_.count();
    std::array<PipeValues, PassSchedule::MaxRows> ring;  // row p mod rows: pass p's flows
    std::array<double, PassSchedule::MaxRows> lastCorrection;
    // With detail, each row's loops' terms as well, loop k's entries at its
    // place in the tables: one buffer for the run.
    std::vector<LoopEntryDetail> entryRows;
    std::vector<loop_pass::LoopTerms> termRows;
    if (detail != nullptr) {
        entryRows.resize(static_cast<std::size_t>(schedule.rows) * placed_);
        termRows.resize(static_cast<std::size_t>(schedule.rows) * (loopCount + 1));
        for (int row = 0; row < schedule.rows; ++row) {
            for (int k = 1; k <= loopCount; ++k)
                termRows[row * (loopCount + 1) + k].entries =
                    entryRows.data() + row * placed_ + (tabled_[k].pipe - pipe_.data());
        }
    }
    const auto termsOf = [&](int k, int pass) {
        return detail != nullptr ? &termRows[(pass % schedule.rows) * (loopCount + 1) + k]
                                 : nullptr;
    };
    const auto tell = [&](int pass) {
        for (int k = 1; k <= loopCount; ++k) {
            const loop_pass::LoopTerms& terms = *termsOf(k, pass);
            detail->LoopCorrected({pass,
                                   k,
                                   {terms.entries, static_cast<std::size_t>(tabled_[k].count)},
                                   terms.headSum,
                                   terms.derivativeSum,
                                   terms.correction});
        }
    };
    flow[0] = 0;  // the filling entries' flow
    ring[0] = flow;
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
        if (k == loopCount) lastCorrection[pass % schedule.rows] = dq;
    };
    int finished = 0;
    for (int slot = 0;; ++slot) {
        if (laned_ && slot >= schedule.lastLevel) {
            // Every level of this slot mod lag, level l of pass slot / lag + 1 - l / lag.
            const int residue = slot % schedule.lag;
            const int newest = slot / schedule.lag + 1;
            for (int g = groupStart_[residue]; g < groupStart_[residue + 1]; ++g) {
                const loop_pass::LaneGroup& group = groups_[g];
                const auto passOf = [&](int j) {
                    return newest - schedule.level[groupLoops_[g][j]] / schedule.lag;
                };
                loop_pass::LoopTerms laneTerms[loop_pass::Lanes];
                for (int j = 0; detail != nullptr && j < group.used; ++j)
                    laneTerms[j] = *termsOf(groupLoops_[g][j], passOf(j));
                double dq[loop_pass::Lanes];
                const bool together = loop_pass::CorrectLanesAvx2(
                    group, flow, dq, detail != nullptr ? laneTerms : nullptr);
                for (int j = 0; j < group.used; ++j) {
                    const int k = groupLoops_[g][j];
                    loop_pass::LoopTerms* terms = termsOf(k, passOf(j));
                    if (!together && !kernel_(tabled_[k], flow, dq[j], terms))
                        return backTo(finished, false);
                    if (together && terms != nullptr) *terms = laneTerms[j];
                    record(k, passOf(j), dq[j]);
                }
            }
        } else {
            const int newest = slot / schedule.lag + 1;
            for (int pass = finished + 1; pass <= newest; ++pass) {
                const int level = slot - schedule.lag * (pass - 1);
                for (int i = schedule.levelBegin(level); i < schedule.levelEnd(level); ++i) {
                    const int k = schedule.byLevel[i];
                    double dq;
                    if (!kernel_(tabled_[k], flow, dq, termsOf(k, pass)))
                        return backTo(finished, false);
                    record(k, pass, dq);
                }
            }
        }
        if (slot == schedule.lag * finished + schedule.lastLevel) {
            ++finished;
            if (detail != nullptr) tell(finished);
            if (ends.Ended(finished, lastCorrection[finished % schedule.rows]))
                return backTo(finished, true);
        }
    }
}

}  // namespace pna
