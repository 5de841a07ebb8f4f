#include "hydraulics/hardy_cross.hpp"

#include <cmath>
#include <optional>

#include "hydraulics/consistency_check.hpp"
#include "hydraulics/hazen_williams.hpp"
#include "hydraulics/loop_correction.hpp"
#include "hydraulics/node_heads.hpp"
#include "hydraulics/pipe_lengths.hpp"
#include "hydraulics/working_units.hpp"
#include "model/checked_math.hpp"
#include "format/format_by_template.hpp"

namespace pna {
namespace {

constexpr double FirstCorrection = 10000;
constexpr int PassesPerDoubling = 50;

bool PreconditionsHold(const Network& net, HydraulicsUi& ui) {
    const Pipe& first = net.pipes[1];
    if (first.hwC == 0 || first.diameter == 0) {
        ui.Alert(
            "There is no pipe information available to|determine the number of flows of the "
            "system.|Please go to <Input> , <Pipe Information>|and input this data.",
            9, 10, 15, 70);
        return false;
    }
    if (net.loopCount == 0 || net.pipeCount == 0 || net.nodeCount == 0) {
        ui.Alert(
            "There is no initial information available to|determine the number of loops in the "
            "system.|Please go to <Input> , <Initial Information>|and input this data.",
            9, 10, 15, 70);
        return false;
    }
    float sum = 0;
    for (int p = 1; p <= net.pipeCount; ++p)
        sum = ToSingle(double{sum} + net.pipes[p].assumedFlow);
    if (sum == 0) {
        ui.Alert(
            "There are no assumed flows to begin this analysis.|Please use the <Calculate> and "
            "<Assumed Flows>|routine to calculate these assumed flows and|return to this "
            "procedure.",
            9, 10, 15, 70);
        return false;
    }
    return true;
}

// The pipes and nodes of a Metric network before its conversion, put back when
// the run fails in working units.
class MetricSnapshot {
  public:
    explicit MetricSnapshot(const Network& net)
        : pipeCount_(net.pipeCount), nodeCount_(net.nodeCount) {
        for (int p = 1; p <= pipeCount_; ++p)
            pipes_[p] = net.pipes[p];
        for (int n = 1; n <= nodeCount_; ++n)
            nodes_[n] = net.nodes[n];
    }
    void Restore(Network& net) const {
        for (int p = 1; p <= pipeCount_; ++p)
            net.pipes[p] = pipes_[p];
        for (int n = 1; n <= nodeCount_; ++n)
            net.nodes[n] = nodes_[n];
    }

  private:
    int pipeCount_;
    int nodeCount_;
    CheckedTable<Pipe, MaxPipes> pipes_;
    CheckedTable<Node, MaxNodes> nodes_;
};

// Working units, every run from the assumed flows, K once per pipe.
void PreparePipes(Network& net, bool metric, PipeValues& resistance, PipeValues& flow,
                  RelationPowers& powers) {
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        if (metric) PipeToWorkingUnits(pipe);
        pipe.calculatedFlow = pipe.assumedFlow;
        resistance[p] =
            PipeResistance(pipe.length, pipe.diameter, pipe.hwC, net.units.HeadCoefficient, powers);
        flow[p] = pipe.calculatedFlow;
    }
}

struct PassProgress {
    int pass = 0;
    float tolerance = 0;
    double correlation = 0;
};

void WriteProgress(const PassProgress& progress, HydraulicsUi& ui) {
    ui.Locate(13, 5);
    ui.Print(
        FormatByTemplate("ITERATION ### TOLERANCE: #.###^^^^ CORRELATION #.###^^^^",
                         {ToInteger(progress.pass), progress.tolerance, progress.correlation}));
    ui.Show();
}

// Passes over every loop until the last loop's correction is within the
// tolerance; returns the number of passes.
int RunPasses(Network& net, const SolverLoops& loops, const PipeValues& resistance,
              PipeValues& flow, HydraulicsUi& ui, bool stepMode) {
    float& tolerance = net.units.SolverTolerance;
    double dq = FirstCorrection;
    int pass = 1;
    PassProgress last;
    bool lastWritten = false;
    while (std::fabs(dq) > tolerance) {
        for (int k = 1; k <= loops.count(); ++k)
            dq = CorrectLoop(loops.Of(k), resistance, flow);
        last = {pass, tolerance, std::fabs(dq)};
        lastWritten = stepMode || ui.ProgressDue(false);
        if (lastWritten) WriteProgress(last, ui);
        ++pass;
        if (pass % PassesPerDoubling == 0) tolerance = ToSingle(2.0 * tolerance);
        if (stepMode) ui.WaitKey();
    }
    if (!lastWritten && ui.ProgressDue(true)) WriteProgress(last, ui);
    return pass - 1;
}

void StoreFlows(Network& net, const PipeValues& flow) {
    for (int p = 1; p <= net.pipeCount; ++p)
        net.pipes[p].calculatedFlow = flow[p];
}

int Balance(Network& net, HydraulicsUi& ui, bool stepMode, bool metric) {
    PipeValues resistance{};
    PipeValues flow{};
    RelationPowers powers;
    PreparePipes(net, metric, resistance, flow, powers);
    const SolverLoops loops(net);
    ui.Locate(12, 20);
    ui.Print("****** CALCULATING FLOWS. PLEASE STANDBY    ******");
    if (ui.ProgressDue(false)) ui.Show();
    int passes = 0;
    try {
        passes = RunPasses(net, loops, resistance, flow, ui, stepMode);
    } catch (const RunTimeError&) {
        StoreFlows(net, flow);  // as far as the passes got
        throw;
    }
    StoreFlows(net, flow);
    ui.RedrawMainScreen();
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        pipe.headLoss =
            PipeHeadLoss(pipe.calculatedFlow, pipe.length, pipe.diameter, pipe.hwC, powers);
    }
    ComputeNodeHeads(net, ui);
    if (metric) {
        for (int p = 1; p <= net.pipeCount; ++p)
            PipeFromWorkingUnits(net.pipes[p]);
        for (int n = 1; n <= net.nodeCount; ++n)
            NodeFromWorkingUnits(net.nodes[n]);
    }
    return passes;
}

}  // namespace

int HardyCross(Network& net, HydraulicsUi& ui, int16_t stepMode) {
    if (!PreconditionsHold(net, ui)) return 0;
    if (CheckInputConsistency(net, ui) == -1) return 0;
    if (LengthsFromCoordinates(net, ui) == 0) return 0;
    const bool metric = IsMetric(net.units);
    std::optional<MetricSnapshot> before;
    if (metric) before.emplace(net);
    int passes = 0;
    try {
        passes = Balance(net, ui, stepMode != 0, metric);
    } catch (const RunTimeError&) {
        if (before) before->Restore(net);
        throw;
    }
    ui.RedrawMainScreen();
    return passes;
}

}  // namespace pna
