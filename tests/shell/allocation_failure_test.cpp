// An allocation that fails anywhere in a command ends in the one alert of the
// error report, and the program goes on: every allocation of a retrieve, a solve
// and a report is made to fail in turn.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/app.hpp"
#include "shell/command_loop.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace {

// Allocations still to go before the one that fails; 0 when none is to fail.
std::atomic<long> gFailIn{0};
std::atomic<long> gAllocations{0};
std::atomic<bool> gFailed{false};

}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (gFailIn > 0 && --gFailIn == 0) {
        gFailed = true;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace pna {
namespace {

// Retrieve the two-loop example, solve it, show the flow data on the screen.
void Script(ScriptedTerminal& terminal) {
    terminal.Key(KeyEnter);                                                        // about box
    terminal.Key(AltKey('u')).Key('r').Key(KeyEnter).Key(KeyEnter).Key(KeyEnter);  // retrieve
    terminal.Key(AltKey('c')).Key('h').Key(KeyEnter);                              // Hardy Cross
    terminal.Key(AltKey('o')).Key('f').Key(KeyEnter);                              // Flow Data
    for (int i = 0; i < 4; ++i)
        terminal.Key(KeyEnter);
    terminal.Key(KeyCtrlX);
}

struct Outcome {
    long allocations = 0;
    bool failed = false;
    bool alerted = false;
    CellScreen lastReport;  // the screen at the report's first wait
};

// One run of the program with the allocation number failIn of the command loop
// failing (0: none). Start-up comes before the error report is in place.
Outcome RunFailing(long failIn) {
    ScriptedTerminal terminal;
    Script(terminal);
    Outcome outcome;
    {
        TestApp app(terminal);
        try {
            StartUp(app);
            gFailed = false;
            gAllocations = 0;
            gFailIn = failIn;
            CommandLoop(app);
        } catch (const ScriptExhausted&) {
            // The alert took a key of the script: the run ends when the keys do.
        }
        gFailIn = 0;
        outcome.allocations = gAllocations;
        outcome.failed = gFailed;
    }
    outcome.alerted = FirstWaitShowing(terminal, "A code  7 error occurred") >= 0;
    const int report = FirstWaitShowing(terminal, "Flow Data for Network");
    if (report >= 0) outcome.lastReport = terminal.screensAtWait[static_cast<size_t>(report)];
    return outcome;
}

TEST(AllocationFailure, EveryFailedAllocationEndsInTheOneAlert) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    TempDir dir;
    std::filesystem::copy_file(std::string(dataDir) + "/examples/jeppson_2loop.pna",
                               dir / "jeppson_2loop.pna");
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    const Outcome clean = RunFailing(0);
    EXPECT_FALSE(clean.alerted);
    EXPECT_TRUE(ScreenShows(clean.lastReport, "Flow Data for Network"));
    long failures = 0;
    for (long n = 1; n <= clean.allocations; ++n) {
        const Outcome outcome = RunFailing(n);
        if (!outcome.failed) continue;
        ++failures;
        EXPECT_TRUE(outcome.alerted) << "allocation " << n << " of " << clean.allocations;
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(failures, clean.allocations);
    std::filesystem::current_path(home);
}

}  // namespace
}  // namespace pna
