// import_bench: an EPANET model of the 50-loop, 200-pipe grid (the capacity-limit
// design exported) imported whole: read, loops found from the plan, starting
// flows; and the loop finding and starting flows alone. Hanoi as shipped (no
// coordinates: the plan is drawn too), the batch run's import of it.

#include <benchmark/benchmark.h>

#include <string>

#include "designfile/whole_file.hpp"
#include "interop/inp_export.hpp"
#include "interop/inp_import.hpp"
#include "interop/plan_loops.hpp"
#include "interop/starting_flows.hpp"
#include "support/design_reader.hpp"

namespace {

const std::string& GridModel() {
    static const std::string text =
        pna::InpText(pna::testing::ReadDesign(pna::testing::TestDataPath("capacity_grid.pna")));
    return text;
}

void ImportGrid(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(pna::ImportInp(GridModel(), "grid.inp"));
}
BENCHMARK(ImportGrid)->Unit(benchmark::kMicrosecond);

void LoopsAndFlowsOfGrid(benchmark::State& state) {
    const pna::Network plan = pna::ImportInp(GridModel(), "grid.inp").net;
    for (auto _ : state) {
        pna::Network net = plan;
        pna::FindLoopsFromPlan(net);
        pna::BalancedStartingFlows(net);
        benchmark::DoNotOptimize(net);
    }
}
BENCHMARK(LoopsAndFlowsOfGrid)->Unit(benchmark::kMicrosecond);

const std::string& HanoiModel() {
    static const std::string text =
        pna::ReadWholeFile(pna::testing::DataPath("networks/hanoi.inp"));
    return text;
}

void ImportHanoi(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(pna::ImportInp(HanoiModel(), "hanoi.inp"));
}
BENCHMARK(ImportHanoi)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
