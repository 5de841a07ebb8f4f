// The cost of q^0.85: std::pow against the kernel the solver uses, each both
// as independent calls (throughput) and as a chain where each input depends
// on the last result (latency, as a loop's shared pipe meets it).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "hydraulics/derivative_power.hpp"

namespace {

std::vector<float> Flows() {
    std::vector<float> flows(4096);
    for (std::size_t i = 0; i < flows.size(); ++i)
        flows[i] = 0.01f + static_cast<float>(i) * 0.003f;
    return flows;
}

template <double (*Power)(float)>
void BM_Throughput(benchmark::State& state) {
    const std::vector<float> flows = Flows();
    for (auto _ : state) {
        double sum = 0;
        for (const float q : flows)
            sum += Power(q);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(flows.size()));
}

template <double (*Power)(float)>
void BM_Latency(benchmark::State& state) {
    const std::vector<float> flows = Flows();
    for (auto _ : state) {
        double last = 0;
        for (const float q : flows)
            last = Power(q + static_cast<float>(last * 1e-30));  // depends on the last result
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(flows.size()));
}

double StdPow(float q) {
    return std::pow(double{q}, double{pna::DerivativeExponent});
}

BENCHMARK(BM_Throughput<StdPow>);
BENCHMARK(BM_Throughput<pna::DerivativePower>);
BENCHMARK(BM_Latency<StdPow>);
BENCHMARK(BM_Latency<pna::DerivativePower>);

}  // namespace

BENCHMARK_MAIN();
