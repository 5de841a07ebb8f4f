#include "designfile/whole_file.hpp"
#include "safefile/replacement_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

#include "model/exit_cleanup.hpp"
#include "model/run_time_error.hpp"
#include "support/code_of.hpp"
#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(WholeFile, WritesANewFileAndReadsItBack) {
    TempDir dir;
    const std::string bytes("line 1\r\nline\0 2\r\n", 17);
    ReplaceFile(dir / "a.pna", bytes);
    EXPECT_EQ(FileBytes(dir / "a.pna"), bytes);
    EXPECT_EQ(ReadWholeFile(dir / "a.pna"), bytes);
    EXPECT_EQ(dir.Names(), Names{"a.pna"});
}

TEST(WholeFile, ReplacesAnOldFileKeepingItsPermissions) {
    TempDir dir;
    WriteBytes(dir / "a.pna", "old content that is longer");
    fs::permissions(dir / "a.pna", fs::perms(0640));
    ReplaceFile(dir / "a.pna", "new");
    EXPECT_EQ(FileBytes(dir / "a.pna"), "new");
    EXPECT_EQ(fs::status(dir / "a.pna").permissions(), fs::perms(0640));
    EXPECT_EQ(dir.Names(), Names{"a.pna"});
}

TEST(WholeFile, WritesThroughASymbolicLink) {
    TempDir dir;
    WriteBytes(dir / "real.pna", "old");
    fs::create_symlink(dir / "real.pna", dir / "link.pna");
    ReplaceFile(dir / "link.pna", "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.pna"));
    EXPECT_EQ(FileBytes(dir / "real.pna"), "new");
}

TEST(WholeFile, AFailedWriteLeavesTheOldFileAndNoOtherFile) {
    TempDir dir;
    WriteBytes(dir / "old.pna", "old");
    fs::create_directory(dir / "sub.pna");
    struct Case {
        const char* what;
        std::string path;
        int code;
    };
    const Case cases[] = {
        {"missing directory", dir / "missing/a.pna", PathNotFound},
        {"a file used as a directory", dir / "old.pna/a.pna", PathNotFound},
        {"name too long", dir / (std::string(300, 'n') + ".pna"), BadFileName},
        {"empty name", "", BadFileName},
        {"NUL in the name", std::string("a\0b.pna", 7), BadFileName},
        {"a directory of that name", dir / "sub.pna", PathFileAccessError},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodeOf([&] { ReplaceFile(c.path, "new"); }), c.code) << c.what;
        EXPECT_EQ(FileBytes(dir / "old.pna"), "old") << c.what;
        EXPECT_EQ(dir.Names(), (Names{"old.pna", "sub.pna"})) << c.what;
    }
}

TEST(WholeFile, AReadOnlyDirectoryOrFileIsPermissionDenied) {
    TempDir dir;
    fs::create_directory(dir / "ro");
    WriteBytes(dir / "ro/old.pna", "old");
    fs::permissions(dir / "ro", fs::perms(0555));
    EXPECT_EQ(CodeOfUnprivileged([&] { ReplaceFile(dir / "ro/new.pna", "new"); }),
              PermissionDenied);
    EXPECT_EQ(CodeOfUnprivileged([&] { ReplaceFile(dir / "ro/old.pna", "new"); }),
              PermissionDenied);
    EXPECT_EQ(FileBytes(dir / "ro/old.pna"), "old");
    EXPECT_EQ(NamesIn(dir / "ro"), Names{"old.pna"});

    // A read-only file in a writable directory is refused too, as writing it in place
    // would be.
    WriteBytes(dir / "locked.pna", "old");
    fs::permissions(dir / "locked.pna", fs::perms(0444));
    EXPECT_EQ(CodeOfUnprivileged([&] { ReplaceFile(dir / "locked.pna", "new"); }),
              PermissionDenied);
    EXPECT_EQ(FileBytes(dir / "locked.pna"), "old");
}

TEST(WholeFile, ReadingFailsWithTheCodeOfTheCause) {
    TempDir dir;
    WriteBytes(dir / "secret.pna", "x");
    fs::permissions(dir / "secret.pna", fs::perms(0600));
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir / "none.pna"); }), FileNotFound);
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir / "secret.pna/x"); }), PathNotFound);
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir.path().string()); }), PathFileAccessError);
    EXPECT_EQ(CodeOfUnprivileged([&] { ReadWholeFile(dir / "secret.pna"); }), PermissionDenied);
}

}  // namespace
}  // namespace pna

namespace pna {
namespace {

// Files left by runs that were killed mid-save do not stand in the way of a save.
TEST(WholeFileTemporaries, LeftoversOfEarlierRunsDoNotStopASave) {
    TempDir dir;
    for (int i = 0; i < 1000; ++i)
        WriteBytes(dir / (".pna-save-" + std::to_string(i) + ".tmp"), "left");
    ReplaceFile(dir / "a.pna", "new");
    EXPECT_EQ(FileBytes(dir / "a.pna"), "new");
    EXPECT_EQ(dir.Names().size(), 1001u);
}

// A pipe (or a device) of that name is no file a rename may take the place of.
TEST(WholeFileTemporaries, APipeOfThatNameIsNotReplaced) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.pna").c_str(), 0644), 0);
    EXPECT_EQ(CodeOf([&] { ReplaceFile(dir / "pipe.pna", "new"); }), PathFileAccessError);
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.pna"));
    EXPECT_EQ(dir.Names(), Names{"pipe.pna"});
}

// Nobody writes the pipe: opening it to read would wait for good (the alarm ends
// a test that waits).
TEST(WholeFile, AnythingButAnOrdinaryFileIsRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.pna").c_str(), 0600), 0);
    ::alarm(10);
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir / "pipe.pna"); }), PathFileAccessError);
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir.path().string()); }), PathFileAccessError);
    ::alarm(0);
}

// A new file gets the usual mode of a created file, not the private one of a
// temporary name.
TEST(WholeFileTemporaries, ANewFileGetsTheModeLessTheUmask) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    ReplaceFile(dir / "a.pna", "new");
    ::umask(mask);
    EXPECT_EQ(fs::status(dir / "a.pna").permissions(), fs::perms(0644));
}

// Beyond the file-size limit a write fails, and the save takes its failure path
// instead of the program ending by SIGXFSZ.
TEST(WholeFileTemporariesDeathTest, AFileSizeLimitFailsTheWrite) {
    TempDir dir;
    WriteBytes(dir / "a.pna", "old");
    const auto saveBeyondTheLimit = [&] {
        InstallExitCleanup();
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::exit(CodeOf([&] { ReplaceFile(dir / "a.pna", std::string(5000, 'x')); }));
    };
    EXPECT_EXIT(saveBeyondTheLimit(), ::testing::ExitedWithCode(DiskFull), "");
    EXPECT_EQ(FileBytes(dir / "a.pna"), "old");
    EXPECT_EQ(dir.Names(), Names{"a.pna"});
}

// A signal that ends the program while a file is written under a temporary name
// removes that file, and the program still ends by the signal.
TEST(WholeFileTemporariesDeathTest, AnEndingSignalRemovesTheTemporaryFile) {
    TempDir dir;
    const std::string temporary = dir / ".pna-save-test";
    for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGSEGV}) {
        EXPECT_EXIT(
            {
                InstallExitCleanup();
                WriteBytes(temporary, "half");
                RememberTemporaryFile(temporary.c_str());
                raise(sig);
            },
            ::testing::KilledBySignal(sig), "")
            << sig;
        EXPECT_EQ(dir.Names(), Names{}) << sig;
    }
}

// A signal ignored at the start (nohup) stays ignored.
TEST(WholeFileTemporariesDeathTest, AnIgnoredSignalStaysIgnored) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            InstallExitCleanup();
            raise(SIGHUP);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace pna
