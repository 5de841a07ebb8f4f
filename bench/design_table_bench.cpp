// Pipe design on a network at the capacity limits: from the "Calculate" key to
// the table shown again, the solve included, on the scripted terminal. The
// consistency check's alert on the way is answered at once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "calculate/design_routines.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/silent_analysis.hpp"
#include "support/design_reader.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the moment of every wait for the user.
class TimingTerminal : public pna::ScriptedTerminal {
  public:
    pna::InputEvent WaitEvent() override {
        waits.push_back(Clock::now());
        return ScriptedTerminal::WaitEvent();
    }
    std::vector<Clock::time_point> waits;
};

// The waits of one run: 0 the table (Tab), 1 "Calculate" highlighted (Enter),
// 2 the consistency alert (Enter), 3 the table shown again (Esc).
constexpr size_t kCalculateKey = 1;
constexpr size_t kTableAgain = 3;

void BM_CalculateToTableAgain(benchmark::State& state, const std::string& path) {
    // Solved once, as a design is before its table is opened: the lengths are
    // filled from the coordinates and the table shows results.
    pna::Network design = pna::testing::ReadDesign(path);
    pna::SilentAnalysis silent;
    pna::HardyCross(design, silent, silent);
    for (auto _ : state) {
        TimingTerminal terminal;
        pna::TestApp app(terminal);
        app.tk.InitWindows();
        app.net = design;
        terminal.Key(pna::KeyTab).Key(pna::KeyEnter).Key(pna::KeyEnter).Key(pna::KeyEsc);
        pna::PipeDesign(app);
        if (terminal.waits.size() != kTableAgain + 1) {
            state.SkipWithError("the run did not come back to the table");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(terminal.waits[kTableAgain] -
                                                             terminal.waits[kCalculateKey])
                                   .count());
    }
}

BENCHMARK_CAPTURE(BM_CalculateToTableAgain, capacity_grid,
                  pna::testing::TestDataPath("capacity_grid.pna"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
