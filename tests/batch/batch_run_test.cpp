/*
 * Runs the batch program in-process through RunBatch and checks what a caller could observe: the
 * exit status, the exact diagnostic text and the files left on disk. RunWith catches both output
 * streams in an Outcome, while Options and Sizing build settings that send reports into a TempDir
 * owned by the test. Most cases then list that directory, so an extra or missing file fails as
 * surely as a wrong message. Designs that need a fault are made by loading an example, changing it
 * and saving it under a new path. Status 0 stands for success, 1 for a failed run and 3 for
 * results outside the limits under strict.
 */
#include "batch/batch_run.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "designfile/design_file.hpp"
#include "support/design_reader.hpp"
#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::TestDataPath;

// Each name serves twice: as the stem of the design file to load and as the prefix of the reports
// expected from it.
const std::vector<std::string> kExampleNames = {"jeppson_2loop", "jeppson_2loop_metric",
                                                "jeppson_3loop"};

// PNA_EXAMPLES_DIR is a macro the build has to define as a string literal; the name is given
// without directory or extension.
std::string ExamplePath(const std::string& name) {
    return std::string(PNA_EXAMPLES_DIR) + "/" + name + ".pna";
}

// What one run gave back. The two texts are kept apart so a test can demand that nothing at all
// was said on one of them.
struct Outcome {
    int status;
    std::string diagnostics;
    std::string results;
};

// The streams are local to the call, so texts of successive runs never mix, even when a test runs
// the same options twice.
Outcome RunWith(const BatchOptions& options) {
    std::ostringstream diagnostics;
    std::ostringstream results;
    const int status = RunBatch(options, diagnostics, results);
    return {status, diagnostics.str(), results.str()};
}

// The options keep only the path of `out`, so the TempDir must outlive every run made with them.
// All other settings stay at their defaults, which write the flow and the node report.
BatchOptions Options(const std::string& design, const TempDir& out) {
    BatchOptions options;
    options.design = design;
    options.outputDirectory = out.path().string();
    return options;
}

TEST(BatchRun, EveryExampleWritesItsTwoReportsAndSaysNothing) {
    for (const std::string& name : kExampleNames) {
        // A fresh directory for each example; with a shared one the listing below would also hold
        // the reports of the examples before it.
        TempDir out;
        const Outcome got = RunWith(Options(ExamplePath(name), out));
        EXPECT_EQ(got.status, 0) << name << ": " << got.diagnostics;
        EXPECT_EQ(got.diagnostics, "") << name;
        // The comparison is ordered and complete: flow before node, and nothing else in the
        // directory.
        EXPECT_EQ(out.Names(), (std::vector<std::string>{name + "-flow.prn", name + "-node.prn"}));
        EXPECT_TRUE(FileBytes(out / (name + "-flow.prn")).starts_with("        Flow Data for"));
        EXPECT_TRUE(FileBytes(out / (name + "-node.prn")).starts_with("        Node Data for"));
    }
}

TEST(BatchRun, OnlyTheChosenReportIsWrittenIntoADirectoryMadeForIt) {
    TempDir out;
    BatchOptions options = Options(ExamplePath("jeppson_3loop"), out);
    // Neither `reports` nor `today` exists yet, so the run has to make both levels.
    options.outputDirectory = out / "reports/today";
    // The node report stays on by default, which leaves it as the one file expected.
    options.flowReport = false;
    EXPECT_EQ(RunWith(options).status, 0);
    EXPECT_EQ(NamesIn(options.outputDirectory), std::vector<std::string>{"jeppson_3loop-node.prn"});
}

TEST(BatchRun, ARaisedToleranceIsToldAndTheRunStillSucceeds) {
    TempDir out;
    const std::string design = TestDataPath("capacity_grid.pna");
    const Outcome got = RunWith(Options(design, out));
    EXPECT_EQ(got.status, 0);
    // Compared as a whole, so the pass count and both tolerances are pinned: a change to the
    // solver that ends the run after another number of passes shows up here.
    EXPECT_EQ(got.diagnostics, "pna: " + design +
                                   ": the tolerance had to be raised from 0.100E-04 to 0.200E-04"
                                   " to end the run after 50 passes\n");
    // The warning costs no output: both reports are still written.
    EXPECT_EQ(out.Names().size(), 2u);
}

// A design file in `dir` made from the two-loop example with one change.
std::string ChangedExample(const TempDir& dir, const std::function<void(Network&)>& change) {
    // The example is changed in memory and never on disk. The result always has the same name, so
    // a second call with the same directory would replace the first design.
    Network net = ReadDesign(ExamplePath("jeppson_2loop"));
    change(net);
    const std::string path = dir / "changed.pna";
    SaveDesignFile(path, net);
    return path;
}

TEST(BatchRun, ResultsOutsideTheLimitsAreNamedAndOnlyStrictFails) {
    TempDir dir;
    const std::string design = ChangedExample(dir, [](Network& net) {
        net.limits.minPressureHead = 1e6f;  // no node reaches it
        net.limits.maxVelocity = 1e6f;      // every pipe keeps it
    });
    // Read back only for its node count, the number of diagnostic lines to expect.
    const Network solved = ReadDesign(design);
    // The reports go into the directory that also holds the design, which is why three files are
    // counted at the end.
    BatchOptions options = Options(design, dir);
    const Outcome lenient = RunWith(options);
    EXPECT_EQ(lenient.status, 0);
    std::istringstream lines(lenient.diagnostics);
    int n = 0;
    // Line n must speak of node n, so the loop checks the order as well as the wording. Searching
    // backwards from position 0 can match only at the start, which makes the call a prefix test.
    for (std::string line; std::getline(lines, line);) {
        ++n;
        EXPECT_EQ(line.rfind("pna: " + design + ": outside the design limits: node " +
                                 std::to_string(n) + ": pressure head ",
                             0),
                  0u)
            << line;
    }
    // One line for each node and no more; a line about a pipe's velocity would have failed the
    // prefix test above.
    EXPECT_EQ(n, solved.nodeCount);
    options.strict = true;
    // The same design and directory again with only strict changed, so the second run writes over
    // the first one's reports and any difference in status comes from that option.
    const Outcome strict = RunWith(options);
    EXPECT_EQ(strict.status, 3);
    EXPECT_EQ(strict.diagnostics, lenient.diagnostics);
    EXPECT_EQ(dir.Names().size(), 3u);  // the design and its two reports, written either way
}

TEST(BatchRun, LimitsThatEveryResultKeepsSayNothingEvenWhenStrict) {
    TempDir dir;
    const std::string design = ChangedExample(dir, [](Network& net) {
        // A million either way is far beyond any head or velocity of this small network, so no
        // result can fall outside.
        net.limits = {-1e6f, 1e6f, 1e6f};
    });
    BatchOptions options = Options(design, dir);
    options.strict = true;
    const Outcome got = RunWith(options);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.diagnostics, "");
}

TEST(BatchRun, TheIterationReportHoldsEveryPassOfTheSolve) {
    TempDir out;
    BatchOptions options = Options(ExamplePath("jeppson_3loop"), out);
    // Both default reports are turned off, so the listing below proves that the iteration report
    // can be asked for alone.
    options.flowReport = options.nodeReport = false;
    options.iterationsReport = true;
    EXPECT_EQ(RunWith(options).status, 0);
    ASSERT_EQ(out.Names(), std::vector<std::string>{"jeppson_3loop-iterations.prn"});
    const std::string bytes = FileBytes(out / "jeppson_3loop-iterations.prn");
    EXPECT_TRUE(bytes.starts_with("        Iteration Table for Network"));
    // Loops 1 and 3 are the first and last of the three-loop example, so pass 1 is there in full.
    // The carriage returns in the pattern also pin the line ends of the report.
    EXPECT_NE(bytes.find("\r\n Pass    1   Loop   1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n Pass    1   Loop   3\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("left out"), std::string::npos);
}

TEST(BatchRun, AFindingOrAnUnreadableDesignFailsWithItsWordsAndWritesNothing) {
    // One way to fail. `design` is a function because its file has to be made inside a directory
    // that exists only while the case runs.
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> design;  // the design file to run
        std::vector<std::string> lines;  // how each line goes on after "pna: PATH: "
    };
    // The opening shared by every load failure; a case adds the code, and the cause where it is
    // checked.
    const std::string loadProblem = "A problem occurred while loading your input file. (A code ";
    const Case cases[] = {
        {"missing file",
         [](const TempDir& dir) { return dir / "absent.pna"; },
         {loadProblem + " 53 error occurred: file not found)"}},
        {"a pipe nobody writes",  // refused at once, not waited on
         [](const TempDir& dir) {
             ::mkfifo((dir / "pipe.pna").c_str(), 0600);
             // Opening a pipe for reading normally blocks until someone opens it for writing, so a
             // run that waited would hang here instead of failing.
             return dir / "pipe.pna";
         },
         {loadProblem + " 75 error occurred"}},
        {"corrupt file",
         [](const TempDir& dir) {
             const std::string bytes = FileBytes(ExamplePath("jeppson_2loop"));
             // The first half of a valid file starts correctly, so the failure comes from the
             // missing rest and not from an unknown format.
             WriteBytes(dir / "cut.pna", bytes.substr(0, bytes.size() / 2));
             return dir / "cut.pna";
         },
         {loadProblem + " 62 error occurred: the file ends too early)"}},
        {"unbalanced",
         [](const TempDir& dir) {
             // The example balances, so taking 1 from a single node leaves a total of -1, the
             // figure the message must show.
             return ChangedExample(dir, [](Network& net) { net.nodes[2].inflow -= 1; });
         },
         {"Your Node Inflow and Outflow do not balance please enter the Edit Node Information "
          "Routine and check this data: Your total Sum of Flows is = -1 Feet^3/second."}},
        {"broken loop",
         [](const TempDir& dir) {
             // Pipe 1 stands between pipes 4 and 2 in loop 1, which closes from its last pipe back
             // to its first. Turning it therefore breaks two joints.
             return ChangedExample(
                 dir, [](Network& net) { std::swap(net.pipes[1].fromNode, net.pipes[1].toNode); });
         },
         // Both joints of the turned pipe, each finding on its own line.
         {"It has been determined that in Loop  1 That pipe  1 or Pipe  2 is inconsistent",
          "It has been determined that in Loop  1 That pipe  4 or Pipe  1 is inconsistent"}},
        {"no assumed flows",
         [](const TempDir& dir) {
             return ChangedExample(dir, [](Network& net) {
                 // Pipes and nodes are numbered from 1, and the count itself is a valid index.
                 for (int p = 1; p <= net.pipeCount; ++p)
                     net.pipes[p].assumedFlow = 0;
             });
         },
         {"There are no assumed flows to begin this analysis. Please use the <Calculate> and "
          "<Assumed Flows> routine to calculate these assumed flows and return to this "
          "procedure."}},
    };
    for (const Case& c : cases) {
        // Design and output live in separate directories, so the output listing is empty exactly
        // when the run wrote nothing.
        TempDir in;
        TempDir out;
        const std::string design = c.design(in);
        const Outcome got = RunWith(Options(design, out));
        EXPECT_EQ(got.status, 1) << c.what;
        std::istringstream lines(got.diagnostics);
        std::string line;
        for (const std::string& start : c.lines) {
            // Asserted rather than expected: without a line read there is nothing to compare. A
            // failure here ends the whole test, later cases included.
            ASSERT_TRUE(std::getline(lines, line)) << c.what << ": " << got.diagnostics;
            EXPECT_TRUE(line.starts_with("pna: " + design + ": " + start))
                << c.what << "\n got: " << line << "\nwant: " << start;
        }
        // After the expected lines the text must be used up, so an additional finding fails the
        // case too.
        EXPECT_FALSE(std::getline(lines, line)) << c.what << ": more lines: " << line;
        EXPECT_EQ(out.Names(), std::vector<std::string>{}) << c.what;
    }
}

TEST(BatchRun, ControlCharactersOfAFileNameAreShownEscapedOnOneLine) {
    TempDir in;
    TempDir out;
    // No such file is made; the failed load is what brings the name into the diagnostics. The
    // octal escape starts a terminal sequence that clears the screen if printed raw.
    const std::string design = in / "two\nlines\t\033[2J\\.pna";
    const Outcome got = RunWith(Options(design, out));
    EXPECT_EQ(got.status, 1);
    // The name's own backslash comes out doubled, otherwise an escaped newline could not be told
    // from a name that really holds a backslash and an n.
    EXPECT_TRUE(got.diagnostics.starts_with("pna: " + in / "two\\nlines\\t\\x1b[2J\\\\.pna: "))
        << got.diagnostics;
    // The one newline left is the end of the message itself.
    EXPECT_EQ(std::count(got.diagnostics.begin(), got.diagnostics.end(), '\n'), 1);
}

// The refusal's own naming of the model escapes it too.
TEST(BatchRun, AModelRefusedByANameWithControlCharactersIsOneEscapedLine) {
    TempDir in;
    TempDir out;
    const std::string model = in / "pump\x01\n.inp";
    // The pump stands on the sixth line of this text, counting the section headings, which is the
    // line number the refusal must give.
    WriteBytes(model, "[JUNCTIONS]\nJ2 0 1\n[RESERVOIRS]\nR1 10\n[PUMPS]\nPU1 R1 J2 HEAD c1\n");
    const Outcome got = RunWith(Options(model, out));
    EXPECT_EQ(got.status, 1);
    // The name appears twice, first as the full path and then bare inside the refusal, and both
    // have to be escaped.
    EXPECT_EQ(got.diagnostics, "pna: " + in / "pump\\x01\\n.inp: pump\\x01\\n.inp, line 6, "
                                              "[PUMPS] PU1: a pump: PNA holds pipes only.\n");
    EXPECT_EQ(out.Names(), std::vector<std::string>{});
}

// Made by one who may not write there: the cause is told, not a missing path.
TEST(BatchRun, AnOutputDirectoryUnderAReadOnlyOneIsPermissionDenied) {
    TempDir out;
    std::filesystem::create_directory(out / "ro");
    // Mode 0555 lets everyone list and enter the directory but create nothing in it. Root is not
    // held back by these bits, hence the unprivileged step below.
    std::filesystem::permissions(out / "ro", std::filesystem::perms(0555));
    BatchOptions options = Options(ExamplePath("jeppson_2loop"), out);
    options.outputDirectory = out / "ro/today";
    // The diagnostics' cause, carried out of the unprivileged step as its code.
    const int told = CodeOfUnprivileged([&] {
        const Outcome got = RunWith(options);
        // RunBatch tells the cause only in words, so finding them is turned into a throw whose
        // code can leave the step. If the words are absent nothing is thrown.
        if (got.diagnostics.find("error occurred: permission denied)") != std::string::npos)
            throw RunTimeError(PermissionDenied);
    });
    EXPECT_EQ(told, PermissionDenied);
    EXPECT_EQ(NamesIn(out / "ro"), std::vector<std::string>{});
}

// The run of options that fails, naming as shown the file it cannot write.
Outcome FailsToWrite(const BatchOptions& options, const std::string& shown) {
    // The outcome is returned for further checks by the caller. `shown` must already be in escaped
    // form, since it is searched for as printed.
    const Outcome got = RunWith(options);
    EXPECT_EQ(got.status, 1);
    EXPECT_NE(got.diagnostics.find(": cannot write " + shown + " ("), std::string::npos)
        << got.diagnostics;
    return got;
}

TEST(BatchRun, AReportThatCannotBeWrittenFailsAndLeavesNoFile) {
    TempDir out;
    // An ordinary file occupies the path, so no directory can be made there and no report opened
    // below it.
    WriteBytes(out / "taken", "a file where the directory should be");
    BatchOptions options = Options(ExamplePath("jeppson_2loop"), out);
    options.outputDirectory = out / "taken";
    // The flow report is the one named, although the node report could not have been written
    // either.
    FailsToWrite(options, options.outputDirectory + "/jeppson_2loop-flow.prn");
    EXPECT_EQ(out.Names(), std::vector<std::string>{"taken"});
}

TEST(BatchRun, ADesignCopyThatCannotBeWrittenIsNamedEscaped) {
    TempDir out;
    BatchOptions options = Options(ExamplePath("jeppson_2loop"), out);
    // The directory part does not exist, and unlike the output directory it is not made for the
    // copy. Both parts hold a control character, so escaping is checked along the whole path.
    options.exportAs = out / "no\tsuch/copy\n.inp";
    const Outcome got = FailsToWrite(options, out / "no\\tsuch/copy\\n.inp");
    EXPECT_EQ(std::count(got.diagnostics.begin(), got.diagnostics.end(), '\n'), 1);
    // The failed copy also leaves no reports behind.
    EXPECT_EQ(out.Names(), std::vector<std::string>{});
}

TEST(BatchRun, AnExportThatCannotBeWrittenIsNamedAfterASaveThatWas) {
    TempDir out;
    BatchOptions options = Options(ExamplePath("jeppson_2loop"), out);
    // The save goes into the existing directory and succeeds; only the export points into a
    // missing one. The two names differ in their extension, so the last check can tell which was
    // blamed.
    options.save = out / "copy.pna";
    options.exportAs = out / "no such/copy.inp";
    const Outcome got = FailsToWrite(options, out / "no such/copy.inp");
    EXPECT_EQ(got.diagnostics.find("copy.pna"), std::string::npos) << got.diagnostics;
}

TEST(BatchRun, ThePlotGoesBesideTheReportsAndAPlanWithoutHeightHasNoneAndNoReports) {
    TempDir out;
    BatchOptions options = Options(ExamplePath("jeppson_3loop"), out);
    // A bare file name, so it is taken relative to the output directory and not to the directory
    // the test runs in.
    options.plot = "net.svg";
    EXPECT_EQ(RunWith(options).status, 0);
    EXPECT_EQ(out.Names(), (std::vector<std::string>{"jeppson_3loop-flow.prn",
                                                     "jeppson_3loop-node.prn", "net.svg"}));
    EXPECT_TRUE(FileBytes(out / "net.svg").starts_with("<?xml"));

    // Every node on one level line, the lengths as entered: the plan has no height.
    TempDir flat;
    Network level;
    LoadDesignFile(ExamplePath("jeppson_3loop"), level);
    level.pipeLengths = PipeLengths::AsEntered;
    for (int n = 1; n <= level.nodeCount; ++n)
        level.nodes[n].y = 0;
    const std::string design = flat / "level.pna";
    SaveDesignFile(design, level);
    // Replaces all the options, so nothing set for the first run carries over.
    options = Options(design, flat);
    // The output directory lies inside `flat` and does not exist yet, so the final listing shows
    // that not even the directory was made.
    options.outputDirectory = flat / "out";
    options.plot = "level.png";
    const Outcome got = RunWith(options);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.diagnostics,
              "pna: " + options.design +
                  ": no picture: the nodes of the pipes span no width or no height\n");
    EXPECT_EQ(flat.Names(), std::vector<std::string>{"level.pna"});
}

// Options for a sizing run in head units of the design, metres here. The sized design is saved
// into the output directory, so one listing covers it together with the reports.
BatchOptions Sizing(const TempDir& out, float minPressure,
                    const std::string& design = ExamplePath("two_loop")) {
    BatchOptions options = Options(design, out);
    options.catalogue = std::string(PNA_DATA_DIR) + "/catalogues/two_loop.csv";
    options.minPressure = minPressure;
    options.threads = 2;
    options.save = out / "sized.pna";
    return options;
}

// The design file lists pipe 1, in no loop, as a loop of its own there and
// back; the EPANET model has only the plan's two loops, and its node heads are
// carried across pipe 1 all the same (node 2 is 53.21 m only past its loss).
TEST(BatchRun, SizingWritesTheCostTheSizedDesignAndItsReports) {
    for (const std::string& design :
         {ExamplePath("two_loop"), std::string(PNA_DATA_DIR) + "/networks/two_loop.inp"}) {
        SCOPED_TRACE(design);
        TempDir out;
        BatchOptions options = Sizing(out, 30, design);
        // The exact search is what lets the result call its cost proven.
        options.exact = true;
        const Outcome got = RunWith(options);
        ASSERT_EQ(got.status, 0) << got.diagnostics;
        // The text is compared only up to the comma after the node; what follows is left open.
        EXPECT_TRUE(got.results.starts_with(
            "least cost (proven) 419000.00, lowest pressure head 30.362 Mtrs at node 6, "))
            << got.results;
        // The newline in front keeps the match at the start of a line, and the unbroken run of
        // eight lines fixes the order of the pipes as well as their sizes.
        EXPECT_NE(got.results.find("\npipe 1 18 in\npipe 2 10 in\npipe 3 16 in\npipe 4 4 in\n"
                                   "pipe 5 16 in\npipe 6 10 in\npipe 7 10 in\npipe 8 1 in\n"),
                  std::string::npos)
            << got.results;
        EXPECT_EQ(out.Names(), (std::vector<std::string>{"sized.pna", "two_loop-flow.prn",
                                                         "two_loop-node.prn"}));
        const Network sized = ReadDesign(out / "sized.pna");
        // The catalogue sizes are in inches while the saved design holds centimetres: 18 in is 18
        // * 2.54 = 45.72 cm, and 1 in is 2.54 cm.
        EXPECT_FLOAT_EQ(sized.pipes[1].diameter, 18 * 2.54f);
        EXPECT_FLOAT_EQ(sized.pipes[8].diameter, 2.54f);
        const std::string nodes = FileBytes(out / "two_loop-node.prn");
        EXPECT_NE(nodes.find("   2    150.0000      53.2098"), std::string::npos) << nodes;
        // Cut off after 30.36, so it agrees with the 30.362 announced in the results whatever
        // digits follow.
        EXPECT_NE(nodes.find("   6    165.0000      30.36"), std::string::npos) << nodes;
    }
}

TEST(BatchRun, SizingANetworkNoSizeCanServeFailsAndWritesNothing) {
    TempDir out;
    // The same network is served at 30 m in the test above; only the demand of 100 m makes it
    // impossible.
    const Outcome got = RunWith(Sizing(out, 100));
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.diagnostics, "pna: " + ExamplePath("two_loop") +
                                   ": no sizes of the catalogue keep every node at 100 Mtrs; the "
                                   "design is left as it was\n");
    // Neither the sized design nor a report may appear, although a save was asked for.
    EXPECT_EQ(out.Names(), std::vector<std::string>{});
}

TEST(BatchRun, SizingWithAnUnreadableCatalogueFailsNamingIt) {
    TempDir out;
    BatchOptions options = Sizing(out, 30);
    // The path lies in the empty temporary directory, so the file is certain to be missing.
    options.catalogue = out / "none.csv";
    const Outcome got = RunWith(options);
    EXPECT_EQ(got.status, 1);
    EXPECT_NE(got.diagnostics.find("the catalogue " + options.catalogue + ": cannot read"),
              std::string::npos)
        << got.diagnostics;
}

}  // namespace
}  // namespace pna
