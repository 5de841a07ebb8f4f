/*
 * Holds the recorded iteration table against three references: a two-pass hand calculation, the
 * solver's own summary, and a run solved without the recorder. Recorded runs go through Solve,
 * which gives HardyCross the recorder as observer and keeps the summary beside it, so that both
 * describe the same run. A table is read from pass to loops to entries through LoopsOf and
 * EntriesOf. The remaining tests cover long runs, whose middle passes are left out, and a recorder
 * used twice.
 */
#include "hydraulics/iteration_record.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

// Jeppson's two-loop network worked by hand, as a textbook's table does it in
// double arithmetic: K = 4.728 L / (C^1.85 (D/12)^4.87), h = K Q |Q|^0.85 signed
// by the loop, dQ = sum h / (1.85 sum |h/Q|), each loop corrected before the next.
struct HandEntry {
    // `pipe` carries the loop's sign, negative where the loop runs against the pipe, so a positive
    // `q` there gives a negative `h`, as for pipe -3 in pass 1.
    int pass, loop, pipe;
    double k, q, h, hq;
};
// Pipe 2 shows the order of corrections: it starts with 2, loop 1 subtracts its dQ of -1.40303,
// loop 2 therefore meets 3.40303, runs against it and adds 0.029575, and pass 2 begins with
// 3.43261.
constexpr HandEntry kHandEntries[] = {
    {1, 1, 1, 2.07453, 5, 40.7393, 8.14786},
    {1, 1, 2, 3.78088, 2, 13.6301, 6.81504},
    {1, 1, -3, 60.6645, 2.5, -330.464, 132.186},
    {1, 1, -4, 11.2084, 5, -220.11, 44.0219},
    {1, 2, 5, 14.9446, 3, 114.066, 38.0221},
    {1, 2, 6, 30.3323, 0.5, 8.41394, 16.8279},
    {1, 2, -7, 5.04117, 4.5, -81.4657, 18.1035},
    {1, 2, -2, 3.78088, 3.40303, -36.4372, 10.7073},
    {2, 1, 1, 2.07453, 6.40303, 64.3773, 10.0542},
    {2, 1, 2, 3.78088, 3.43261, 37.0252, 10.7863},
    {2, 1, -3, 60.6645, 1.09697, -71.9934, 65.6295},
    {2, 1, -4, 11.2084, 3.59697, -119.681, 33.2729},
    {2, 2, 5, 14.9446, 2.97042, 111.995, 37.7033},
    {2, 2, 6, 30.3323, 0.470425, 7.51644, 15.978},
    {2, 2, -7, 5.04117, 4.52958, -82.4589, 18.2046},
    {2, 2, -2, 3.78088, 3.84011, -45.5648, 11.8655},
};
struct HandSums {
    int pass, loop;
    double headSum, derivativeSum, dq;
};
// The first row follows from the entries above: the heads sum to -496.204, 1.85 times the h/Q sum
// of 191.17 gives 353.665, and their quotient is -1.40303.
constexpr HandSums kHandLoopSums[] = {
    {1, 1, -496.204, 353.665, -1.40303},
    {1, 2, 4.5774, 154.772, 0.029575},
    {2, 1, -90.2723, 221.524, -0.407505},
    {2, 2, -8.51255, 154.94, -0.054941},
};

// Six significant digits by hand; the solver's 32-bit stores stay within 2e-5.
void ExpectNear(double solver, double hand, const char* what) {
    // The bound is relative, with 1e-9 added so that a hand value of zero would not demand exact
    // equality.
    EXPECT_NEAR(solver, hand, 2e-5 * std::fabs(hand) + 1e-9) << what;
}

struct RecordedRun {
    IterationRecorder recorder;
    SolveSummary summary;
};

void Solve(Network& net, RecordedRun& run) {
    ScriptedAnalysis answers;
    run.summary = HardyCross(net, run.recorder, answers);
}

TEST(IterationTable, FirstTwoPassesOfTheTwoLoopExampleAreTheHandCalculation) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    RecordedRun run;
    Solve(net, run);
    const IterationTable& table = run.recorder.table();
    ASSERT_GE(table.passes.size(), 2u);
    for (const HandEntry& hand : kHandEntries) {
        SCOPED_TRACE(::testing::Message()
                     << "pass " << hand.pass << " loop " << hand.loop << " pipe " << hand.pipe);
        // Passes and loops are numbered from 1 but stored from 0.
        const IterationLoop& loop = table.LoopsOf(table.passes[hand.pass - 1])[hand.loop - 1];
        const std::span<const LoopEntryDetail> entries = table.EntriesOf(loop);
        // The search is by signed pipe, so the order of entries does not matter, and pipe 2 is
        // found as 2 in loop 1 and as -2 in loop 2.
        const auto entry =
            std::find_if(entries.begin(), entries.end(),
                         [&](const LoopEntryDetail& e) { return e.pipe == hand.pipe; });
        ASSERT_NE(entry, entries.end());
        ExpectNear(entry->resistance, hand.k, "K");
        ExpectNear(entry->flow, hand.q, "Q");
        ExpectNear(entry->head, hand.h, "h");
        ExpectNear(entry->headPerFlow, hand.hq, "h/Q");
    }
    for (const HandSums& hand : kHandLoopSums) {
        const IterationPass& pass = table.passes[hand.pass - 1];
        const IterationLoop& loop = table.LoopsOf(pass)[hand.loop - 1];
        EXPECT_EQ(pass.pass, hand.pass);
        EXPECT_EQ(loop.loop, hand.loop);
        ExpectNear(loop.headSum, hand.headSum, "sum h");
        ExpectNear(loop.derivativeSum, hand.derivativeSum, "1.85 sum |h/Q|");
        ExpectNear(loop.correction, hand.dq, "dQ");
    }
    // Largest by magnitude: loop 1's -1.40303 outweighs loop 2's 0.029575.
    ExpectNear(table.passes[0].largestCorrection, 1.40303, "largest |dQ| of pass 1");
    ExpectNear(table.passes[1].largestCorrection, 0.407505, "largest |dQ| of pass 2");
}

// The grid's passes, which run in flight without an observer of every loop,
// are heard one at a time, every loop of the last pass in order.
TEST(IterationTable, LastPassEndsWithTheSolversLastCorrection) {
    for (const char* design : {"jeppson_3loop.pna", "capacity_grid.pna"}) {
        SCOPED_TRACE(design);
        Network net = ReadDesign(TestDataPath(design));
        RecordedRun run;
        Solve(net, run);
        const IterationTable& table = run.recorder.table();
        ASSERT_TRUE(run.summary.Converged());
        ASSERT_FALSE(table.passes.empty());
        EXPECT_TRUE(table.balanced);
        const IterationPass& last = table.passes.back();
        EXPECT_EQ(last.pass, run.summary.passes);
        EXPECT_EQ(last.loopCount, static_cast<std::size_t>(net.loopCount));
        // The table keeps the sign of dQ while the summary holds its magnitude; apart from that
        // the two must match exactly.
        EXPECT_EQ(std::fabs(table.LoopsOf(last).back().correction), run.summary.lastCorrection);
        EXPECT_EQ(last.tolerance, run.summary.endTolerance);
    }
}

// Recording the table changes no stored result of the run.
TEST(IterationTable, RecordingChangesNoResult) {
    for (const char* design : {"jeppson_2loop.pna", "jeppson_3loop.pna", "capacity_grid.pna"}) {
        SCOPED_TRACE(design);
        Network recorded = ReadDesign(TestDataPath(design));
        // Copied before either solve, since HardyCross writes its results into the network it is
        // given.
        Network plain = recorded;
        RecordedRun run;
        Solve(recorded, run);
        ScriptedAnalysis quiet;
        const SolveSummary summary = HardyCross(plain, quiet, quiet);
        EXPECT_EQ(recorded, plain);
        EXPECT_EQ(run.summary.passes, summary.passes);
        EXPECT_EQ(run.summary.lastCorrection, summary.lastCorrection);
    }
}

TEST(IterationTable, ALongRunKeepsItsFirstPassesAndItsLastAndCountsTheRest) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    net.units.SolverTolerance = 1e-12f;  // far below what the floats settle to
    RecordedRun run;
    Solve(net, run);
    const IterationTable& table = run.recorder.table();
    const int kept = IterationRecorder::KeptPasses;
    // At least one pass must fall between the first kept ones and the last, or nothing would be
    // left out to count.
    ASSERT_GT(run.summary.passes, kept + 1);
    ASSERT_EQ(table.passes.size(), static_cast<std::size_t>(kept + 1));
    for (int i = 0; i < kept; ++i)
        EXPECT_EQ(table.passes[i].pass, i + 1);
    EXPECT_EQ(table.passes.back().pass, run.summary.passes);
    // Were 20 passes kept of a run of 100, the table would hold 21 and 79 would be counted here.
    EXPECT_EQ(table.passesLeftOut, run.summary.passes - kept - 1);
    EXPECT_EQ(std::fabs(table.LoopsOf(table.passes.back()).back().correction),
              run.summary.lastCorrection);
}

TEST(IterationTable, ANewRunStartsAFreshTable) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    RecordedRun run;
    Solve(net, run);
    const std::size_t first = run.recorder.table().passes.size();
    Solve(net, run);
    // An appended table would also begin with pass 1, so it is the unchanged size that shows the
    // clearing.
    EXPECT_EQ(run.recorder.table().passes.size(), first);
    EXPECT_EQ(run.recorder.table().passes.front().pass, 1);
}

}  // namespace
}  // namespace pna
