// The CSV of a batch run read back: the header with the units, one record per
// pipe or node, and every value the very float the solved network stores.

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.hpp"
#include "batch/unattended_analysis.hpp"
#include "model/design_limits.hpp"
#include "support/csv_reader.hpp"
#include "support/design_reader.hpp"
#include "support/temp_dir.hpp"

namespace pna {
namespace {

// The whole field must be the number: a leading blank or anything after the digits fails the
// check. The failure does not stop the test, and the value read so far, or 0, is returned.
int IntegerOf(const std::string& field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
    return value;
}

// The network as the batch run leaves it after its solve.
Network Solved(const std::string& design) {
    // The test solves the design itself, apart from the batch run. Comparing exact floats
    // therefore relies on two solves of the same file giving identical results.
    Network net = RetrievedDesign(design);
    RandomSource random;
    AnalyseUnattended(net, false, random);
    return net;
}

std::vector<std::string> Designs() {
    const std::string examples = PNA_EXAMPLES_DIR;
    return {examples + "/jeppson_2loop.pna", examples + "/jeppson_2loop_metric.pna",
            examples + "/jeppson_3loop.pna", testing::TestDataPath("capacity_grid.pna")};
}

// Record 0 of each list is the header, so pipe p or node n is found at the index of its own
// number.
struct CsvFiles {
    std::vector<Record> flow;
    std::vector<Record> node;
};

// The directory must be empty at the start, because the names in it are compared with exactly the
// two CSV files. The callers make a new one for each design.
CsvFiles RunCsv(const std::string& design, const TempDir& out) {
    BatchOptions options;
    options.design = design;
    options.outputDirectory = out.path().string();
    options.csv = true;
    std::ostringstream diagnostics;
    std::ostringstream results;
    // The run's diagnostics become the failure message, since nothing else would tell why it ended
    // with another status.
    EXPECT_EQ(RunBatch(options, diagnostics, results), 0) << diagnostics.str();
    // The reports are named after the design without its extension: "jeppson_2loop.pna" gives
    // "jeppson_2loop-flow.csv" and "jeppson_2loop-node.csv".
    const std::string name = std::filesystem::path(design).stem().string();
    EXPECT_EQ(out.Names(), (std::vector<std::string>{name + "-flow.csv", name + "-node.csv"}));
    return {ReadCsv(FileBytes(out / (name + "-flow.csv"))),
            ReadCsv(FileBytes(out / (name + "-node.csv")))};
}

TEST(BatchCsv, FlowDataReadsBackAsTheStoredFloats) {
    for (const std::string& design : Designs()) {
        TempDir out;
        const Network net = Solved(design);
        const std::vector<Record> records = RunCsv(design, out).flow;
        // The labels come from the design's own units, so the expected header changes with them.
        // Head loss is a length and shares the label of the pipe length.
        const std::string& d = net.units.diameterUnitLabel;
        const std::string& l = net.units.lengthUnitLabel;
        const std::string& q = net.units.flowUnitLabel;
        // One record more than there are pipes, for the header. This has to stop the test when it
        // fails, as the loop below indexes the records by pipe number.
        ASSERT_EQ(records.size(), static_cast<std::size_t>(net.pipeCount) + 1) << design;
        EXPECT_EQ(records[0], (Record{"Pipe", "From Node", "To Node", "Diameter (" + d + ")",
                                      "Length (" + l + ")", "Calculated Flow (" + q + ")",
                                      "Assumed Flow (" + q + ")", "Headloss (" + l + ")",
                                      std::string("Velocity (") + VelocityUnitLabel(net.units) +
                                          ")"}));
        for (int p = 1; p <= net.pipeCount; ++p) {
            SCOPED_TRACE(design + " pipe " + std::to_string(p));
            const Record& r = records[p];
            const Pipe& pipe = net.pipes[p];
            // Guards the indexes 0 to 8 used below.
            ASSERT_EQ(r.size(), 9u);
            EXPECT_EQ(IntegerOf(r[0]), p);
            EXPECT_EQ(IntegerOf(r[1]), pipe.fromNode);
            EXPECT_EQ(IntegerOf(r[2]), pipe.toNode);
            ExpectSameFloat(r[3], pipe.diameter);
            ExpectSameFloat(r[4], pipe.length);
            ExpectSameFloat(r[5], pipe.calculatedFlow);
            ExpectSameFloat(r[6], pipe.assumedFlow);
            ExpectSameFloat(r[7], pipe.headLoss);
            // Velocity is worked out from the network rather than read from a pipe's field. Exact
            // equality means the CSV must print enough digits to read back as the same number.
            EXPECT_EQ(std::stod(r[8]), PipeVelocity(net, p));
        }
    }
}

TEST(BatchCsv, NodeDataReadsBackAsTheStoredFloatsAndConnectedPipes) {
    for (const std::string& design : Designs()) {
        TempDir out;
        const Network net = Solved(design);
        const std::vector<Record> records = RunCsv(design, out).node;
        const std::string& l = net.units.lengthUnitLabel;
        ASSERT_EQ(records.size(), static_cast<std::size_t>(net.nodeCount) + 1) << design;
        EXPECT_EQ(records[0], (Record{"Node", "Elevation (" + l + ")", "Press Head (" + l + ")",
                                      "Total Head (" + l + ")", "Connected Pipes",
                                      std::string("Pressure (") + PressureUnitLabel(net.units) +
                                          ")"}));
        for (int n = 1; n <= net.nodeCount; ++n) {
            SCOPED_TRACE(design + " node " + std::to_string(n));
            const Record& r = records[n];
            const Node& node = net.nodes[n];
            ASSERT_EQ(r.size(), 6u);
            EXPECT_EQ(IntegerOf(r[0]), n);
            ExpectSameFloat(r[1], node.elevation);
            ExpectSameFloat(r[2], node.pressureHead);
            ExpectSameFloat(r[3], node.totalHead);
            // The table is filled from index 1, with `count` as the last index in use.
            CheckedTable<int, MaxPipes> pipes;
            const int count = PipesAtNode(net, n, pipes);
            // The pipes share one CSV field, parted by single blanks: 1, 4 and 7 give "1 4 7".
            // Their order must be that of PipesAtNode, and a node without pipes gives an empty
            // field.
            std::string expected;
            for (int i = 1; i <= count; ++i) {
                if (i > 1) expected += ' ';
                expected += std::to_string(pipes[i]);
            }
            EXPECT_EQ(r[4], expected);
            // Like the velocity, the pressure is computed from the network and must match exactly.
            EXPECT_EQ(std::stod(r[5]), NodePressure(net, n));
        }
    }
}

}  // namespace
}  // namespace pna
