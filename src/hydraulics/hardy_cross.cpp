#include "hydraulics/hardy_cross.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "hydraulics/consistency_check.hpp"
#include "hydraulics/derivative_power.hpp"
#include "hydraulics/flow_continuity.hpp"
#include "hydraulics/hazen_williams.hpp"
#include "hydraulics/loop_correction.hpp"
#include "hydraulics/loop_pass.hpp"
#include "hydraulics/node_heads.hpp"
#include "hydraulics/pass_schedule.hpp"
#include "hydraulics/pipe_lengths.hpp"
#include "hydraulics/working_units.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

constexpr double kFirstCorrection = 10000;
constexpr int kPassesPerDoubling = 50;

// The one precondition that a pipe's diameter or C decides, once the answerer
// has heard it; nothing when it is met.
std::optional<SolveEnd> FirstPipeStop(const Network& net, FindingAnswerer& answerer) {
    const Pipe& first = net.pipes[1];
    const bool missing = first.hwC == 0 || first.diameter == 0;
    if (!missing) return std::nullopt;
    answerer.Respond(PipeInformationMissing{});
    return SolveEnd::Precondition;
}

// The preconditions that no diameter or C decides.
std::optional<Finding> UnmetCountsOrFlows(const Network& net) {
    if (net.loopCount == 0 || net.pipeCount == 0 || net.nodeCount == 0)
        return InitialInformationMissing{};
    float sum = 0;
    for (int p = 1; p <= net.pipeCount; ++p)
        sum = ToSingle(double{sum} + net.pipes[p].assumedFlow);
    if (sum == 0) return AssumedFlowsMissing{};
    return std::nullopt;
}

// Why the run cannot start its passes, once the answerer has heard it; nothing
// when it can. Pipe 1's diameter and C are not looked at: the caller has.
std::optional<SolveEnd> StopBeforePassesButFirstPipe(Network& net, AnalysisObserver& observer,
                                                     FindingAnswerer& answerer) {
    if (const std::optional<Finding> unmet = UnmetCountsOrFlows(net)) {
        answerer.Respond(*unmet);
        return SolveEnd::Precondition;
    }
    if (CheckInputConsistency(net, observer, answerer) == CheckResult::Stopped)
        return SolveEnd::Check;
    if (LengthsFromCoordinates(net, answerer) == LengthsResult::Missing) return SolveEnd::Lengths;
    if (const auto broken = AssumedFlowsBreakContinuity(net)) {
        answerer.Respond(*broken);
        return SolveEnd::Continuity;
    }
    return std::nullopt;
}

// The pipe values of one run in working units, by pipe number. Only pipes
// 1..pipeCount are read: the check has made every loop entry name one of them,
// so no table needs clearing.
struct WorkingPipes {
    PipeValues length;
    PipeValues resistance;
    std::array<double, MaxPipes + 1> lossDenominator;
    PipeValues flow;
    PipeValues headLoss;
};

}  // namespace

// What a run builds before its passes. A run of its own builds it all; repeated
// runs keep it, and take again only the K of a pipe whose values changed.
struct RunTables {
    WorkingPipes pipes;
    RelationPowers powers;
    std::optional<SolverLoops> loops;
    std::optional<PassSchedule> schedule;  // of loops, built with them
    std::optional<NeighbourTable> neighbours;
    std::optional<LastLoopEntry> last;
    // The bits of the working length and diameter and of the C that each
    // pipe's K was taken from; empty when nothing is kept.
    struct Inputs {
        uint32_t length;
        uint32_t diameter;
        uint32_t hwC;
        bool operator==(const Inputs&) const = default;
    };
    std::vector<std::optional<Inputs>> takenFrom;
    // Whether pipes.flow holds the balanced flows of the last run, which ended
    // its passes; a run that failed on the way leaves them part-corrected,
    // and one that stopped before its passes balanced nothing.
    bool balanced = false;
    std::optional<PipeValues> kept;
};

namespace {

// Every run from the assumed flows, K and the head loss's denominator once per
// pipe (which cannot fail once K is taken). A K kept from the same values is
// the one the relation gives again: the powers are pure functions of their bases.
void PreparePipes(const Network& net, const UnitFactors& to, FlowStart start, RunTables& tables) {
    WorkingPipes& pipes = tables.pipes;
    const bool keeps = !tables.takenFrom.empty();
    const bool fromAssumed = start == FlowStart::Assumed;
    if (start == FlowStart::Kept) pipes.flow = *tables.kept;
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        const float diameter = Scaled(pipe.diameter, to.diameter);
        pipes.length[p] = Scaled(pipe.length, to.length);
        if (fromAssumed) pipes.flow[p] = Scaled(pipe.assumedFlow, to.flow);
        const RunTables::Inputs from = {std::bit_cast<uint32_t>(pipes.length[p]),
                                        std::bit_cast<uint32_t>(diameter),
                                        std::bit_cast<uint32_t>(pipe.hwC)};
        if (keeps && tables.takenFrom[p] == from) continue;
        pipes.resistance[p] = PipeResistance(pipes.length[p], diameter, pipe.hwC,
                                             net.units.HeadCoefficient, tables.powers);
        pipes.lossDenominator[p] = HeadLossDenominator(diameter, pipe.hwC, tables.powers);
        if (keeps) tables.takenFrom[p] = from;
    }
}

void PrepareNodes(const Network& net, const UnitFactors& to, WorkingNodes& nodes) {
    for (int n = 1; n <= net.nodeCount; ++n) {
        const Node& node = net.nodes[n];
        nodes.elevation[n] = Scaled(node.elevation, to.length);
        nodes.pressureIncrease[n] = Scaled(node.pressureIncrease, to.length);
    }
    nodes.pressureHead[1] = Scaled(net.nodes[1].pressureHead, to.length);
}

// Each pass's report, in order, and the tolerance doubled after passes 49, 99, ...
class PassCounter final : public PassEnds {
  public:
    PassCounter(float& tolerance, AnalysisObserver& observer)
        : tolerance_(tolerance), observer_(observer) {}
    bool Ended(int pass, double dq) override {
        last = {pass, tolerance_, std::fabs(dq)};
        observer_.PassDone(last);
        if ((pass + 1) % kPassesPerDoubling == 0) tolerance_ = ToSingle(2.0 * tolerance_);
        return !(std::fabs(dq) > tolerance_);
    }
    PassReport last;

  private:
    float& tolerance_;
    AnalysisObserver& observer_;
};

// Passes over every loop until the last loop's correction is within the
// tolerance; returns the last pass. Passes in flight where they gain, one at a
// time after a loop that leaves their range; an observer that wants every
// loop's detail hears each finished pass's loops in order.
PassReport RunPasses(Network& net, const LoopPasses& corrections, PipeValues& flow,
                     AnalysisObserver& observer) {
    PassCounter counter(net.units.SolverTolerance, observer);
    if (!(kFirstCorrection > net.units.SolverTolerance)) return counter.last;
    AnalysisObserver* const detail = observer.WantsLoopDetail() ? &observer : nullptr;
    int pass = 1;
    if (corrections.flies()) {
        const FlightEnd flight = corrections.RunInFlight(flow, counter, detail);
        if (flight.ended) return counter.last;
        pass = flight.passes + 1;
    }
    while (!counter.Ended(pass, corrections.Run(flow, detail, pass)))
        ++pass;
    return counter.last;
}

// Every pipe's head loss, the powers of the flows taken two at a time.
void SetHeadLosses(int pipeCount, WorkingPipes& pipes) {
    // A flow of 0 takes the power of 2, which is not used.
    const auto magnitude = [&](int p) {
        const float q = std::fabs(pipes.flow[p]);
        return q != 0 ? q : 2.0f;
    };
    for (int p = 1; p <= pipeCount; p += 2) {
        const int next = std::min(p + 1, pipeCount);
        double power[2];
        DerivativePowers(magnitude(p), magnitude(next), power);
        for (const int i : {0, 1}) {
            if (i == 1 && next == p) break;
            pipes.headLoss[p + i] = HeadLossFromParts(pipes.flow[p + i], pipes.length[p + i],
                                                      pipes.lossDenominator[p + i], power[i]);
        }
    }
}

// The results in the network's units; node 1 keeps its given head. The factors
// back are at most 1, so nothing here can fail once the first result is stored.
void StoreResults(Network& net, const WorkingPipes& pipes, const WorkingNodes& nodes) {
    const UnitFactors back = FromWorkingUnits(net.units);
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        pipe.calculatedFlow = Scaled(pipes.flow[p], back.flow);
        pipe.headLoss = Scaled(pipes.headLoss[p], back.length);
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        Node& node = net.nodes[n];
        if (n > 1) node.pressureHead = Scaled(nodes.pressureHead[n], back.length);
        node.totalHead = Scaled(nodes.totalHead[n], back.length);
    }
}

PassReport Balance(Network& net, AnalysisObserver& observer, const RunOptions& options,
                   RunTables& tables) {
    const UnitFactors to = ToWorkingUnits(net.units);
    FlowStart start = options.start;
    if (start == FlowStart::Kept && !tables.kept) start = FlowStart::LastBalanced;
    if (start == FlowStart::LastBalanced && !tables.balanced) start = FlowStart::Assumed;
    if (start == FlowStart::Assumed) tables.kept.reset();
    // Until the passes end, the flows are part-made: a failure on the way
    // leaves nothing to start from.
    tables.balanced = false;
    PreparePipes(net, to, start, tables);
    WorkingPipes& pipes = tables.pipes;
    if (!tables.loops) {
        tables.loops.emplace(net);
        tables.schedule.emplace(*tables.loops);
    }
    const SolverLoops& loops = *tables.loops;
    const LoopPasses corrections(loops, *tables.schedule, pipes.resistance, options.kernel);
    observer.FlowsStarted();
    const PassReport last = RunPasses(net, corrections, pipes.flow, observer);
    tables.balanced = true;
    observer.FlowsBalanced(last);
    SetHeadLosses(net.pipeCount, pipes);
    WorkingNodes nodes;
    PrepareNodes(net, to, nodes);
    if (!tables.neighbours) tables.neighbours.emplace(net);  // nodeCount is within the node table
    if (!tables.last) tables.last.emplace(net);
    ComputeNodeHeads(net, {*tables.neighbours, *tables.last}, {pipes.flow, pipes.headLoss}, nodes,
                     observer);
    StoreResults(net, pipes, nodes);
    return last;
}

// A run: pipe 1's diameter and C checked, then the other checks (otherChecks
// gives why they stop the run, or nothing), then the passes.
template <typename OtherChecks>
SolveSummary Solve(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer,
                   const RunOptions& options, RunTables& tables, OtherChecks otherChecks) {
    SolveSummary summary;
    summary.startTolerance = net.units.SolverTolerance;
    std::optional<SolveEnd> stop = FirstPipeStop(net, answerer);
    if (!stop) stop = otherChecks();
    if (stop) {
        tables.balanced = false;
        summary.end = *stop;
        summary.endTolerance = net.units.SolverTolerance;
        return summary;
    }
    const PassReport last = Balance(net, observer, options, tables);
    summary.end = SolveEnd::Converged;
    summary.passes = last.pass;
    summary.lastCorrection = last.correction;
    summary.endTolerance = net.units.SolverTolerance;
    observer.SolveDone(summary);
    return summary;
}

}  // namespace

SolveSummary HardyCross(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer,
                        PassKernel kernel) {
    RunTables tables;
    return Solve(net, observer, answerer, {kernel, FlowStart::Assumed}, tables,
                 [&] { return StopBeforePassesButFirstPipe(net, observer, answerer); });
}

RepeatedRuns::RepeatedRuns(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer)
    : checked_(StopBeforePassesButFirstPipe(net, observer, answerer)),
      tables_(std::make_unique<RunTables>()) {
    tables_->takenFrom.resize(MaxPipes + 1);
}

RepeatedRuns::~RepeatedRuns() = default;

void RepeatedRuns::KeepBalance() {
    if (tables_->balanced) tables_->kept = tables_->pipes.flow;
}

SolveSummary RepeatedRuns::Run(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer,
                               const RunOptions& options) {
    return Solve(net, observer, answerer, options, *tables_, [this] { return checked_; });
}

}  // namespace pna
