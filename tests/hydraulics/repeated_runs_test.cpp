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

TEST(RepeatedRuns, EveryRunStoresTheBitsOfARunOfItsOwn) {
    for (const char* file :
         {"jeppson_2loop.pna", "jeppson_3loop.pna", "jeppson_2loop_metric.pna"}) {
        const Network base = ReadDesign(TestDataPath(file));
        Network repeated = base;
        ScriptedAnalysis quiet;
        RepeatedRuns runs(repeated, quiet, quiet);
        Network sizes = base;  // the pipes as the changes so far leave them
        bool metPrecondition = false;
        bool metFailure = false;
        for (std::size_t step = 0; step < kChanges.size(); ++step) {
            const Change& change = kChanges[step];
            Pipe& pipe = sizes.pipes[change.pipe];
            pipe.diameter = base.pipes[change.pipe].diameter * change.diameterFactor;
            pipe.hwC = base.pipes[change.pipe].hwC * change.cFactor;
            Network alone = sizes;
            repeated.pipes[change.pipe].diameter = pipe.diameter;
            repeated.pipes[change.pipe].hwC = pipe.hwC;
            repeated.units.SolverTolerance = base.units.SolverTolerance;
            ScriptedAnalysis first;
            ScriptedAnalysis second;
            const Outcome own = Solve([&] { return HardyCross(alone, first, first); });
            const Outcome again = Solve([&] { return runs.Run(repeated, second, second); });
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
            EXPECT_EQ(second.findings.size(), first.findings.size()) << where;
            // A failed run leaves the results of the run before, which differ.
            if (own.code == 0 && own.summary.Converged()) {
                EXPECT_EQ(repeated, alone) << where;
            }
        }
        EXPECT_TRUE(metPrecondition && metFailure) << file << ": the changes reach both ends";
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
