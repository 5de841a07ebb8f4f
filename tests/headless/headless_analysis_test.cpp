// A design read, checked, given assumed flows and solved with a scripted
// observer and answerer: no toolkit, no dialog, no terminal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designfile/design_file.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/consistency_check.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "model/units.hpp"

namespace pna {
namespace {

using testing::ScriptedAnalysis;

Network Design(const std::string& name) {
    Network net;
    LoadDesignFile(std::string(PNA_TEST_DATA_DIR) + "/" + name, net);
    // Runs after loading, because it works on the network that the file has just filled.
    ApplyUnitSystem(net);
    return net;
}

TEST(HeadlessAnalysis, ADesignIsCheckedGivenAssumedFlowsAndSolved) {
    for (const char* file :
         {"jeppson_2loop.pna", "jeppson_2loop_metric.pna", "jeppson_3loop.pna"}) {
        Network net = Design(file);
        ScriptedAnalysis check;
        // The one scripted object is passed twice, as the observer that records events and as the
        // answerer.
        EXPECT_EQ(CheckInputConsistency(net, check, check), CheckResult::Passed) << file;
        EXPECT_EQ(check.events, std::vector<std::string>{"check passed"}) << file;

        ScriptedAnalysis walks;
        RandomSource random;
        // The flows have to exist before the solver runs: it corrects flows loop by loop, which
        // keeps the balance at each node but cannot create it. ASSERT stops here, as solving
        // without them would mean nothing.
        ASSERT_EQ(MakeAssumedFlows(net, walks, walks, random), AssumedFlowsResult::Made) << file;
        EXPECT_FALSE(walks.steps.empty()) << file;
        EXPECT_EQ(walks.events.back(), "flows assumed") << file;

        ScriptedAnalysis solve;
        const SolveSummary summary = HardyCross(net, solve, solve);
        EXPECT_TRUE(summary.Converged())
            << file << ": "
            << (solve.findings.empty() ? std::string() : FindingText(solve.findings[0]));
        EXPECT_EQ(summary.passes, static_cast<int>(solve.passes.size())) << file;
        EXPECT_LE(summary.lastCorrection, summary.endTolerance) << file;
        EXPECT_FALSE(solve.sweeps.empty()) << file;
        EXPECT_EQ(solve.events.back(), "solve done after " + std::to_string(summary.passes));
        // Continuity holds at every node after the corrections as before them.
        for (int n = 1; n <= net.nodeCount; ++n) {
            // Inflow and pipes ending at the node add, pipes starting there subtract, so a
            // negative flow counts the other way by itself. Nodes and pipes are numbered from 1.
            double balance = net.nodes[n].inflow;
            for (int p = 1; p <= net.pipeCount; ++p) {
                if (net.pipes[p].fromNode == n) balance -= net.pipes[p].calculatedFlow;
                if (net.pipes[p].toNode == n) balance += net.pipes[p].calculatedFlow;
            }
            EXPECT_NEAR(balance, 0, 0.002) << file << " node " << n;
        }
    }
}

TEST(HeadlessAnalysis, ANetworkAtTheCapacityLimitsSolvesFromItsOwnFlows) {
    Network net = Design("capacity_grid.pna");
    ScriptedAnalysis solve;
    // No flows are assumed first, so the solver starts from those in the design.
    const SolveSummary summary = HardyCross(net, solve, solve);
    EXPECT_TRUE(summary.Converged());
    EXPECT_EQ(summary.passes, 50);
    EXPECT_TRUE(summary.ToleranceRaised());
}

TEST(HeadlessAnalysis, AFindingIsAnsweredWithoutAScreen) {
    Network net = Design("jeppson_2loop.pna");
    net.nodes[1].inflow = -5;  // node 1 draws what node 6 drew; node 6 supplies
    net.nodes[6].inflow = 10;
    for (const Answer answer : {Answer::Closed, Answer::Correct}) {
        // Each answer gets its own copy, because the check may change the network, and the second
        // run must start from the same fault.
        Network copy = net;
        ScriptedAnalysis run;
        run.answers = {answer};
        const CheckResult status = CheckInputConsistency(copy, run, run);
        ASSERT_EQ(run.findings.size(), 1u);
        EXPECT_EQ(std::get<ReferenceNodeNotSupplying>(run.findings[0]).supplyNode, 6);
        EXPECT_EQ(status, answer == Answer::Correct ? CheckResult::Passed : CheckResult::Stopped);
        // Closed stops the check and leaves node 1 drawing 5. Correct lets it pass, and node 1
        // then holds the inflow of 10 that was given to node 6.
        EXPECT_EQ(copy.nodes[1].inflow, answer == Answer::Correct ? 10 : -5);
    }
}

}  // namespace
}  // namespace pna
