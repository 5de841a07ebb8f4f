/*
 * Runs the save and retrieve commands on scripted key presses and checks the files, the network
 * and the alerts that result. Each test queues its keys on the terminal first and then runs the
 * command, either directly through Drive or from the menu through StartUp and CommandLoop, so the
 * queue must match the questions in their order. Files are looked up in the fixture's dir, and
 * alerts are found afterwards by searching the recorded waits.
 */
#include "files/design_commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "designfile/design_file.hpp"
#include "designfile/example_design.hpp"
#include "model/units.hpp"
#include "shell/command_loop.hpp"
#include "support/app_test.hpp"
#include "support/unprivileged.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;

class DesignCommandsTest : public AppTest {
  protected:
    // ApplyUnitSystem has to follow the assignment, because replacing app.net also replaces the
    // units held inside it.
    DesignCommandsTest() {
        app.net = ExampleNetwork();
        ApplyUnitSystem(app.net);
    }
    // Utilities > Save a Design File through the command loop, typing the name.
    void SaveThroughTheProgram(const std::string& typed) {
        terminal.Key(KeyEnter).Key(AltKey('u')).Key('s');
        terminal.Keys(typed).Key(KeyEnter);
        terminal.Key(KeyEnter).Key(KeyCtrlX);  // an alert, if any, then Exit
        StartUp(app);
        CommandLoop(app);
    }
    // Retrieve, picking the only file of the current directory.
    void RetrieveTheOnlyFile(bool problemAlert = false) {
        terminal.Key(KeyEnter).Key(KeyEnter).Key(KeyEnter);  // directory, list, "You selected"
        // The alert of a failed load takes one more Enter, so a test that expects the failure
        // passes true.
        if (problemAlert) terminal.Key(KeyEnter);
        Drive([&] { RetrieveDesign(app); });
    }
    // Joins the design text with the unit system and its three labels, so that one string
    // comparison shows a change in any of them. Calculated results such as calculatedFlow are
    // compared separately by the test that cares about them.
    static std::string Everything(const Network& net) {
        return DesignFileText(net) + net.units.UnitSystem + "|" + net.units.lengthUnitLabel + "|" +
               net.units.flowUnitLabel + "|" + net.units.diameterUnitLabel;
    }
};

TEST_F(DesignCommandsTest, SaveWritesTheLayoutUnderTheTypedNameWithPna) {
    terminal.Keys("net").Key(KeyEnter);
    Drive([&] { SaveDesign(app); });
    EXPECT_EQ(FileBytes(dir / "net.pna"), ExampleDesignFile());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"net.pna"}));

    terminal.Key(KeyEsc);
    Drive([&] { SaveDesign(app); });  // nothing written
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"net.pna"}));
}

TEST_F(DesignCommandsTest, SaveIntoAReadOnlyDirectoryShowsCode70AndLeavesNoFile) {
    fs::create_directory(dir / "ro");
    // Mode 0555 lets everyone list and enter the directory but gives nobody write permission, so
    // NamesIn can still read it after the save was refused.
    fs::permissions(dir / "ro", fs::perms(0555));
    // As root the save runs as an ordinary user, who cannot write there either.
    const int seen = CodeOfUnprivileged([&] {
        SaveThroughTheProgram("ro/net");
        // The outcome comes back as a code: a missing alert is thrown as DeviceTimeout, which
        // makes the result differ from the 0 expected below.
        if (FirstWait("A code  70 error occurred") < 0) throw RunTimeError(DeviceTimeout);
    });
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(NamesIn(dir / "ro").empty());
}

TEST_F(DesignCommandsTest, AFailedSaveOverADesignLeavesItUnchanged) {
    // A good file stands under the same name beforehand, so a save that failed halfway through
    // overwriting it would show in the bytes.
    WriteBytes(dir / "net.pna", ExampleDesignFile());
    app.net.pipeCount = MaxPipes + 1;  // the record of pipe 201 lies beyond the table
    SaveThroughTheProgram("net");
    EXPECT_GE(FirstWait("A code  9 error occurred"), 0);
    EXPECT_EQ(FileBytes(dir / "net.pna"), ExampleDesignFile());
    // The listing would also reveal a partial file left behind under another name.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"net.pna"}));
}

TEST_F(DesignCommandsTest, TheDirectoryAloneIsABadFileName) {
    // No name is typed here: the last Enter accepts the file name question just as it opened.
    terminal.Key(KeyEnter).Key(AltKey('u')).Key('s').Key(KeyEnter);
    terminal.Key(KeyEnter).Key(KeyCtrlX);
    StartUp(app);
    CommandLoop(app);
    EXPECT_GE(FirstWait("A code  64 error occurred"), 0);
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(DesignCommandsTest, RetrieveReadsTheChosenFileAndItsUnits) {
    // Emptying the network first means that the loop count and units checked below must come from
    // the file.
    app.net = Network{};
    // PNA_DATA_DIR must be set in the environment, since a path cannot be built from the null
    // pointer that getenv returns otherwise.
    fs::copy_file(fs::path(std::getenv("PNA_DATA_DIR")) / "examples/jeppson_2loop_metric.pna",
                  dir / "metric.pna");
    RetrieveTheOnlyFile();
    EXPECT_EQ(app.net.loopCount, 2);
    EXPECT_EQ(app.net.units.UnitSystem, "Metric");
    EXPECT_EQ(app.net.units.lengthUnitLabel, "Mtrs");
    // Writing the loaded network out again gives the file's own bytes, so nothing was lost or
    // reformatted on the way in.
    EXPECT_EQ(DesignFileText(app.net), FileBytes(dir / "metric.pna"));
}

TEST_F(DesignCommandsTest, AFileEndingOneValueEarlyShowsTheAlertAndChangesNothing) {
    std::string shortened = ExampleDesignFile();
    // Cuts from the last " 150 " line to the end of the text, which leaves the file one value
    // short.
    shortened.erase(shortened.rfind(" 150 \r\n"));
    // The first line becomes "Metric" while the rest stays, so a loader that applied the units
    // before reaching the missing value would be caught by the comparison of Everything.
    WriteBytes(dir / "short.pna", "Metric\r\n" + shortened.substr(shortened.find('\n') + 1));
    app.net.pipes[1].calculatedFlow = 7;
    const std::string before = Everything(app.net);
    RetrieveTheOnlyFile(true);
    // Waits count from 0, and the directory, the list and "You selected" take 0 to 2, so the alert
    // can come at 3 at the earliest.
    EXPECT_GE(FirstWait("A problem occurred while loading your input file."), 3);
    EXPECT_EQ(Everything(app.net), before);
    EXPECT_EQ(app.net.pipes[1].calculatedFlow, 7);
}

TEST_F(DesignCommandsTest, TheDesignLastSavedOrRetrievedIsKeptForThePlotsPicture) {
    terminal.Keys("net").Key(KeyEnter);
    Drive([&] { SaveDesign(app); });
    EXPECT_EQ(app.run.LastDesignFile, dir / "net.pna");

    fs::create_directory(dir / "other");
    // The new current directory holds a single file, which RetrieveTheOnlyFile relies on; net.pna
    // stays out of its list.
    fs::current_path(dir / "other");
    WriteBytes(dir / "other/bad.pna", "English\r\n 1 \r\n");
    RetrieveTheOnlyFile(true);  // a file that fails to load is not kept
    EXPECT_EQ(app.run.LastDesignFile, dir / "net.pna");

    // The bad file has to go before the good one is retrieved, or the list would hold two entries.
    fs::remove(dir / "other/bad.pna");
    WriteBytes(dir / "other/good.pna", ExampleDesignFile());
    RetrieveTheOnlyFile();
    EXPECT_EQ(app.run.LastDesignFile, dir / "other/good.pna");
}

TEST_F(DesignCommandsTest, ALowerCaseMetricReadsAsMetric) {
    std::string text = ExampleDesignFile();
    // Replaces the first word up to the carriage return, so the line ending itself stays.
    text.replace(0, text.find('\r'), "metric");
    WriteBytes(dir / "lower.pna", text);
    // Clears the units set by the constructor, so "Metric" and "Mtrs" can't be left over from it.
    app.net.units = UnitState{};
    RetrieveTheOnlyFile();
    EXPECT_EQ(app.net.units.UnitSystem, "Metric");
    EXPECT_EQ(app.net.units.lengthUnitLabel, "Mtrs");
    EXPECT_EQ(app.net.nodes[1].pressureHead, 150);
}

TEST_F(DesignCommandsTest, ACancelledChooserAtStartUpLeavesEnglishUnits) {
    // The fresh network drops the units and the example design set up by the constructor; a loop
    // count of 0 at the end shows that no design came in.
    app.net = Network{};
    terminal.Key(KeyEsc);  // the directory question
    Drive([&] { RetrieveDesign(app); });
    const UnitState& units = app.net.units;
    EXPECT_EQ(units.UnitSystem, "English");
    EXPECT_EQ(units.lengthUnitLabel, "Feet");
    EXPECT_EQ(units.flowUnitLabel, "cfs");
    EXPECT_EQ(units.diameterUnitLabel, "in");
    EXPECT_FLOAT_EQ(units.HeadCoefficient, 4.728f);
    EXPECT_FLOAT_EQ(units.SolverTolerance, 1e-5f);
    EXPECT_EQ(app.net.loopCount, 0);
}

}  // namespace
}  // namespace pna
