#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "support/code_of.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

// One change between runs: a pipe's diameter and C set to the network's
// first ones times the factors (0 makes one 0).
struct Change {
    int pipe;
    float diameterFactor;
    float cFactor = 1;
};

// Changes that come back to sizes met before (a kept K must be the right one),
// change C alone, and leave a pipe without a diameter: pipe 1 (a
// precondition, no passes) and another (a run-time failure while K is taken).
const std::vector<Change> kChanges = {
    {2, 0.5f}, {3, 2}, {2, 1}, {4, 1, 0.8f}, {4, 1, 1}, {1, 0}, {1, 1}, {3, 0}, {3, 1},
};

constexpr const char* kFiles[] = {"jeppson_2loop.pna", "jeppson_3loop.pna",
                                  "jeppson_2loop_metric.pna"};

// Makes the change in sizes, the pipes as the changes so far leave them, and
// in the repeated runs' network, whose tolerance a run may have raised.
void ApplyChange(const Network& base, const Change& change, Network& sizes, Network& repeated) {
    Pipe& pipe = sizes.pipes[change.pipe];
    pipe.diameter = base.pipes[change.pipe].diameter * change.diameterFactor;
    pipe.hwC = base.pipes[change.pipe].hwC * change.cFactor;
    repeated.pipes[change.pipe].diameter = pipe.diameter;
    repeated.pipes[change.pipe].hwC = pipe.hwC;
    repeated.units.SolverTolerance = base.units.SolverTolerance;
}

// What a run of its own does on the network with the same pipes.
struct Outcome {
    int code = 0;  // of a run-time failure
    SolveSummary summary;
};

template <typename Run>
Outcome Solve(Run&& run) {
    Outcome outcome;
    outcome.code = CodeOf([&] { outcome.summary = run(); });
    return outcome;
}

// One step of the changes: a run of its own on the pipes the changes so far
// leave, and the repeated run on its network, each with its findings.
struct StepRuns {
    Network alone;
    Outcome own;
    Outcome again;
    std::size_t ownFindings = 0;
    std::size_t againFindings = 0;
};

// A design's repeated runs, taken through the changes one step at a time.
class ChangingRuns {
  public:
    explicit ChangingRuns(const char* file)
        : base(ReadDesign(TestDataPath(file))), repeated(base), sizes_(base) {}

    StepRuns Next(const Change& change, const RunOptions& options = {}) {
        ApplyChange(base, change, sizes_, repeated);
        StepRuns step;
        step.alone = sizes_;
        ScriptedAnalysis first;
        ScriptedAnalysis second;
        step.own = Solve([&] { return HardyCross(step.alone, first, first); });
        step.again = Solve([&] { return runs_.Run(repeated, second, second, options); });
        step.ownFindings = first.findings.size();
        step.againFindings = second.findings.size();
        return step;
    }

    const Network base;
    Network repeated;  // the repeated runs' network

  private:
    Network sizes_;  // the pipes as the changes so far leave them
    ScriptedAnalysis quiet_;
    RepeatedRuns runs_{repeated, quiet_, quiet_};
};

TEST(RepeatedRuns, EveryRunStoresTheBitsOfARunOfItsOwn) {
    for (const char* file : kFiles) {
        ChangingRuns runs(file);
        bool metPrecondition = false;
        bool metFailure = false;
        for (std::size_t step = 0; step < kChanges.size(); ++step) {
            const StepRuns both = runs.Next(kChanges[step]);
            const Outcome& own = both.own;
            const Outcome& again = both.again;
            metFailure |= own.code != 0;
            metPrecondition |= own.code == 0 && own.summary.end == SolveEnd::Precondition;
            const std::string where = std::string(file) + " step " + std::to_string(step);
            EXPECT_EQ(again.code, own.code) << where;
            EXPECT_EQ(again.summary.end, own.summary.end) << where;
            EXPECT_EQ(again.summary.passes, own.summary.passes) << where;
            EXPECT_EQ(std::bit_cast<uint64_t>(again.summary.lastCorrection),
                      std::bit_cast<uint64_t>(own.summary.lastCorrection))
                << where;
            EXPECT_EQ(again.summary.endTolerance, own.summary.endTolerance) << where;
            EXPECT_EQ(both.againFindings, both.ownFindings) << where;
            // A failed run leaves the results of the run before, which differ.
            if (own.code == 0 && own.summary.Converged()) {
                EXPECT_EQ(runs.repeated, both.alone) << where;
            }
        }
        EXPECT_TRUE(metPrecondition && metFailure) << file << ": the changes reach both ends";
    }
}

// Runs from the flows the last run balanced meet the balance that a run of its
// own meets, within what the tolerance leaves open, in fewer passes over the
// changes; after a failed run they start from the assumed flows again.
TEST(RepeatedRuns, ARunFromTheLastBalancedFlowsMeetsTheSameBalanceInFewerPasses) {
    for (const char* file : kFiles) {
        ChangingRuns runs(file);
        const Network& near = runs.repeated;
        int ownPasses = 0;
        int nearPasses = 0;
        bool afterFailure = false;
        for (std::size_t step = 0; step < kChanges.size(); ++step) {
            const StepRuns both =
                runs.Next(kChanges[step], {PassKernel::Tabled, FlowStart::LastBalanced});
            const Outcome& own = both.own;
            const Outcome& again = both.again;
            const std::string where = std::string(file) + " step " + std::to_string(step);
            ASSERT_EQ(again.code, own.code) << where;
            ASSERT_EQ(again.summary.end, own.summary.end) << where;
            if (own.code != 0) {
                afterFailure = true;
                continue;
            }
            if (!own.summary.Converged()) continue;
            ownPasses += own.summary.passes;
            nearPasses += again.summary.passes;
            if (afterFailure) {
                EXPECT_EQ(near, both.alone) << where << ": the run after a failure starts afresh";
                afterFailure = false;
                continue;
            }
            // Each balance is within a few tolerances of the true one.
            const double flowSlack = 8 * own.summary.endTolerance;
            for (int p = 1; p <= runs.base.pipeCount; ++p)
                EXPECT_NEAR(near.pipes[p].calculatedFlow, both.alone.pipes[p].calculatedFlow,
                            flowSlack)
                    << where << " pipe " << p;
        }
        EXPECT_LT(nearPasses, ownPasses) << file;
    }
}

// A run from a kept balance starts there whatever ran since: the design
// whose balance was kept settles again at its first pass.
TEST(RepeatedRuns, ARunFromTheKeptBalanceStartsThereWhateverRanSince) {
    const Network base = ReadDesign(TestDataPath("jeppson_3loop.pna"));
    Network net = base;
    ScriptedAnalysis quiet;
    RepeatedRuns runs(net, quiet, quiet);
    const auto run = [&](float diameterFactor, FlowStart start) {
        net.pipes[2].diameter = base.pipes[2].diameter * diameterFactor;
        net.units.SolverTolerance = base.units.SolverTolerance;
        return runs.Run(net, quiet, quiet, {PassKernel::Tabled, start});
    };
    const SolveSummary first = run(1, FlowStart::Assumed);
    ASSERT_TRUE(first.Converged());
    ASSERT_GT(first.passes, 1);
    const Network balanced = net;
    runs.KeepBalance();
    ASSERT_TRUE(run(0.5f, FlowStart::LastBalanced).Converged());
    EXPECT_GT(run(1, FlowStart::LastBalanced).passes, 1) << "the last balance is another's";
    ASSERT_TRUE(run(0.5f, FlowStart::LastBalanced).Converged());
    const SolveSummary again = run(1, FlowStart::Kept);
    EXPECT_EQ(again.passes, 1);
    for (int p = 1; p <= base.pipeCount; ++p)
        EXPECT_NEAR(net.pipes[p].calculatedFlow, balanced.pipes[p].calculatedFlow,
                    2 * first.endTolerance)
            << "pipe " << p;
}

// A run that stops before its passes (pipe 1 without a diameter) balanced
// nothing: the run after it, from the last balance or from one kept after it,
// starts from the assumed flows, as a run of its own.
TEST(RepeatedRuns, ARunThatStopsBeforeItsPassesLeavesNoBalance) {
    const Network base = ReadDesign(TestDataPath("jeppson_3loop.pna"));
    for (const FlowStart start : {FlowStart::LastBalanced, FlowStart::Kept}) {
        Network net = base;
        ScriptedAnalysis quiet;
        RepeatedRuns runs(net, quiet, quiet);
        ASSERT_TRUE(runs.Run(net, quiet, quiet).Converged());
        net.pipes[1].diameter = 0;
        ASSERT_EQ(runs.Run(net, quiet, quiet).end, SolveEnd::Precondition);
        runs.KeepBalance();
        net.pipes[1].diameter = base.pipes[1].diameter;
        net.units.SolverTolerance = base.units.SolverTolerance;
        Network alone = net;
        ScriptedAnalysis own;
        ASSERT_TRUE(HardyCross(alone, own, own).Converged());
        ASSERT_TRUE(runs.Run(net, quiet, quiet, {PassKernel::Tabled, start}).Converged());
        EXPECT_EQ(net, alone) << (start == FlowStart::Kept ? "kept" : "last balanced");
    }
}

TEST(RepeatedRuns, ChecksAreMadeOnceAndEveryRunStopsWhereTheyStopped) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    net.nodes[2].inflow += 1;  // the inflows no longer balance
    ScriptedAnalysis setUp;
    RepeatedRuns runs(net, setUp, setUp);
    EXPECT_EQ(setUp.findings.size(), 1u);
    for (int run = 0; run < 2; ++run) {
        ScriptedAnalysis again;
        const SolveSummary summary = runs.Run(net, again, again);
        EXPECT_EQ(summary.end, SolveEnd::Check) << run;
        EXPECT_EQ(summary.passes, 0) << run;
        EXPECT_TRUE(again.findings.empty()) << run;
        EXPECT_TRUE(again.passes.empty()) << run;
    }
}

}  // namespace
}  // namespace pna
