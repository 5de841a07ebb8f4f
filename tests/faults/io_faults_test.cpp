// A design save and a report file meet a failing disk at every write, flush,
// fsync, close and rename in turn: after each, the old file is byte for byte as
// it was, the user saw the error alert, and no temporary file is left.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "designfile/design_file.hpp"
#include "designfile/whole_file.hpp"
#include "faults/failing_io.hpp"
#include "shell/command_loop.hpp"
#include "support/capture_printer.hpp"
#include "support/code_of.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace pna {
namespace {

using testing::IoCall;

// The file's bytes, or "(none)" when there is no such file.
std::string BytesOrNone(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? FileBytes(path) : "(none)";
}

struct Outcome {
    bool failed = false;  // the chosen call was reached
    bool alerted = false;
    std::vector<std::string> names;  // in the directory afterwards
    std::string bytes;               // of the file afterwards
};

class IoFaults : public ::testing::Test {
  protected:
    IoFaults() : home_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir.path());
    }
    ~IoFaults() override { std::filesystem::current_path(home_); }

    // The program on a scripted terminal: the keys, then Ctrl-X; the I/O of the
    // commands counted, the chosen call failing.
    Outcome RunProgram(const std::function<void(ScriptedTerminal&)>& keys,
                       const std::filesystem::path& file, IoCall failing, int at) {
        ScriptedTerminal terminal;
        terminal.Key(KeyEnter);  // the about box
        keys(terminal);
        terminal.Key(KeyEnter);  // an alert, if one came
        terminal.Key(KeyCtrlX);
        Outcome run;
        {
            TestApp app(terminal);
            app.net = network;
            try {
                StartUp(app);
                if (!lastOutputFile.empty()) app.run.LastOutputFile = lastOutputFile;
                testing::StartCountingIo(failing, at);
                CommandLoop(app);
            } catch (const ScriptExhausted&) {
                // The alert did not come: the Ctrl-X went to it.
            }
            testing::StopCountingIo();
        }
        run.failed = testing::IoFailed();
        run.alerted = FirstWaitShowing(terminal, "error occurred") >= 0 ||
                      FirstWaitShowing(terminal, "Disk Access Error") >= 0;
        run.names = dir.Names();
        run.bytes = BytesOrNone(file);
        return run;
    }

    // Every call of every kind that the keys make fails once in turn; after each
    // failure the file and the directory are as they were before.
    int FailEveryCall(const std::function<void(ScriptedTerminal&)>& keys,
                      const std::filesystem::path& file) {
        const std::string before = BytesOrNone(file);
        const std::vector<std::string> namesBefore = dir.Names();
        const Outcome clean = RunProgram(keys, file, IoCall::Write, 0);
        EXPECT_FALSE(clean.alerted);
        EXPECT_NE(clean.bytes, before) << "the command wrote nothing";
        int counts[std::size(testing::kIoCalls)] = {};
        for (const IoCall call : testing::kIoCalls)
            counts[static_cast<int>(call)] = testing::IoCalls(call);
        int injected = 0;
        for (const IoCall call : testing::kIoCalls) {
            for (int at = 1; at <= counts[static_cast<int>(call)]; ++at) {
                Restore(file, before);
                const Outcome run = RunProgram(keys, file, call, at);
                const std::string what = std::string(testing::IoCallName(call)) + " " +
                                         std::to_string(at) + " of " +
                                         std::to_string(counts[static_cast<int>(call)]);
                EXPECT_TRUE(run.failed) << what;
                EXPECT_TRUE(run.alerted) << what;
                EXPECT_EQ(run.bytes, before) << what;
                EXPECT_EQ(run.names, namesBefore) << what;
                ++injected;
            }
        }
        Restore(file, before);
        RecordProperty("faults", injected);
        return injected;
    }

    void Restore(const std::filesystem::path& file, const std::string& bytes) {
        if (bytes == "(none)") {
            std::filesystem::remove(file);
        } else {
            WriteBytes(file, bytes);
        }
    }

    TempDir dir;
    Network network;
    std::string lastOutputFile;  // the file an append goes to, when set

  private:
    std::filesystem::path home_;
};

// Utilities > Save a Design File as "net" in the current directory.
void SaveAsNet(ScriptedTerminal& terminal) {
    terminal.Key(AltKey('u')).Key('s').Keys("net").Key(KeyEnter);
}

TEST_F(IoFaults, ADesignSaveFailingAnywhereLeavesTheOldFile) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    LoadDesignFile(std::string(dataDir) + "/examples/jeppson_3loop.pna", network);
    WriteBytes(dir / "net.pna", "an older design of that name\r\n");
    EXPECT_GE(FailEveryCall(SaveAsNet, dir / "net.pna"), 4);  // write, fsync, close, rename
}

TEST_F(IoFaults, ANewDesignFailingAnywhereLeavesNoFile) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    LoadDesignFile(std::string(dataDir) + "/examples/jeppson_2loop.pna", network);
    EXPECT_GE(FailEveryCall(SaveAsNet, dir / "net.pna"), 4);
}

// Output > Flow Data to a new file "rep" in the current directory.
void FlowDataToNewFile(ScriptedTerminal& terminal) {
    terminal.Key(AltKey('o')).Key('f').Key(KeyDown).Key(KeyDown).Key(KeyEnter);
    terminal.Keys("rep").Key(KeyEnter);
}

// Output > Node Data appended to the last output file.
void NodeDataAppended(ScriptedTerminal& terminal) {
    terminal.Key(AltKey('o')).Key('n').Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyEnter);
    terminal.Key(KeyEnter);  // the alert naming the file
}

TEST_F(IoFaults, ANewReportFileFailingAnywhereLeavesTheOldReport) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    LoadDesignFile(std::string(dataDir) + "/examples/jeppson_3loop.pna", network);
    WriteBytes(dir / "rep.prn", "an older report of that name\r\n");
    EXPECT_GE(FailEveryCall(FlowDataToNewFile, dir / "rep.prn"), 4);
}

TEST_F(IoFaults, AnAppendFailingAnywhereCutsTheReportBack) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    LoadDesignFile(std::string(dataDir) + "/examples/jeppson_3loop.pna", network);
    WriteBytes(dir / "rep.prn", "the report appended to\r\n");
    lastOutputFile = dir / "rep.prn";
    EXPECT_GE(FailEveryCall(NodeDataAppended, dir / "rep.prn"), 3);
}

// A batch report replaces its old file without waiting for the disk: the old file
// steps aside, the new one takes its name. Whichever call fails, the old report is
// back under its name and nothing else is left.
TEST(CachedReplaceFaults, AFailureAnywhereLeavesTheOldReport) {
    int injected = 0;
    for (const IoCall call : testing::kIoCalls) {
        for (int at = 1; at <= 2; ++at) {
            TempDir dir;
            WriteBytes(dir / "run-flow.prn", "the report of the run before\r\n");
            testing::StartCountingIo(call, at);
            try {
                ReplaceFile(dir / "run-flow.prn", "a new report\r\n",
                            {Durability::Cached, LinkAtName::Replaced});
            } catch (const RunTimeError&) {
            }
            testing::StopCountingIo();
            if (!testing::IoFailed()) continue;
            ++injected;
            const std::string what =
                std::string(testing::IoCallName(call)) + " " + std::to_string(at);
            EXPECT_EQ(FileBytes(dir / "run-flow.prn"), "the report of the run before\r\n") << what;
            EXPECT_EQ(dir.Names(), std::vector<std::string>{"run-flow.prn"}) << what;
        }
    }
    EXPECT_GE(injected, 3);  // write, close, rename
}

// Where the file system takes no rename flags, a report still takes its name,
// and again on every run after.
TEST(CachedReplaceFaults, WithoutRenameFlagsAReportReplacesTheOldOne) {
    TempDir dir;
    WriteBytes(dir / "run-flow.prn", "the report of the run before\r\n");
    testing::RejectRenameFlags(true);
    for (const char* report : {"a new report\r\n", "the next one\r\n"}) {
        EXPECT_EQ(CodeOf([&] {
                      ReplaceFile(dir / "run-flow.prn", report,
                                  {Durability::Cached, LinkAtName::Replaced});
                  }),
                  0);
        EXPECT_EQ(FileBytes(dir / "run-flow.prn"), report);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"run-flow.prn"});
    }
    testing::RejectRenameFlags(false);
}

}  // namespace
}  // namespace pna
