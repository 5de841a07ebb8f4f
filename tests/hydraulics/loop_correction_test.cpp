/*
 * Replays the solver's passes outside HardyCross to show that the shared-power form stores the
 * same bits as the two-power form. Solve builds resistances and flows, then corrects the loops in
 * order, each seeing the flows the earlier ones changed, while Recorder collects the partial sums.
 * The replay is also held against HardyCross itself, so that it cannot drift from the solver
 * unnoticed. A last test works a single loop by hand.
 */
#include "hydraulics/loop_correction.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

// Every value a pass stores: each partial sum, each correction, the flows.
struct Recorder : NoTrace {
    std::vector<uint32_t> values;
    void Sums(float head, float derivative) {
        values.push_back(std::bit_cast<uint32_t>(head));
        values.push_back(std::bit_cast<uint32_t>(derivative));
    }
};

struct Trajectory {
    std::vector<uint32_t> sums;
    // Corrections stay doubles, so their bits need 64; the sums are floats.
    std::vector<uint64_t> corrections;
    PipeValues flow{};
    int passes = 0;
};

// The solver's passes from the assumed flows, the relation's powers taken by `Powers`.
template <typename Powers>
Trajectory Solve(const Network& net) {
    PipeValues resistance{};
    Trajectory run;
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        resistance[p] = PipeResistance(pipe.length, pipe.diameter, pipe.hwC, 4.728f);
        run.flow[p] = pipe.assumedFlow;
    }
    const SolverLoops loops(net);
    Recorder recorder;
    float tolerance = net.units.SolverTolerance;
    // This only has to exceed the tolerance, so that the first pass starts.
    double dq = 10000;
    // dq is left by the last loop of a pass, so that loop alone decides whether another pass runs.
    for (run.passes = 1; std::fabs(dq) > tolerance; ++run.passes) {
        for (int k = 1; k <= loops.count(); ++k) {
            dq = CorrectLoop<Powers>(loops.Of(k), resistance, run.flow, recorder);
            run.corrections.push_back(std::bit_cast<uint64_t>(dq));
        }
        // Doubles after passes 49, 99 and so on, before the next check.
        if ((run.passes + 1) % 50 == 0) tolerance *= 2;
    }
    // The loop header counts once more after the final pass: a run of 7 passes leaves it at 8.
    --run.passes;
    run.sums = recorder.values;
    return run;
}

TEST(LoopCorrection, OnePowerStoresEveryValueTheTwoPowerFormStores) {
    for (const char* file : {"jeppson_2loop.pna", "jeppson_3loop.pna", "capacity_grid.pna"}) {
        Network net = ReadDesign(TestDataPath(file));
        ScriptedAnalysis quiet;
        Network solved = net;
        const int passes = HardyCross(solved, quiet, quiet).passes;  // lengths filled in, as solved
        for (int p = 1; p <= net.pipeCount; ++p)
            net.pipes[p].length = solved.pipes[p].length;
        const Trajectory plain = Solve<TwoPowers>(net);
        const Trajectory shared = Solve<SharedPower>(net);
        EXPECT_EQ(plain.passes, passes) << file;
        EXPECT_EQ(shared.passes, passes) << file;
        // Guards against two empty recordings comparing equal.
        EXPECT_GE(plain.sums.size(), 80u) << file;
        EXPECT_EQ(plain.sums, shared.sums) << file;
        EXPECT_EQ(plain.corrections, shared.corrections) << file;
        for (int p = 1; p <= net.pipeCount; ++p) {
            EXPECT_EQ(plain.flow[p], shared.flow[p]) << file << " pipe " << p;
            EXPECT_EQ(plain.flow[p], solved.pipes[p].calculatedFlow) << file << " pipe " << p;
        }
    }
}

TEST(LoopCorrection, ZeroFlowAddsNothingAndTheCorrectionMovesIt) {
    Network net;
    net.pipeCount = 2;
    net.loopCount = 1;
    net.loops[1].entryCount = 3;
    net.loops[1].entries[1] = 1;
    net.loops[1].entries[2] = -2;
    net.loops[1].entries[3] = 0.4f;  // names no pipe
    const SolverLoops loops(net);
    ASSERT_EQ(loops.Of(1).size(), 2u);
    PipeValues resistance{};
    resistance[1] = 2;
    resistance[2] = 3;
    PipeValues flow{};
    flow[1] = 1;
    Recorder recorder;
    const double dq = CorrectLoop(loops.Of(1), resistance, flow, recorder);
    // Only pipe 1 sums: head 2 x 1^1.85, derivative 1.85 x 2 x 1^0.85.
    EXPECT_EQ(recorder.values.size(), 2u);
    // That is 2 / 3.7 = 0.540541: pipe 1 drops to 0.459459, and pipe 2, at rest until now, gets
    // 0.540541.
    EXPECT_EQ(dq, double{2.0f} / ToSingle(double{1.85f} * 2));
    EXPECT_EQ(flow[1], ToSingle(1 - dq));
    EXPECT_EQ(flow[2], ToSingle(0 + dq));  // against the loop: the correction is added
}

}  // namespace
}  // namespace pna
