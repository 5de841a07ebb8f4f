// Start-up to the first complete screen, in process: the about box over the
// painted main screen, up to the moment the program waits for the user.

#include <benchmark/benchmark.h>

#include "app/app.hpp"
#include "shell/command_loop.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"

namespace {

void BM_StartUpToFirstScreen(benchmark::State& state) {
    for (auto _ : state) {
        pna::ScriptedTerminal terminal;
        pna::TestApp app(terminal);
        try {
            pna::StartUp(app);
        } catch (const pna::ScriptExhausted&) {
            // The about box waits for a key: the first screen is complete.
        }
        benchmark::DoNotOptimize(terminal.presents);
    }
}
BENCHMARK(BM_StartUpToFirstScreen);

}  // namespace

BENCHMARK_MAIN();
