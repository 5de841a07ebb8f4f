// What may stand at a report's name in a directory others share: a symbolic
// link is replaced itself and never written through, a pipe is refused at once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/run_time_error.hpp"
#include "safefile/pending_file.hpp"
#include "safefile/replacement_file.hpp"
#include "support/code_of.hpp"
#include "support/temp_dir.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;

// A report written whole to `path`, new or appended.
void WriteReport(const std::string& path, bool append) {
    const auto file = StartFile(path, append);
    file->Write("the report\r\n");
    file->Commit();
}

TEST(ReportNames, ALinkAtTheNameIsReplacedAndItsTargetKept) {
    struct Case {
        const char* what;
        Replacing how;
    };
    const Case cases[] = {
        {"batch report", {Durability::Cached, LinkAtName::Replaced}},
        {"new output file", {Durability::Synced, LinkAtName::Replaced}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir / "victim", "not yours\n");
        fs::create_symlink(dir / "victim", dir / "net-flow.prn");
        ReplaceFile(dir / "net-flow.prn", "the report\r\n", c.how);
        EXPECT_EQ(FileBytes(dir / "victim"), "not yours\n") << c.what;
        EXPECT_FALSE(fs::is_symlink(dir / "net-flow.prn")) << c.what;
        EXPECT_EQ(FileBytes(dir / "net-flow.prn"), "the report\r\n") << c.what;
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"net-flow.prn", "victim"})) << c.what;
    }
}

TEST(ReportNames, ANewOutputFileReplacesALinkAndAnAppendRefusesOne) {
    TempDir dir;
    WriteBytes(dir / "victim", "not yours\n");
    fs::create_symlink(dir / "victim", dir / "a.prn");
    fs::create_symlink(dir / "missing", dir / "dangling.prn");
    EXPECT_EQ(CodeOf([&] { WriteReport(dir / "a.prn", true); }), PathFileAccessError);
    EXPECT_EQ(CodeOf([&] { WriteReport(dir / "dangling.prn", true); }), PathFileAccessError);
    EXPECT_EQ(FileBytes(dir / "victim"), "not yours\n");
    EXPECT_FALSE(fs::exists(dir / "missing"));
    WriteReport(dir / "a.prn", false);
    EXPECT_EQ(FileBytes(dir / "victim"), "not yours\n");
    EXPECT_EQ(FileBytes(dir / "a.prn"), "the report\r\n");
}

// Nobody reads the pipe: opening it to write would wait for good (the alarm
// ends a test that waits).
TEST(ReportNames, APipeAtTheNameIsRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.prn").c_str(), 0600), 0);
    ::alarm(10);
    EXPECT_EQ(CodeOf([&] { WriteReport(dir / "pipe.prn", false); }), PathFileAccessError);
    EXPECT_EQ(CodeOf([&] { WriteReport(dir / "pipe.prn", true); }), PathFileAccessError);
    ::alarm(0);
}

TEST(ReportNames, ADeviceIsStillWrittenInPlace) {
    EXPECT_EQ(CodeOf([] { WriteReport("/dev/null", false); }), 0);
    EXPECT_EQ(CodeOf([] { WriteReport("/dev/null", true); }), 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace pna
