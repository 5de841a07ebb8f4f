/*
 * Feeds EPANET .inp texts to the importer and compares the resulting network, notice or refusal
 * with values written by hand. Most texts are built in memory and go through ImportInp; the last
 * test reads shipped files through ImportInpFile. Expected node numbers rest on one rule: the
 * reservoir becomes node 1 and the junctions follow in file order, while pipes keep their file
 * order. Refusals are compared by their words, so a change of wording or of line counting shows up
 * here.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "designfile/whole_file.hpp"
#include "hydraulics/consistency_check.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "interop/import_refusal.hpp"
#include "interop/inp_import.hpp"
#include "interop/interop_files.hpp"

namespace pna {
namespace {

using testing::ScriptedAnalysis;

// The words of the refusal of `text` read as the file `name`; "" and a failure
// when it is read.
std::string RefusalOf(std::string_view text, const std::string& name) {
    // Only ImportRefusal is caught. Another exception type leaves this helper and fails the
    // calling test instead of passing as a refusal.
    try {
        ImportInp(text, name);
    } catch (const ImportRefusal& refusal) {
        return refusal.what();
    }
    // ADD_FAILURE does not stop the test, so a table of cases runs on to its end. The empty string
    // returned then also fails the caller's search for the expected words.
    ADD_FAILURE() << text << ": read";
    return "";
}

// A small network as hand and script write them: sections in an odd order and
// case, tabs, comments, a reservoir after the junctions, text IDs out of order,
// far and negative coordinates, several demand categories, sections PNA reads over.
constexpr const char* kQuirky =
    ";header comment\n"
    "[title]\nquirky net\n"
    "[OPTIONS]\n\tUnits\tLPS ; litres\n headloss H-W\n"
    "[Pipes]\n"
    "; ID from to length diameter C\n"
    "P-b\tJ9  R  100 300 120\n"
    "P-a J9\tJ2 200 250 110 0 Open\n"
    "a3 J2 R 300 200 100 Open\n"
    "[JUNCTIONS]\n J9 12.5 10 pat1\n J2 -3 ;no demand\n"
    "[RESERVOIRS]\nR 50\n"
    "[DEMANDS]\nJ2 4 pat1 ;domestic\nJ2 6 ;fire\n"
    "[COORDINATES]\nR -1e6 2e6\nJ9 -999990 2e6\nJ2 -1e6 1999990\n"
    "[TAGS]\nNODE J9 main\n[PATTERNS]\npat1 1 1.2\n[TIMES]\nDuration 24:00\n"
    "[VERTICES]\nP-a 1 1\n[END]\n[JUNCTIONS]\nafter-the-end 0 0\n";

// J9 is listed before J2, so they become nodes 2 and 3 behind reservoir R. Three pipes on three
// nodes close 3 - 3 + 1 = 1 loop. The count of 3 nodes also shows that the junction after [END] is
// not read.
TEST(InpImport, AFileAsHandsAndScriptsWriteItReads) {
    const ImportedDesign design = ImportInp(kQuirky, "quirky.inp");
    const Network& net = design.net;
    EXPECT_EQ(net.units.UnitSystem, "Metric");
    EXPECT_EQ(net.pipeLengths, PipeLengths::AsEntered);
    ASSERT_EQ(net.nodeCount, 3);
    ASSERT_EQ(net.pipeCount, 3);
    EXPECT_EQ(net.ids.nodes[1], "R");
    EXPECT_EQ(net.ids.nodes[2], "J9");
    EXPECT_EQ(net.ids.nodes[3], "J2");
    EXPECT_EQ(net.ids.pipes[2], "P-a");
    // The reservoir's head of 50 is held wholly as pressure head, over an elevation of 0.
    EXPECT_EQ(net.nodes[1].pressureHead, 50);
    EXPECT_EQ(net.nodes[1].elevation, 0);
    EXPECT_EQ(net.nodes[2].elevation, 12.5f);
    // Draws are negative inflows in cubic metres per second: 10 / 1000 = 0.01.
    EXPECT_EQ(net.nodes[2].inflow, -0.01f);  // 10 LPS
    EXPECT_EQ(net.nodes[3].inflow, -0.01f);  // 4 + 6 LPS from [DEMANDS]
    // The reservoir supplies the sum of the draws, 0.01 + 0.01, with the opposite sign.
    EXPECT_EQ(net.nodes[1].inflow, 0.02f);
    EXPECT_EQ(net.nodes[2].x, -999990);
    EXPECT_EQ(net.pipes[1].fromNode, 2);
    EXPECT_EQ(net.pipes[1].toNode, 1);
    EXPECT_EQ(net.pipes[1].diameter, 30);  // 300 mm in cm
    EXPECT_EQ(net.pipes[2].hwC, 110);
    EXPECT_EQ(net.loopCount, 1);
    // No answers are queued, so a finding would be answered with Closed.
    ScriptedAnalysis check;
    Network checked = net;
    EXPECT_EQ(CheckInputConsistency(checked, check, check), CheckResult::Passed);
    // Must stop the test here, since front() on an empty notice is undefined.
    ASSERT_FALSE(design.notice.empty());
    EXPECT_EQ(design.notice.front(), "Read over: [TAGS], [PATTERNS], [TIMES], [VERTICES]");
}

TEST(InpImport, EveryFlowUnitBecomesCfsOrCms) {
    // A null unit stands for a file without a UNITS line, which must read as gpm: 100 / 448.831 is
    // about 0.2228 cfs. The lower-case "gpm" row shows that the case of a unit does not matter.
    struct Case {
        const char* unit;
        const char* system;
        float inflow;  // of a demand of 100
    };
    const Case cases[] = {
        {nullptr, "English", -100 / 448.831f},
        {"CFS", "English", -100},
        {"gpm", "English", -100 / 448.831f},
        {"MGD", "English", -100 / 0.64632f},
        {"IMGD", "English", -100 / 0.5382f},
        {"AFD", "English", -100 / 1.9837f},
        {"LPS", "Metric", -0.1f},
        {"LPM", "Metric", -100 / 60000.0f},
        {"MLD", "Metric", -100 / 86.4f},
        {"CMH", "Metric", -100 / 3600.0f},
        {"CMD", "Metric", -100 / 86400.0f},
        {"CMS", "Metric", -100},
    };
    for (const Case& c : cases) {
        const std::string units = c.unit ? std::string("[OPTIONS]\nUNITS ") + c.unit : "";
        // The leading line break ends the UNITS line, or leaves a blank first line when there is
        // none. The IDs equal the node numbers the import gives, so junction 2 is nodes[2] below.
        const std::string text = units +
                                 "\n[JUNCTIONS]\n2 0 100\n3 0 0\n[RESERVOIRS]\n1 10\n[PIPES]\n"
                                 "a 1 2 10 100 100\nb 2 3 10 100 100\nc 3 1 10 100 100\n";
        const ImportedDesign design = ImportInp(text, "units.inp");
        EXPECT_EQ(design.net.units.UnitSystem, c.system) << (c.unit ? c.unit : "none");
        // The comparison allows a few units in the last place, so the importer may multiply or
        // divide in another order than the table does.
        EXPECT_FLOAT_EQ(design.net.nodes[2].inflow, c.inflow) << (c.unit ? c.unit : "none");
        // The file's 100 is millimetres in a metric network, held as 10 cm, and inches in an
        // English one, held as it stands.
        EXPECT_EQ(design.net.pipes[1].diameter, std::string(c.system) == "Metric" ? 10 : 100)
            << (c.unit ? c.unit : "none");
    }
}

TEST(InpImport, WhatPnaCannotHoldIsRefusedNamingFileLineSectionAndItem) {
    constexpr const char* Base =
        "[JUNCTIONS]\nJ2 0 1\nJ3 0 1\n[RESERVOIRS]\nR1 10\n[PIPES]\n"
        "P1 R1 J2 10 100 100\nP2 J2 J3 10 100 100\nP3 J3 R1 10 100 100\n";
    struct Case {
        const char* extra;  // appended to Base
        const char* words;
    };
    // Sections may be opened a second time, which lets an extra add to Base's own. "1O" ends in
    // the letter O, and 1e39 is a number but beyond the largest float, about 3.4e38. The last case
    // has no line number because the fault is found in the finished plan, where J2 is node 2
    // behind the reservoir.
    const Case cases[] = {
        {"[PUMPS]\nPU1 J2 J3 HEAD c1\n", "net.inp, line 11, [PUMPS] PU1: a pump"},
        {"[VALVES]\nV1 J2 J3 100 PRV 5 0\n", "line 11, [VALVES] V1: a valve"},
        {"[TANKS]\nT1 10 1 0 5 10 0\n", "line 11, [TANKS] T1: a tank"},
        {"[RESERVOIRS]\nR2 20\n", "line 11, [RESERVOIRS] R2: a second reservoir"},
        {"[PIPES]\nP4 J2 R1 10 100 100 0 Closed\n", "line 11, [PIPES] P4: a closed pipe"},
        {"[PIPES]\nP4 J2 R1 10 100 100 CV\n", "line 11, [PIPES] P4: a check-valve pipe"},
        {"[STATUS]\nP2 Closed\n", "line 11, [STATUS] P2: a closed pipe"},
        {"[OPTIONS]\nHEADLOSS D-W\n", "line 11, [OPTIONS] HEADLOSS: head losses by D-W"},
        {"[OPTIONS]\nUNITS GALLONS\n", "line 11, [OPTIONS] UNITS: \"GALLONS\" is no flow unit"},
        {"[PIPES]\nP4 J2 J9 10 100 100\n", "line 11, [PIPES] P4: no node of the ID J9"},
        {"[JUNCTIONS]\nJ2 5\n", "line 11, [JUNCTIONS] J2: a second item of this ID"},
        {"[PIPES]\nP1 J2 J3 10 100 100\n", "line 11, [PIPES] P1: a second item of this ID"},
        {"[PIPES]\nP4 J2 J3 1O 100 100\n", "line 11, [PIPES] P4: \"1O\" does not read as a number"},
        {"[PIPES]\nP4 J2 J3 10 0 100\n", "line 11, [PIPES] P4: a length, diameter and roughness"},
        {"[PIPES]\nP4 J2 J3 10\n", "line 11, [PIPES] P4: a value is missing"},
        {"[JUNCTIONS]\nJ4 nan\n", "line 11, [JUNCTIONS] J4: \"nan\" does not read"},
        {"[JUNCTIONS]\nJ4 1e39\n", "line 11, [JUNCTIONS] J4: \"1e39\" does not read"},
        {"[DEMANDS]\nJ7 3\n", "line 11, [DEMANDS] J7: no junction of this ID"},
        {"[PIPES]\nP4 J2 J2 10 100 100\n",
         "net.inp: The plan gives no loops: pipe 4 (P4) joins node 2 (J2) to itself"},
    };
    for (const Case& c : cases) {
        const std::string what = RefusalOf(std::string(Base) + c.extra, "/some/where/net.inp");
        EXPECT_NE(what.find(c.words), std::string::npos) << what;
    }
    // Base alone must read; otherwise the refusals above could come from Base and not from the
    // extra.
    EXPECT_NO_THROW(ImportInp(Base, "net.inp"));
}

// Every refusal names the file as one line of plain text, whatever its name holds.
TEST(InpImport, ARefusalShowsTheFileNameEscapedOnOneLine) {
    // The name holds a line break, an escape character and a delete character, each of which must
    // appear as visible text.
    const std::string name = "/some/where/net\n\033[2J\x7f.inp";
    const char* shown = "net\\n\\x1b[2J\\x7f.inp";
    struct Case {
        const char* text;
        const char* words;  // after the name
    };
    // One refusal for each form of message: at an item with its line, about the file as a whole,
    // and from the loop search, where one pipe between two nodes closes no loop.
    const Case cases[] = {
        {"[JUNCTIONS]\nJ2 0 1\n[PUMPS]\nPU1 J2 J2 HEAD c1\n", ", line 4, [PUMPS] PU1: a pump"},
        {"[JUNCTIONS]\nJ2 0 1\n", ": no reservoir"},
        {"[RESERVOIRS]\nR1 10\n[JUNCTIONS]\nJ2 0 1\n[PIPES]\nP1 R1 J2 10 100 100\n",
         ": The plan gives no loops"},
    };
    for (const Case& c : cases) {
        const std::string what = RefusalOf(c.text, name);
        // Matching from the first character also proves that the directories are dropped from the
        // name.
        EXPECT_TRUE(what.starts_with(shown + std::string(c.words))) << what;
        // The whole message is searched, not just the name, for the raw characters.
        EXPECT_EQ(what.find_first_of("\n\033\x7f"), std::string::npos) << what;
    }
}

TEST(InpImport, BeyondTheCapacitiesIsRefused) {
    std::string nodes = "[RESERVOIRS]\nR 10\n[JUNCTIONS]\n";
    for (int j = 1; j <= MaxNodes; ++j)
        nodes.append("J").append(std::to_string(j)).append(" 0 0\n");
    const std::string what = RefusalOf(nodes, "big.inp");
    EXPECT_NE(what.find("line 203, [JUNCTIONS] J200: more than the 200 nodes"), std::string::npos)
        << what;
}

// Only values other than zero are named: P2 gives no minor loss and J2 an emitter of 0, so neither
// appears.
TEST(InpImport, MinorLossesAndEmittersAreNamedInTheNotice) {
    const ImportedDesign design = ImportInp(
        "[JUNCTIONS]\nJ2 0 1\nJ3 0 1\n[RESERVOIRS]\nR1 10\n[PIPES]\nP1 R1 J2 10 100 100 0.5\n"
        "P2 J2 J3 10 100 100\nP3 J3 R1 10 100 100 2 Open\n[EMITTERS]\nJ3 0.1\nJ2 0\n",
        "net.inp");
    const std::vector<std::string> expected{"Read over: the minor losses of pipes P1, P3",
                                            "Read over: the emitters of nodes J3"};
    // Guards begin() + 2 below. Further notices may follow the two compared.
    ASSERT_GE(design.notice.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(design.notice.begin(), design.notice.begin() + 2), expected);
}

// The shipped benchmark networks: the two-loop network as EPANET's editor writes
// it (CMH, every section), Hanoi as scripts do (LPS, demands in [DEMANDS]).
TEST(InpImport, TheShippedBenchmarkNetworksRead) {
    // The loop counts follow from pipes - nodes + 1: 8 - 7 + 1 = 2 here and 34 - 32 + 1 = 3 for
    // Hanoi.
    const ImportedDesign twoLoop = ImportInpFile(testing::DataPath("networks/two_loop.inp"));
    EXPECT_EQ(twoLoop.net.nodeCount, 7);
    EXPECT_EQ(twoLoop.net.pipeCount, 8);
    EXPECT_EQ(twoLoop.net.loopCount, 2);
    EXPECT_FLOAT_EQ(twoLoop.net.nodes[6].inflow, -330 / 3600.0f);
    EXPECT_FLOAT_EQ(twoLoop.net.nodes[1].inflow, 1120 / 3600.0f);
    const ImportedDesign hanoi = ImportInpFile(testing::DataPath("networks/hanoi.inp"));
    EXPECT_EQ(hanoi.net.nodeCount, 32);
    EXPECT_EQ(hanoi.net.pipeCount, 34);
    EXPECT_EQ(hanoi.net.loopCount, 3);
    // 19940 / 3600 is about 5.5389. The tolerance leaves room for the rounding of the many demands
    // summed into it.
    EXPECT_NEAR(hanoi.net.nodes[1].inflow, 19940 / 3600.0, 1e-5);
}

}  // namespace
}  // namespace pna
