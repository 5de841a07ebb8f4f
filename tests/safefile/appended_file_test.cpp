#include "safefile/appended_file.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "model/exit_cleanup.hpp"
#include "model/run_time_error.hpp"
#include "support/code_of.hpp"
#include "support/temp_dir.hpp"

namespace pna {
namespace {

using Names = std::vector<std::string>;

TEST(AppendedFile, ACommittedAppendAddsToTheEnd) {
    TempDir dir;
    WriteBytes(dir / "r.prn", "old\r\n");
    AppendedFile file(dir / "r.prn");
    file.Write("new\r\n");
    file.Commit();
    EXPECT_EQ(FileBytes(dir / "r.prn"), "old\r\nnew\r\n");
}

// An append that does not end in its commit (a failed write, an abandoned
// report) leaves the file as it was; a file it created goes again.
TEST(AppendedFile, AnUncommittedAppendIsCutBack) {
    TempDir dir;
    WriteBytes(dir / "r.prn", "old\r\n");
    {
        AppendedFile file(dir / "r.prn");
        file.Write("half a rep");
    }
    EXPECT_EQ(FileBytes(dir / "r.prn"), "old\r\n");
    {
        AppendedFile file(dir / "new.prn");
        file.Write("half");
    }
    EXPECT_EQ(dir.Names(), Names{"r.prn"});
    EXPECT_EQ(CodeOf([&] { AppendedFile file(dir / "missing/r.prn"); }), PathNotFound);
}

TEST(AppendedFileDeathTest, AnEndingSignalCutsTheFileBack) {
    TempDir dir;
    WriteBytes(dir / "r.prn", "old\r\n");
    const auto appendThenDie = [&] {
        InstallExitCleanup();
        AppendedFile file(dir / "r.prn");
        file.Write("half a report");
        raise(SIGTERM);
    };
    EXPECT_EXIT(appendThenDie(), ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(FileBytes(dir / "r.prn"), "old\r\n");
}

}  // namespace
}  // namespace pna
