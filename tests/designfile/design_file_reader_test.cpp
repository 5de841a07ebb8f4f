/*
 * Tests reading a design file, both from text in memory with ReadDesignFile and from disk with
 * LoadDesignFile. The text holds a unit line, the counts of loops, nodes and pipes, the loop
 * records, the pipe records with coordinates, the node records and last the pressure head of node
 * 1. Most tests read over a network from FilledNetwork(), so that both a field wrongly overwritten
 * and one wrongly kept come to light. The rule behind them is that a good file changes only the
 * fields it holds, and a bad one fails and changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "designfile/design_file.hpp"
#include "designfile/example_design.hpp"
#include "support/code_of.hpp"
#include "support/temp_dir.hpp"

namespace pna {
namespace {

// Every field of every slot set to a value of its own, labels and names too, so that
// a field a retrieve should keep shows when it is overwritten.
Network FilledNetwork() {
    Network net;
    net.engineerName = "Engineer ";
    net.projectName = "Project  ";
    net.loopCount = 2;
    net.nodeCount = 5;
    net.pipeCount = 6;
    net.units = {"Metric", "Mtrs", "cms", "cm", 4.728f, 0.01f};
    // Slot 0 is filled too, although the records are stored from slot 1 on, so that a read
    // straying there is noticed.
    for (int i = 0; i <= MaxLoops; ++i) {
        net.loops[i].entryCount = static_cast<int16_t>(i % 7);
        for (int e = 0; e <= MaxPipesPerLoop; ++e)
            net.loops[i].entries[e] = static_cast<float>(-e - i);
    }
    for (int j = 0; j <= MaxPipes; ++j) {
        const float v = static_cast<float>(j) + 0.5f;
        net.pipes[j] = {int16_t(j + 1), int16_t(j + 2), v, v + 1, v + 2, v + 3, v + 4, v + 5};
    }
    for (int k = 0; k <= MaxNodes; ++k) {
        const float v = static_cast<float>(k) * 3 + 0.25f;
        net.nodes[k] = {v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6};
    }
    return net;
}

// The network after reading the example file over the filled one: the fields the file
// holds come from the example, all the others stay.
Network FilledNetworkAfterExample() {
    const Network example = ExampleNetwork();
    Network net = FilledNetwork();
    // Only the choice of system is in the file; labels and constants keep their filled values.
    net.units.UnitSystem = example.units.UnitSystem;
    net.loopCount = example.loopCount;
    net.nodeCount = example.nodeCount;
    net.pipeCount = example.pipeCount;
    net.loops[1].entryCount = example.loops[1].entryCount;
    for (int e = 1; e <= 4; ++e)
        net.loops[1].entries[e] = example.loops[1].entries[e];
    // The example has four pipes and four nodes, so one loop serves both. The last two fields of a
    // pipe are not in the file and stay filled.
    for (int j = 1; j <= 4; ++j) {
        const Pipe& from = example.pipes[j];
        Pipe& pipe = net.pipes[j];
        pipe.fromNode = from.fromNode;
        pipe.toNode = from.toNode;
        pipe.length = from.length;
        pipe.diameter = from.diameter;
        pipe.assumedFlow = from.assumedFlow;
        pipe.hwC = from.hwC;
        net.nodes[j].x = example.nodes[j].x;
        net.nodes[j].y = example.nodes[j].y;
        net.nodes[j].elevation = example.nodes[j].elevation;
        net.nodes[j].inflow = example.nodes[j].inflow;
    }
    // The file ends with this single head; the heads of the other nodes are not in it and must
    // stay.
    net.nodes[1].pressureHead = example.nodes[1].pressureHead;
    return net;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. An empty search text would match forever and must not be passed.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(DesignFileReader, ReadsEveryValueOfTheLayout) {
    Network net;
    ReadDesignFile(ExampleDesignFile(), net);
    EXPECT_TRUE(net == ExampleNetwork());
    EXPECT_EQ(net.loops[1].entries[2], -2);
    EXPECT_EQ(net.pipes[3].length, 1200.5f);
    EXPECT_EQ(net.pipes[4].assumedFlow, -1.25f);
    EXPECT_EQ(net.nodes[2].x, 1000);
    EXPECT_EQ(net.nodes[4].elevation, 92.25f);
    EXPECT_EQ(net.nodes[1].pressureHead, 150);
}

TEST(DesignFileReader, OverwritesOnlyWhatTheFileHolds) {
    Network net = FilledNetwork();
    ReadDesignFile(ExampleDesignFile(), net);
    EXPECT_TRUE(net == FilledNetworkAfterExample());
    // The labels and constants are ApplyUnitSystem's business.
    EXPECT_EQ(net.units.lengthUnitLabel, "Mtrs");
    EXPECT_EQ(net.units.SolverTolerance, 0.01f);
}

TEST(DesignFileReader, SeparatorsAreRunsOfBlanksCommasAndLineEnds) {
    const std::string crlf = ExampleDesignFile();
    const std::string lf = Replaced(crlf, "\r\n", "\n");
    // Header and loop record retyped with commas, the rest of the file taken from the first pipe
    // record on. The doubled comma in "3,,4" must count as one separator, not as an empty value
    // between two.
    const std::string commas =
        "English\n1,4,4,4,1,-2,3,,4\r\n" + crlf.substr(crlf.find(" 1 \r\n 2 "));
    // Position 9 is just behind "English" and its CR LF. Line ends become blanks, and then a blank
    // run before a minus gets a comma, so "1 \r\n-2" turns into "1 ,-2" and runs of mixed
    // separators are covered too.
    const std::string spread = Replaced(Replaced(crlf.substr(9), " \r\n", "   "), "   -", " ,-");
    for (const std::string& text : {lf, commas, "English\r\n" + spread, "English\n" + spread}) {
        Network net;
        ReadDesignFile(text, net);
        EXPECT_TRUE(net == ExampleNetwork()) << text;
    }
}

// The unit word counts whatever its case, after a byte-order mark an editor may
// have put in front of it.
TEST(DesignFileReader, FirstLineChoosesMetricByAnMOfEitherCase) {
    struct Case {
        const char* firstLine;
        const char* system;
    };
    // The first character after a byte-order mark decides, so " Metric" with its leading blank is
    // English. The rest of the line is ignored: if the 1 and 2 of "Mxyz, 1, 2" were taken as
    // counts, the 7 further down would not arrive as node 1's head.
    for (const Case c :
         {Case{"Metric", "Metric"}, Case{"metric", "Metric"}, Case{"", "English"},
          Case{"English", "English"}, Case{"M", "Metric"}, Case{"Mxyz, 1, 2", "Metric"},
          Case{" Metric", "English"}, Case{"Metric\r", "Metric"}, Case{"\xff\x00M", "English"},
          Case{"\xef\xbb\xbfMetric", "Metric"}, Case{"\xef\xbb\xbfmetric\r", "Metric"},
          Case{"\xef\xbb\xbf", "English"}, Case{"mETRIC", "Metric"}}) {
        Network net = FilledNetwork();
        ReadDesignFile(std::string(c.firstLine) + "\n 0 \n 0 \n 0 \n 7 \n", net);
        EXPECT_EQ(net.units.UnitSystem, c.system) << c.firstLine;
        EXPECT_EQ(net.nodes[1].pressureHead, 7);
    }
}

TEST(DesignFileReader, CoordinatesTravelWithThePipeOfTheSameNumber) {
    // More nodes than pipes: nodes 2 and 3 keep their coordinates.
    Network net = FilledNetwork();
    const Network before = net;
    // No loops, three nodes, one pipe. The pipe record ends in 11 and 12, the coordinates of node
    // 1; the node records are the pairs of elevation and inflow (1, 2), (3, 4) and (5, 6), which
    // gives node 3 its elevation of 5.
    ReadDesignFile("English\n0\n3\n1\n1 2 10 6 1 100 11 12\n1 2 3 4 5 6\n9\n", net);
    EXPECT_EQ(net.nodes[1].x, 11);
    EXPECT_EQ(net.nodes[1].y, 12);
    EXPECT_EQ(net.nodes[2].x, before.nodes[2].x);
    EXPECT_EQ(net.nodes[3].y, before.nodes[3].y);
    EXPECT_EQ(net.nodes[3].elevation, 5);
    // More pipes than nodes: node 2's coordinates are read although it is above the count.
    ReadDesignFile("English\n0\n1\n2\n1 2 10 6 1 100 11 12\n2 1 10 6 1 100 21 22\n1 2\n9\n", net);
    EXPECT_EQ(net.nodes[2].x, 21);
    EXPECT_EQ(net.nodes[2].y, 22);
    EXPECT_EQ(net.nodes[2].elevation, 3);  // from the first read
}

TEST(DesignFileReader, FractionsInIntegerFieldsRoundHalfToEven) {
    Network net;
    // 0.4 and 0.5 go to 0, 1.5 and 2.5 both to 2, 3.5 to 4 and -0.5 to 0. As the node count rounds
    // to 0, no node records are expected and the 8 after the two pipes is the pressure head.
    ReadDesignFile("English\n0.4\n0.5\n1.5\n1.5 2.5 1 1 1 1 1 1\n3.5 -0.5 1 1 1 1 1 1\n8\n", net);
    EXPECT_EQ(net.loopCount, 0);
    EXPECT_EQ(net.nodeCount, 0);
    EXPECT_EQ(net.pipeCount, 2);
    EXPECT_EQ(net.pipes[1].fromNode, 2);
    EXPECT_EQ(net.pipes[1].toNode, 2);
    EXPECT_EQ(net.pipes[2].fromNode, 4);
    EXPECT_EQ(net.pipes[2].toNode, 0);
    EXPECT_EQ(net.nodes[1].pressureHead, 8);
}

TEST(DesignFileReader, TakesValuesUpToTheFloatRange) {
    Network net;
    // The second value is close to the largest float in size, and the third is the smallest one
    // above zero. A value that small must neither be refused as out of range nor be flushed to 0.
    ReadDesignFile("English\n0\n1\n0\n1e38\n-3.402823E+38\n1.401298E-45\n", net);
    EXPECT_EQ(net.nodes[1].elevation, 1e38f);
    EXPECT_EQ(net.nodes[1].inflow, -3.402823e38f);
    EXPECT_GT(net.nodes[1].pressureHead, 0);
}

TEST(DesignFileReader, ABadFileFailsAndChangesNothing) {
    const std::string good = ExampleDesignFile();
    std::string junk;
    // 37 is odd, so the 512 steps run through all 256 byte values twice, separators, digits and
    // NUL among them, and the junk is the same on each run.
    for (int i = 0; i < 512; ++i)
        junk += static_cast<char>((i * 37 + 11) % 256);
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases cover text that ends early, counts that are negative or over the limits, and
    // values that do not fit their field. 1e38 is a valid float but no count or node number, 40000
    // is beyond a 16-bit integer, and 1e39 is beyond a float. Cutting 7 characters removes exactly
    // the last value, " 150 " with its line end.
    const Case cases[] = {
        {"empty file", ""},
        {"first line only", "English"},
        {"no counts", "English\r\n"},
        {"one value short", good.substr(0, good.size() - 7)},
        {"cut in the pipe records", good.substr(0, good.size() / 2)},
        {"binary junk", junk},
        {"binary junk after the first line", "English\r\n" + junk},
        {"NUL bytes", std::string("English\r\n 0 \0 0 \r\n 0 \r\n 1 \r\n", 24)},
        {"huge loop count", "English\r\n 30000 \r\n 1 \r\n 1 \r\n"},
        {"51 loops", "English\r\n 51 \r\n 0 \r\n 0 \r\n"},
        {"201 nodes", "English\r\n 0 \r\n 201 \r\n 0 \r\n"},
        {"201 pipes", "English\r\n 0 \r\n 0 \r\n 201 \r\n"},
        {"51 entries in a loop", "English\r\n 1 \r\n 0 \r\n 0 \r\n 51 \r\n"},
        {"count beyond 16 bits", "English\r\n 99999 \r\n 0 \r\n 0 \r\n 1 \r\n"},
        {"negative loop count", "English\r\n-1 \r\n 0 \r\n 0 \r\n 1 \r\n"},
        {"negative node count", "English\r\n 0 \r\n-3 \r\n 0 \r\n 1 \r\n"},
        {"negative entry count", "English\r\n 1 \r\n 0 \r\n 0 \r\n-5 \r\n 1 \r\n"},
        {"1e38 as a count", "English\r\n 1e38 \r\n 0 \r\n 0 \r\n 1 \r\n"},
        {"1e38 as a node number",
         Replaced(good, " 3 \r\n 4 \r\n 1200.5", " 1e38 \r\n 4 \r\n 1200.5")},
        {"1e39 as a length", Replaced(good, "1200.5", "1e39")},
        {"-1e39 as the last value", Replaced(good, " 150 \r\n", "-1e39 \r\n")},
        {"a word for a number", Replaced(good, "1200.5", "long")},
        {"nan", Replaced(good, "1200.5", "nan")},
        {"inf", Replaced(good, "1200.5", "inf")},
        {"two points", Replaced(good, "1200.5", "1200.5.5")},
        {"tab-separated", Replaced(good, " \r\n", "\t")},
        {"node number 40000", Replaced(good, " 3 \r\n 4 \r\n 1200.5", " 40000 \r\n 4 \r\n 1200.5")},
    };
    for (const Case& c : cases) {
        // A fresh network for each case, so that what one case leaves behind cannot affect the
        // next. The error code itself is left open; it only has to differ from 0.
        Network net = FilledNetwork();
        EXPECT_NE(CodeOf([&] { ReadDesignFile(c.text, net); }), 0) << c.what;
        EXPECT_TRUE(net == FilledNetwork()) << c.what;
    }
}

// A file larger than any network needs is refused before it is read, and the
// network stays as it was.
TEST(DesignFileReader, AFileLargerThanAFullNetworkNeedsIsRefusedUnread) {
    TempDir dir;
    const std::string good = ExampleDesignFile();
    // Blanks are separators, so the padded text still holds a complete design and only its size
    // can be the reason for refusal.
    WriteBytes(dir / "padded.pna", good + std::string(MaxDesignFileBytes, ' '));
    Network net = FilledNetwork();
    EXPECT_NE(CodeOf([&] { LoadDesignFile(dir / "padded.pna", net); }), 0);
    EXPECT_TRUE(net == FilledNetwork());

    // The largest file the program writes for a full network is well inside.
    Network full;
    full.units.UnitSystem = "English";
    full.loopCount = MaxLoops;
    full.nodeCount = MaxNodes;
    full.pipeCount = MaxPipes;
    for (int i = 1; i <= MaxLoops; ++i) {
        full.loops[i].entryCount = MaxPipesPerLoop;
        for (int e = 1; e <= MaxPipesPerLoop; ++e)
            full.loops[i].entries[e] = -3.402823e38f;
    }
    // Values with long texts, such as -32768 and -3.402823e38, make the file large. The loop also
    // fills the nodes by pipe number, which needs MaxNodes to be no smaller than MaxPipes.
    for (int j = 1; j <= MaxPipes; ++j) {
        full.pipes[j] = {-32768, -32768, -3.402823e38f, -3.402823e38f, -3.402823e38f, -3.402823e38f,
                         0,      0};
        full.nodes[j].x = full.nodes[j].y = full.nodes[j].elevation = full.nodes[j].inflow =
            -1.175494e-38f;
    }
    WriteBytes(dir / "full.pna", DesignFileText(full));
    Network back;
    LoadDesignFile(dir / "full.pna", back);
    EXPECT_EQ(back.pipeCount, MaxPipes);
    // The limit must leave at least twice the room that this network takes.
    EXPECT_LT(DesignFileText(full).size() * 2, MaxDesignFileBytes);
}

TEST(DesignFileReader, AMissingFileFailsWithItsCode) {
    Network net = FilledNetwork();
    EXPECT_EQ(CodeOf([&] { LoadDesignFile("/nonexistent-dir/none.pna", net); }), FileNotFound);
    EXPECT_EQ(CodeOf([&] { LoadDesignFile("/", net); }), PathFileAccessError);
    EXPECT_EQ(CodeOf([&] { LoadDesignFile("", net); }), BadFileName);
    // One comparison covers the three failed loads, as a change made by an earlier one would still
    // show here.
    EXPECT_TRUE(net == FilledNetwork());
}

TEST(DesignFileReader, ReadsTheShippedExamples) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    // Has to stop the test, because building a std::string from a null pointer is undefined.
    ASSERT_NE(dataDir, nullptr);
    const std::string examples = std::string(dataDir) + "/examples/";
    Network net;
    LoadDesignFile(examples + "jeppson_3loop.pna", net);
    EXPECT_EQ(net.units.UnitSystem, "English");
    EXPECT_EQ(net.loopCount, 3);
    EXPECT_EQ(net.nodeCount, 6);
    EXPECT_EQ(net.pipeCount, 8);
    EXPECT_EQ(net.loops[1].entries[3], -8);
    EXPECT_EQ(net.pipes[8].fromNode, 1);
    EXPECT_EQ(net.pipes[8].toNode, 3);
    EXPECT_EQ(net.pipes[8].length, 3000);
    EXPECT_EQ(net.nodes[2].x, 1791.667f);
    EXPECT_EQ(net.nodes[6].inflow, -5);
    EXPECT_EQ(net.nodes[1].pressureHead, 300);
    // Read over the three-loop network on purpose: the unit system and the pipe count, 8 before,
    // must be replaced.
    LoadDesignFile(examples + "jeppson_2loop_metric.pna", net);
    EXPECT_EQ(net.units.UnitSystem, "Metric");
    EXPECT_EQ(net.pipeCount, 7);
    EXPECT_EQ(net.pipes[1].length, 609.6f);
}

}  // namespace
}  // namespace pna
