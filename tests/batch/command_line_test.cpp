/*
 * Checks how argument lists are turned into an action and batch options, without running anything.
 * A table pairs each list with the action expected and, depending on that action, either the
 * complete options or the start of the error text. A single loop parses every row, so covering
 * another option means adding a row and, for a new field, a comparison in that loop. The form that
 * takes argc and argv is tested separately, because it has to drop the program name first.
 */
#include "batch/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pna {
namespace {

// The options a case expects, written as the default with some changes.
BatchOptions Batch(std::string design, void (*change)(BatchOptions&) = nullptr) {
    // Starting from the defaults means a row states only what its arguments change; every other
    // field is then checked to have kept its default. The change is a plain function pointer,
    // which the lambdas convert to because they capture nothing.
    BatchOptions options;
    options.design = std::move(design);
    if (change) change(options);
    return options;
}

TEST(CommandLine, EachArgumentListMeansOneAction) {
    // One row of the table. Of the last two fields only the one that belongs to the action is
    // compared, so the other can stay empty.
    struct Case {
        std::vector<std::string_view> args;
        CommandAction action;
        BatchOptions batch;      // for Batch
        std::string errorStart;  // for UsageError
    };
    using A = CommandAction;
    // Some rows matter for their order. Help wins over a valid batch request even when it comes
    // last, but an unknown option ahead of it is still an error. The design file may stand before
    // or after the options, and a value may follow its option as the next argument or after an
    // equals sign.
    const Case cases[] = {
        {{}, A::Interactive, {}, ""},
        {{"--help"}, A::Help, {}, ""},
        {{"-h"}, A::Help, {}, ""},
        {{"--version"}, A::Version, {}, ""},
        {{"--batch", "net.pna", "--help"}, A::Help, {}, ""},
        {{"--batch", "net.pna"}, A::Batch, Batch("net.pna"), ""},
        {{"--batch=net.pna"}, A::Batch, Batch("net.pna"), ""},
        {{"net.pna", "--batch"}, A::Batch, Batch("net.pna"), ""},
        {{"--batch", "-o", "out", "net.pna"},
         A::Batch,
         Batch("net.pna", [](BatchOptions& o) { o.outputDirectory = "out"; }),
         ""},
        {{"--batch", "net.pna", "--output=out/x"},
         A::Batch,
         Batch("net.pna", [](BatchOptions& o) { o.outputDirectory = "out/x"; }),
         ""},
        {{"--batch", "net.pna", "--report", "flow"},
         A::Batch,
         Batch("net.pna", [](BatchOptions& o) { o.nodeReport = false; }),
         ""},
        {{"--batch", "net.pna", "--report=node"},
         A::Batch,
         Batch("net.pna", [](BatchOptions& o) { o.flowReport = false; }),
         ""},
        {{"--batch", "net.pna", "--report", "node,flow"}, A::Batch, Batch("net.pna"), ""},
        {{"--batch", "net.pna", "--csv", "--assumed-flows"},
         A::Batch,
         Batch("net.pna",
               [](BatchOptions& o) {
                   // Two options without values, given together, must not swallow one another or
                   // the design's name.
                   o.csv = true;
                   o.assumedFlows = true;
               }),
         ""},
        {{"--batch", "net.pna", "--size", "pipes.csv", "--min-pressure", "30"},
         A::Batch,
         Batch("net.pna",
               [](BatchOptions& o) {
                   // The smallest complete sizing request: a catalogue alone is refused further
                   // down because the pressure to keep is missing.
                   o.catalogue = "pipes.csv";
                   o.minPressure = 30;
               }),
         ""},
        {{"--batch", "net.pna", "--size=pipes.csv", "--min-pressure=12.5", "--seed", "7",
          "--evaluations", "500", "--threads", "3", "--exact", "--save", "sized.pna"},
         A::Batch,
         Batch("net.pna",
               [](BatchOptions& o) {
                   o.catalogue = "pipes.csv";
                   // 12.5 has an exact binary form, so the plain equality in the loop holds for it
                   // without a tolerance.
                   o.minPressure = 12.5;
                   o.seed = 7;
                   o.evaluations = 500;
                   o.threads = 3;
                   o.exact = true;
                   o.save = "sized.pna";
               }),
         ""},
        {{"--batch", "net.pna", "--size", "p.csv"},
         A::UsageError,
         {},
         "--size needs --min-pressure"},
        {{"--batch", "net.pna", "--seed", "2"}, A::UsageError, {}, "--seed needs --size"},
        {{"--batch", "net.pna", "--exact"}, A::UsageError, {}, "--exact needs --size"},
        {{"--size", "p.csv", "--min-pressure", "3"}, A::UsageError, {}, "--size needs --batch"},
        {{"--batch", "n.pna", "--size", "p.csv", "--min-pressure", "-1"},
         A::UsageError,
         {},
         "--min-pressure takes a head of 0 or more"},
        {{"--batch", "n.pna", "--size", "p.csv", "--min-pressure", "3", "--threads", "0"},
         A::UsageError,
         {},
         "--threads takes a whole number above 0"},
        {{"--batch", "n.pna", "--size", "p.csv", "--min-pressure", "3", "--evaluations", "1e4"},
         A::UsageError,
         {},
         "--evaluations takes a whole number above 0"},
        {{"--batch", "n.pna", "--size", "p.csv", "--min-pressure", "3", "--seed", "x"},
         A::UsageError,
         {},
         "--seed takes a whole number"},
        {{"--batch", "n.pna", "--size="}, A::UsageError, {}, "--size needs a file name"},
        {{"--batch", "net.pna", "--report", "iterations,flow", "--strict"},
         A::Batch,
         Batch("net.pna",
               [](BatchOptions& o) {
                   // The report list replaces the default pair instead of adding to it: naming
                   // iterations and flow turns the node report off.
                   o.nodeReport = false;
                   o.iterationsReport = true;
                   o.strict = true;
               }),
         ""},
        {{"--strict"}, A::UsageError, {}, "--strict needs --batch"},
        {{"--bogus"}, A::UsageError, {}, "unknown option --bogus"},
        {{"--batch", "net.pna", "-x"}, A::UsageError, {}, "unknown option -x"},
        {{"--bogus", "--help"}, A::UsageError, {}, "unknown option --bogus"},
        {{"-"}, A::UsageError, {}, "unknown option -"},
        {{"--batch"}, A::UsageError, {}, "--batch needs a design file"},
        {{"--batch", "a.pna", "b.pna"}, A::UsageError, {}, "more than one design file"},
        {{"--batch="}, A::UsageError, {}, "an empty design file name"},
        {{"net.pna"}, A::UsageError, {}, "a design file needs --batch"},
        {{"--csv"}, A::UsageError, {}, "--csv needs --batch"},
        {{"--report=flow", "net.pna"}, A::UsageError, {}, "--report needs --batch"},
        {{"--batch", "net.pna", "--report"}, A::UsageError, {}, "--report needs a value"},
        {{"--batch", "net.pna", "--report", "flow,"}, A::UsageError, {}, "--report takes"},
        {{"--batch", "net.pna", "--report", "pipes"}, A::UsageError, {}, "--report takes"},
        {{"--batch", "net.pna", "-o"}, A::UsageError, {}, "-o needs a value"},
        {{"--batch", "net.pna", "--output="}, A::UsageError, {}, "--output needs a directory"},
        {{"--batch", "net.pna", "--csv=yes"}, A::UsageError, {}, "--csv takes no value"},
        {{"--help=me"}, A::UsageError, {}, "--help takes no value"},
    };
    for (const Case& c : cases) {
        // The arguments joined by spaces, so that a failing row can be recognised among the
        // others.
        std::string shown;
        for (const std::string_view arg : c.args)
            shown.append(" ").append(arg);
        const CommandLine got = ParseCommandLine(c.args);
        // The parser's error is printed along, since an unexpected usage error is best explained
        // by its own words.
        EXPECT_EQ(got.action, c.action) << shown << ": " << got.error;
        // The options mean something only for a batch run, so the other actions leave them
        // unchecked.
        if (c.action == A::Batch) {
            // The fields are compared one by one, so a failure points to the option that went
            // wrong. A new field of BatchOptions goes unchecked until it gets its own line here.
            EXPECT_EQ(got.batch.design, c.batch.design) << shown;
            EXPECT_EQ(got.batch.flowReport, c.batch.flowReport) << shown;
            EXPECT_EQ(got.batch.nodeReport, c.batch.nodeReport) << shown;
            EXPECT_EQ(got.batch.csv, c.batch.csv) << shown;
            EXPECT_EQ(got.batch.outputDirectory, c.batch.outputDirectory) << shown;
            EXPECT_EQ(got.batch.assumedFlows, c.batch.assumedFlows) << shown;
            EXPECT_EQ(got.batch.catalogue, c.batch.catalogue) << shown;
            EXPECT_EQ(got.batch.minPressure, c.batch.minPressure) << shown;
            EXPECT_EQ(got.batch.seed, c.batch.seed) << shown;
            EXPECT_EQ(got.batch.evaluations, c.batch.evaluations) << shown;
            EXPECT_EQ(got.batch.threads, c.batch.threads) << shown;
            EXPECT_EQ(got.batch.exact, c.batch.exact) << shown;
            EXPECT_EQ(got.batch.save, c.batch.save) << shown;
            EXPECT_EQ(got.batch.iterationsReport, c.batch.iterationsReport) << shown;
            EXPECT_EQ(got.batch.strict, c.batch.strict) << shown;
        }
        if (c.action == A::UsageError) {
            // Only the beginning has to match. Rows such as the one expecting "--report takes"
            // leave the rest of the sentence, with its list of values, free to change.
            EXPECT_TRUE(got.error.starts_with(c.errorStart)) << shown << ": " << got.error;
        }
    }
}

TEST(CommandLine, TheProgramNameIsNotAnArgument) {
    const char* argv[] = {"pna", "--batch", "net.pna", "-o", "out"};
    // The count of 5 includes the program name. Were it passed on as an argument, "pna" would be
    // taken for a design file, and "net.pna" would then be one too many.
    const CommandLine got = ParseCommandLine(5, argv);
    EXPECT_EQ(got.action, CommandAction::Batch);
    EXPECT_EQ(got.batch.design, "net.pna");
    EXPECT_EQ(got.batch.outputDirectory, "out");
    const char* alone[] = {"pna"};
    // With the name dropped nothing remains, which is the same as the empty list in the table: the
    // interactive program starts.
    EXPECT_EQ(ParseCommandLine(1, alone).action, CommandAction::Interactive);
}

}  // namespace
}  // namespace pna
