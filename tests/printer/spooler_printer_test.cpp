/*
 * Runs SpoolerPrinter against short shell scripts that FakeSpooler stands in for the spooler, and
 * checks the bytes that arrive and the error code that comes back. A job goes Open, Write, Close;
 * Abandon drops it, after which the printer can be opened again. The scripts leave what they saw
 * in files beside themselves, and the tests read those files after Close has returned.
 */
#include "printer/spooler_printer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include <string>

#include "support/code_of.hpp"
#include "support/fake_spooler.hpp"

namespace pna {
namespace {

TEST(SpoolerPrinter, TheJobReachesTheSpoolersStandardInputUnchanged) {
    FakeSpooler spooler("exec cat > \"$(dirname \"$0\")/job\"");
    SpoolerPrinter printer;
    const std::string job =
        "line one\r\n\f\r\n" + std::string(200000, 'x');  // beyond a pipe's buffer
    printer.Open();
    // The split falls right after the first CR LF ("line one" is 8 bytes, its end 2), so nothing
    // may be added or lost between two writes.
    printer.Write(job.substr(0, 10));
    printer.Write(job.substr(10));
    printer.Close();
    EXPECT_EQ(FileBytes(spooler.File("job")), job);
}

TEST(SpoolerPrinter, EveryWayTheSpoolerFailsIsThePrinterFault) {
    struct Case {
        const char* what;
        const char* script;  // nullptr: no spooler of that name anywhere
        // A job of 1000000 bytes is more than a pipe holds by default, so the write cannot finish
        // into a script that exits without reading.
        size_t bytes;
    };
    const Case cases[] = {
        {"missing spooler", nullptr, 10},
        {"exits 1 after reading", "cat > /dev/null; exit 1", 10},
        {"exits 1 at once", "exit 1", 10},
        {"stops reading (broken pipe)", "exit 0", 1000000},
        {"killed by a signal", "kill -9 $$", 10},
    };
    for (const Case& c : cases) {
        const int code = CodeOf([&] {
            if (!c.script) {
                SpoolerPrinter printer("pna-no-such-spooler");
                printer.Open();
                return;
            }
            FakeSpooler spooler(c.script);
            SpoolerPrinter printer;
            printer.Open();
            printer.Write(std::string(c.bytes, 'x'));
            printer.Close();
        });
        EXPECT_EQ(code, DeviceFault) << c.what;
    }
}

// Whether the process has ended (gone, or a zombie for its new parent to reap),
// looked at for up to two seconds.
bool Ends(pid_t pid) {
    for (int look = 0; look < 200; ++look) {
        const std::string stat = FileBytes("/proc/" + std::to_string(pid) + "/stat");
        // The process name stands in parentheses and may hold a ')' itself, so the search is for
        // the last one: in "12 (sleep) Z 1" the state letter is two characters after it.
        const size_t name = stat.rfind(')');
        if (stat.empty() || (name != std::string::npos && stat.substr(name + 2, 1) == "Z"))
            return true;
        usleep(10000);
    }
    return false;
}

// It reads the whole job and never ends, nor does what it started.
TEST(SpoolerPrinter, AStuckSpoolerIsEndedAfterItsPatienceAndIsThePrinterFault) {
    using namespace std::chrono_literals;
    // The script reads to the end of the job, then notes its background sleep's pid before
    // waiting, so the test can look for that grandchild afterwards.
    FakeSpooler spooler("cat > /dev/null; sleep 1000 & echo $! > \"$(dirname \"$0\")/pid\"; wait");
    SpoolerPrinter printer("lp", 200ms);
    const auto start = std::chrono::steady_clock::now();
    const int code = CodeOf([&] {
        printer.Open();
        printer.Write("a job\r\n");
        printer.Close();
    });
    EXPECT_EQ(code, DeviceFault);
    // Far above the 200 ms of patience, far below the 1000 s the sleep would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(Ends(std::stoi(FileBytes(spooler.File("pid")))));  // what it started too
}

TEST(SpoolerPrinter, TheUsersTextNeverReachesAShell) {
    FakeSpooler spooler("exec cat > \"$(dirname \"$0\")/job\"");
    const std::string hostile = "$(touch " + spooler.File("owned") + "); `touch x` | ; &\r\n";
    SpoolerPrinter printer;
    printer.Open();
    printer.Write(hostile);
    printer.Close();
    EXPECT_EQ(FileBytes(spooler.File("job")), hostile);
    EXPECT_FALSE(std::filesystem::exists(spooler.File("owned")));
}

TEST(SpoolerPrinter, AnAbandonedJobLeavesNoChildBehindAndTheNextJobWorks) {
    FakeSpooler spooler("exec cat > \"$(dirname \"$0\")/job\"");
    SpoolerPrinter printer;
    printer.Open();
    printer.Write("half");
    printer.Abandon();
    printer.Abandon();  // twice is harmless
    printer.Open();
    printer.Write("whole");
    printer.Close();
    EXPECT_EQ(FileBytes(spooler.File("job")), "whole");
    EXPECT_EQ(CodeOf([&] { printer.Write("closed"); }), BadFileNumber);
}

}  // namespace
}  // namespace pna
