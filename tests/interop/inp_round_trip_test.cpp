#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "interop/inp_export.hpp"
#include "interop/inp_import.hpp"
#include "interop/interop_files.hpp"

namespace pna {
namespace {

using testing::ScriptedAnalysis;

// Each example exported and imported solves to the same flows and grades: node 1
// comes back at elevation 0 with its total head as its pressure head, the loops
// are the plan's own, the lengths those the example's solve took from its plan.
TEST(InpRoundTrip, AnExportedExampleImportsAndSolvesAlike) {
    for (const std::string& path : testing::ExampleDesigns()) {
        Network original = testing::ReadDesign(path);
        const std::string text = InpText(original);
        ScriptedAnalysis run;
        ASSERT_TRUE(HardyCross(original, run, run).Converged()) << path;
        Network imported = ImportInp(text, "example.inp").net;
        ASSERT_TRUE(HardyCross(imported, run, run).Converged()) << path;
        EXPECT_EQ(imported.units.UnitSystem, original.units.UnitSystem);
        ASSERT_EQ(imported.pipeCount, original.pipeCount);
        ASSERT_EQ(imported.nodeCount, original.nodeCount);
        float largest = 0;
        for (int p = 1; p <= original.pipeCount; ++p)
            largest = std::max(largest, std::fabs(original.pipes[p].calculatedFlow));
        for (int p = 1; p <= original.pipeCount; ++p) {
            EXPECT_EQ(imported.pipes[p].length, original.pipes[p].length) << path << " pipe " << p;
            EXPECT_EQ(imported.pipes[p].diameter, original.pipes[p].diameter)
                << path << " pipe " << p;
            EXPECT_NEAR(imported.pipes[p].calculatedFlow, original.pipes[p].calculatedFlow,
                        1e-3 * largest)
                << path << " pipe " << p;
        }
        // The reservoir supplies what the junctions draw, summed anew.
        EXPECT_FLOAT_EQ(imported.nodes[1].inflow, original.nodes[1].inflow) << path;
        for (int n = 1; n <= original.nodeCount; ++n) {
            if (n > 1) {
                EXPECT_EQ(imported.nodes[n].inflow, original.nodes[n].inflow)
                    << path << " node " << n;
            }
            EXPECT_NEAR(imported.nodes[n].totalHead, original.nodes[n].totalHead, 0.01)
                << path << " node " << n;
        }
    }
}

TEST(InpRoundTrip, AnImportedFileExportedAndImportedAgainIsTheSameNetwork) {
    for (const char* name : {"networks/two_loop.inp", "networks/hanoi.inp"}) {
        const Network first = ImportInpFile(testing::DataPath(name)).net;
        const Network again = ImportInp(InpText(first), "again.inp").net;
        EXPECT_EQ(again, first) << name;
    }
}

}  // namespace
}  // namespace pna
