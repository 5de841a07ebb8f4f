/*
 * Writes the flow and node data as CSV, reads the text back with ReadCsv and compares the fields
 * with the network they came from. Most of the data comes from FullNetwork, which fills the pipe
 * and node tables to their limits with generated floats, so the number text is tried over a wide
 * range of magnitudes. ExpectFields does the comparing for text fields and stored floats;
 * velocity, pressure and connected pipes are checked separately. The remaining tests cover the
 * bare header and the quoting of fields.
 */
#include "reports/data_csv.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "reports/csv_record.hpp"
#include "support/csv_reader.hpp"

namespace pna {
namespace {

// A record's leading fields as written, then its floats read back bit for bit.
void ExpectFields(const Record& record, const Record& texts, std::initializer_list<float> floats) {
    // A record that is too short must stop here, since the lines below take iterators and indexes
    // into it.
    ASSERT_GE(record.size(), texts.size() + floats.size());
    EXPECT_EQ(Record(record.begin(), record.begin() + texts.size()), texts);
    size_t field = texts.size();
    for (const float value : floats)
        ExpectSameFloat(record[field++], value);
}

// Finite floats of every magnitude and sign, from their bit patterns.
class AnyFloat {
  public:
    float operator()() {
        for (;;) {
            // The generator's result type may be wider than 32 bits, and bit_cast needs both sides
            // to be of equal size, hence the narrowing first.
            const float value = std::bit_cast<float>(static_cast<uint32_t>(bits_()));
            // Infinities and NaNs are drawn again; about 1 pattern in 256 has the exponent of all
            // ones that marks them.
            if (std::isfinite(value)) return value;
        }
    }

  private:
    // A fixed seed gives the same floats on each run, so a failure can be repeated.
    std::mt19937 bits_{20261222};
};

Network FullNetwork() {
    Network net;
    net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    net.pipeCount = MaxPipes;
    net.nodeCount = MaxNodes;
    AnyFloat any;
    std::mt19937 nodes(7);
    for (int p = 1; p <= MaxPipes; ++p) {
        Pipe& pipe = net.pipes[p];
        // The remainder plus 1 keeps node numbers in 1 to MaxNodes. Both ends may come out as the
        // same node, which the connected pipes test has to allow for.
        pipe.fromNode = static_cast<int16_t>(1 + nodes() % MaxNodes);
        pipe.toNode = static_cast<int16_t>(1 + nodes() % MaxNodes);
        pipe.diameter = any();
        pipe.length = any();
        pipe.calculatedFlow = any();
        pipe.assumedFlow = any();
        pipe.headLoss = any();
    }
    for (int n = 1; n <= MaxNodes; ++n) {
        Node& node = net.nodes[n];
        node.elevation = any();
        node.pressureHead = any();
        node.totalHead = any();
    }
    // Set after the random fill, which would overwrite them: negative zero, whose sign a plain
    // comparison would miss, and two values whose short text is checked by name.
    net.pipes[1].calculatedFlow = -0.0f;
    net.pipes[2].headLoss = 1.39180005f;
    net.nodes[1].elevation = 0.1f;
    return net;
}

TEST(DataCsv, FlowRecordsReadBackAsTheStoredFloats) {
    const Network net = FullNetwork();
    std::ostringstream out;
    WriteFlowDataCsv(net, out);
    const std::vector<Record> records = ReadCsv(out.str());
    ASSERT_EQ(records.size(), 1u + MaxPipes);
    const Record header = {"Pipe",
                           "From Node",
                           "To Node",
                           "Diameter (in)",
                           "Length (Feet)",
                           "Calculated Flow (cfs)",
                           "Assumed Flow (cfs)",
                           "Headloss (Feet)",
                           "Velocity (ft/s)"};
    EXPECT_EQ(records[0], header);
    for (int p = 1; p <= MaxPipes; ++p) {
        const Pipe& pipe = net.pipes[p];
        ASSERT_EQ(records[p].size(), header.size()) << p;
        ExpectFields(
            records[p],
            {std::to_string(p), std::to_string(pipe.fromNode), std::to_string(pipe.toNode)},
            {pipe.diameter, pipe.length, pipe.calculatedFlow, pipe.assumedFlow, pipe.headLoss});
        // Compared without a tolerance, so the velocity must be written with enough digits to give
        // the same number again.
        EXPECT_EQ(std::stod(records[p][8]), PipeVelocity(net, p)) << p;
    }
    EXPECT_EQ(records[2][7], "1.3918");  // the shortest text, not 1.39180005
}

TEST(DataCsv, NodeRecordsCarryTheHeadsAndTheConnectedPipes) {
    Network net = FullNetwork();
    std::ostringstream out;
    WriteNodeDataCsv(net, out);
    const std::vector<Record> records = ReadCsv(out.str());
    ASSERT_EQ(records.size(), 1u + MaxNodes);
    const Record header = {"Node", "Elevation (Feet)", "Press Head (Feet)", "Total Head (Feet)",
                           "Connected Pipes", "Pressure (psi)"};
    EXPECT_EQ(records[0], header);
    for (int n = 1; n <= MaxNodes; ++n) {
        const Record& record = records[n];
        const Node& node = net.nodes[n];
        ASSERT_EQ(record.size(), header.size()) << n;
        ExpectFields(record, {std::to_string(n)},
                     {node.elevation, node.pressureHead, node.totalHead});
        std::string pipes;
        for (int p = 1; p <= MaxPipes; ++p) {
            // One test for both ends, so a pipe that starts and finishes at this node is listed
            // once. The numbers come in rising order with single spaces between them.
            if (net.pipes[p].fromNode != n && net.pipes[p].toNode != n) continue;
            if (!pipes.empty()) pipes += ' ';
            pipes += std::to_string(p);
        }
        EXPECT_EQ(record[4], pipes) << n;
        EXPECT_EQ(std::stod(record[5]), NodePressure(net, n)) << n;
    }
    EXPECT_EQ(records[1][1], "0.1");
}

TEST(DataCsv, EmptyNetworksAndNoUnitSystemGiveTheBareHeader) {
    // A new network has no pipes, no nodes and no unit labels, so the headings must drop the
    // parentheses along with the unit.
    Network net;
    std::ostringstream flow, node;
    WriteFlowDataCsv(net, flow);
    WriteNodeDataCsv(net, node);
    EXPECT_EQ(flow.str(),
              "Pipe,From Node,To Node,Diameter,Length,Calculated Flow,Assumed Flow,Headloss,"
              "Velocity\r\n");
    EXPECT_EQ(node.str(), "Node,Elevation,Press Head,Total Head,Connected Pipes,Pressure\r\n");
}

TEST(DataCsv, FieldsWithCommasQuotesOrLineBreaksAreQuoted) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"Feet", "Feet"},
        {"ft, US", "\"ft, US\""},
        {"say \"ft\"", "\"say \"\"ft\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;

    Network net;
    net.units.lengthUnitLabel = "ft, \"US\"";
    net.nodeCount = 1;
    net.nodes[1].elevation = 12.5f;
    std::ostringstream out;
    WriteNodeDataCsv(net, out);
    // The first 30 characters are the first two headings with their commas. The quotes inside the
    // label are doubled and the whole heading is quoted, since it holds a comma too.
    EXPECT_EQ(out.str().substr(0, 30), "Node,\"Elevation (ft, \"\"US\"\")\",");
    const std::vector<Record> records = ReadCsv(out.str());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][1], "Elevation (ft, \"US\")");
    EXPECT_EQ(records[0][3], "Total Head (ft, \"US\")");
    // With no pipe at the node the field is present but empty, so the record still has six fields.
    EXPECT_EQ(records[1], (Record{"1", "12.5", "0", "0", "", "0"}));
}

}  // namespace
}  // namespace pna
