// solve_bench FILE...: for each design file, the median time of one Hardy Cross
// run as Calculate > "Hardy Cross" makes it (check, lengths, conversion,
// passes, head losses, node heads), with findings left without a choice and no
// screen output. Prints "FILE passes=N us_per_solve=X min=Y" (median, fastest).
// --kernel=exact (before the files) times the exact passes, the reference of
// the tabled ones; --no-passes (before the files) raises the tolerance so that
// every run ends before its first pass: the costs outside the passes.

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "hydraulics/derivative_power.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/silent_analysis.hpp"
#include "support/design_reader.hpp"

namespace {

constexpr int kWarmUps = 200;
constexpr int kSolves = 2000;

struct BenchOptions {
    pna::PassKernel kernel = pna::PassKernel::Tabled;
    bool noPasses = false;
};

int Bench(const char* path, const BenchOptions& options) {
    pna::Network design = pna::testing::ReadDesign(path);
    if (options.noPasses) design.units.SolverTolerance = FLT_MAX;
    pna::SilentAnalysis silent;
    int passes = 0;
    std::vector<double> micros;
    micros.reserve(kSolves);
    for (int run = 0; run < kWarmUps + kSolves; ++run) {
        pna::Network net = design;  // every run from the file's values
        const auto start = std::chrono::steady_clock::now();
        passes = pna::HardyCross(net, silent, silent, options.kernel).passes;
        const auto stop = std::chrono::steady_clock::now();
        if (run >= kWarmUps)
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + kSolves / 2, micros.end());
    const double fastest = *std::min_element(micros.begin(), micros.end());
    std::printf("%s passes=%d us_per_solve=%.3f min=%.3f\n", path, passes, micros[kSolves / 2],
                fastest);
    return passes > 0 ? 0 : 1;
}

// Two powers of flows to 0.85 at a time, as the solver takes them.
void StdPowPair(float q0, float q1, double (&power)[2]) {
    power[0] = std::pow(double{q0}, double{pna::DerivativeExponent});
    power[1] = std::pow(double{q1}, double{pna::DerivativeExponent});
}

// The cost of one power of a flow to 0.85, for comparison: std::pow and the
// solver's kernel.
template <void (*Powers)(float, float, double (&)[2])>
void PowCost(const char* name) {
    constexpr int Count = 1 << 20;
    std::vector<float> flows(Count);
    for (int i = 0; i < Count; ++i)
        flows[i] = 0.01f + static_cast<float>(i % 4096) * 0.003f;
    double sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Count; i += 2) {
        double power[2];
        Powers(flows[i], flows[i + 1], power);
        sum += power[0] + power[1];
    }
    const auto stop = std::chrono::steady_clock::now();
    std::printf("%s ns_per_call=%.2f (checksum %.3f)\n", name,
                std::chrono::duration<double, std::nano>(stop - start).count() / Count, sum);
}

}  // namespace

int main(int argc, char** argv) {
    int failures = 0;
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--kernel=exact")
            options.kernel = pna::PassKernel::Exact;
        else if (arg == "--no-passes")
            options.noPasses = true;
        else
            failures += Bench(argv[i], options);
    }
    PowCost<StdPowPair>("std::pow");
    PowCost<pna::DerivativePowers>("DerivativePowers");
    return failures == 0 ? 0 : 1;
}
