/*
 * Tests the text that DesignFileText makes of a network and the file that SaveDesignFile puts on
 * disk. Small networks are compared with literal text, and one with its tables full goes out as
 * text and back through ReadDesignFile. Counts outside their tables and a directory without write
 * permission must fail with a given code and leave the old files as they were. The last test needs
 * PNA_DATA_DIR to be set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "designfile/design_file.hpp"
#include "designfile/example_design.hpp"
#include "support/code_of.hpp"
#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;

// The float of a decimal with at most 7 significant digits, which the file keeps exactly.
float SevenDigitValue(int serial) {
    // The mantissa stays within -9999999 to 9999999 and the exponent within -13 to 7. Serial 1
    // gives 7932 - 9999999 = -9992067 and exponent -12, so neighbouring fields differ and a swap
    // shows.
    const int mantissa = (serial * 7919 + 13) % 19999999 - 9999999;
    return std::stof(std::to_string(mantissa) + "e" + std::to_string(serial % 21 - 13));
}

// Every table at its capacity and every field of the layout set.
Network FullNetwork() {
    Network net;
    net.units.UnitSystem = "Metric";
    net.loopCount = MaxLoops;
    net.nodeCount = MaxNodes;
    net.pipeCount = MaxPipes;
    int serial = 0;
    for (int i = 1; i <= MaxLoops; ++i) {
        net.loops[i].entryCount = MaxPipesPerLoop;
        for (int e = 1; e <= MaxPipesPerLoop; ++e)
            net.loops[i].entries[e] = SevenDigitValue(++serial);
    }
    // x and y are filled up to MaxPipes, not MaxNodes, because the layout writes the coordinates
    // of slot j with pipe j.
    for (int j = 1; j <= MaxPipes; ++j) {
        Pipe& pipe = net.pipes[j];
        pipe.fromNode = static_cast<int16_t>(j * 3 - 400);
        pipe.toNode = static_cast<int16_t>(32767 - j);
        for (float* value : {&pipe.length, &pipe.diameter, &pipe.assumedFlow, &pipe.hwC,
                             &net.nodes[j].x, &net.nodes[j].y})
            *value = SevenDigitValue(++serial);
    }
    for (int k = 1; k <= MaxNodes; ++k) {
        net.nodes[k].elevation = SevenDigitValue(++serial);
        net.nodes[k].inflow = SevenDigitValue(++serial);
    }
    // The layout ends with a single pressure head, that of node 1.
    net.nodes[1].pressureHead = SevenDigitValue(++serial);
    return net;
}

// Expects each line, the last included, to end in \r\n; the entries come without it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(DesignFileWriter, WritesTheLayoutByteForByte) {
    EXPECT_EQ(DesignFileText(ExampleNetwork()), ExampleDesignFile());

    struct Case {
        const char* system;
        float pressureHead;
        const char* text;
    };
    // The unit system is written as it stands, even empty or in lower case. Numbers keep seven
    // digits, so 12345678 becomes 1.234568E+07; a minus takes the place of the leading blank, and
    // a fraction has no zero before its point.
    for (const Case c :
         {Case{"", 1.5f, "\r\n 0 \r\n 0 \r\n 0 \r\n 1.5 \r\n"},
          Case{"Metric", 12345678, "Metric\r\n 0 \r\n 0 \r\n 0 \r\n 1.234568E+07 \r\n"},
          Case{"English", -2, "English\r\n 0 \r\n 0 \r\n 0 \r\n-2 \r\n"},
          Case{"metric", .0001234f, "metric\r\n 0 \r\n 0 \r\n 0 \r\n .0001234 \r\n"}}) {
        Network net;
        net.units.UnitSystem = c.system;
        net.nodes[1].pressureHead = c.pressureHead;
        EXPECT_EQ(DesignFileText(net), c.text);
    }
}

TEST(DesignFileWriter, HasOneLinePerValue) {
    Network net;
    net.units.UnitSystem = "English";
    net.loopCount = 3;
    net.nodeCount = 9;
    net.pipeCount = 11;
    net.loops[1].entryCount = 4;
    net.loops[2].entryCount = 5;
    net.loops[3].entryCount = 6;
    const std::string text = DesignFileText(net);
    // Four head lines, 3 entry counts, 15 entries, 11 pipes of 8 lines, 9 nodes of 2 and the
    // pressure head make 129. The 88 includes 11 coordinate pairs, although there are 9 nodes.
    EXPECT_EQ(Lines(text).size(), 4u + 3 + (4 + 5 + 6) + 88 + 18 + 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 + 3 + 15 + 88 + 18 + 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4 + 3 + 15 + 88 + 18 + 1);
    for (const std::string& line : Lines(text))
        EXPECT_TRUE(line == "English" || line.ends_with(' ')) << line;
}

TEST(DesignFileWriter, ARetrieveGivesBackEveryValueOfAFullNetwork) {
    const Network full = FullNetwork();
    Network net;
    ReadDesignFile(DesignFileText(full), net);
    EXPECT_TRUE(net == full);
    EXPECT_EQ(DesignFileText(net), DesignFileText(full));
}

TEST(DesignFileWriter, ACountOutsideItsTableFailsWithCodeNine) {
    const auto withLoops = [](Network& net) { net.loopCount = MaxLoops + 1; };
    const auto withNodes = [](Network& net) { net.nodeCount = MaxNodes + 1; };
    const auto withPipes = [](Network& net) { net.pipeCount = MaxPipes + 1; };
    const auto withEntries = [](Network& net) { net.loops[3].entryCount = MaxPipesPerLoop + 1; };
    const auto withNegativePipes = [](Network& net) { net.pipeCount = -3; };
    const auto withNegativeEntries = [](Network& net) { net.loops[2].entryCount = -1; };
    for (const auto& change : {+withLoops, +withNodes, +withPipes, +withEntries, +withNegativePipes,
                               +withNegativeEntries}) {
        Network net = ExampleNetwork();
        // Brings loops 2 and 3 into use, so that their bad entry counts are reached; it comes
        // before change, which may set loopCount itself.
        net.loopCount = 3;
        change(net);
        EXPECT_EQ(CodeOf([&] { DesignFileText(net); }), SubscriptOutOfRange);
    }
}

TEST(DesignFileWriter, SaveWritesTheFileAndAFailedSaveLeavesTheOldOne) {
    TempDir dir;
    SaveDesignFile(dir / "net.pna", ExampleNetwork());
    EXPECT_EQ(FileBytes(dir / "net.pna"), ExampleDesignFile());

    WriteBytes(dir / "old.pna", "old design\r\n");
    Network tooMany = ExampleNetwork();
    tooMany.pipeCount = MaxPipes + 1;
    // A refused count leaves the bytes of old.pna alone, and the list of names below shows neither
    // new.pna nor a temporary file.
    EXPECT_EQ(CodeOf([&] { SaveDesignFile(dir / "old.pna", tooMany); }), SubscriptOutOfRange);
    EXPECT_EQ(FileBytes(dir / "old.pna"), "old design\r\n");
    EXPECT_EQ(CodeOf([&] { SaveDesignFile(dir / "new.pna", tooMany); }), SubscriptOutOfRange);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"net.pna", "old.pna"}));
}

TEST(DesignFileWriter, ASaveIntoAReadOnlyDirectoryIsCodeSeventyAndLeavesNoFile) {
    TempDir dir;
    fs::create_directory(dir / "ro");
    WriteBytes(dir / "ro/old.pna", "old design\r\n");
    // Comes after old.pna is written, since mode 0555 lets no file be created here, not even a
    // temporary one beside an existing file.
    fs::permissions(dir / "ro", fs::perms(0555));
    const Network net = ExampleNetwork();
    EXPECT_EQ(CodeOfUnprivileged([&] { SaveDesignFile(dir / "ro/new.pna", net); }),
              PermissionDenied);
    EXPECT_EQ(CodeOfUnprivileged([&] { SaveDesignFile(dir / "ro/old.pna", net); }),
              PermissionDenied);
    EXPECT_EQ(NamesIn(dir / "ro"), std::vector<std::string>{"old.pna"});
    EXPECT_EQ(FileBytes(dir / "ro/old.pna"), "old design\r\n");
}

TEST(DesignFileWriter, TheShippedExamplesReadAndWriteBackUnchanged) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    for (const char* name :
         {"jeppson_2loop.pna", "jeppson_2loop_metric.pna", "jeppson_3loop.pna"}) {
        const std::string path = std::string(dataDir) + "/examples/" + name;
        Network net;
        LoadDesignFile(path, net);
        // The text in memory is compared first and the saved file after it, so a failure tells
        // which of the two steps differs.
        EXPECT_EQ(DesignFileText(net), FileBytes(path)) << name;
        TempDir dir;
        SaveDesignFile(dir / name, net);
        EXPECT_EQ(FileBytes(dir / name), FileBytes(path)) << name;
    }
}

}  // namespace
}  // namespace pna
