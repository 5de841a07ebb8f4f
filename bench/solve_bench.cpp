// solve_bench FILE...: for each design file, the median time of one Hardy Cross
// run as Calculate > "Hardy Cross" makes it (check, lengths, conversion,
// passes, head losses, node heads), with alerts left at their defaults and no
// screen output. Prints "FILE passes=N us_per_solve=X".

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "silent_hydraulics_ui.hpp"
#include "support/design_reader.hpp"

namespace {

constexpr int WarmUps = 200;
constexpr int Solves = 2000;

int Bench(const char* path) {
    const pna::Network design = pna::testing::ReadDesign(path);
    pna::SilentHydraulicsUi ui;
    int passes = 0;
    std::vector<double> micros;
    micros.reserve(Solves);
    for (int run = 0; run < WarmUps + Solves; ++run) {
        pna::Network net = design;  // every run from the file's values
        const auto start = std::chrono::steady_clock::now();
        passes = pna::HardyCross(net, ui, 0);
        const auto stop = std::chrono::steady_clock::now();
        if (run >= WarmUps)
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + Solves / 2, micros.end());
    std::printf("%s passes=%d us_per_solve=%.3f\n", path, passes, micros[Solves / 2]);
    return passes > 0 ? 0 : 1;
}

// The cost of one std::pow of a flow to 0.85, for comparison.
void PowCost() {
    constexpr int Count = 1 << 20;
    std::vector<float> flows(Count);
    for (int i = 0; i < Count; ++i)
        flows[i] = 0.01f + static_cast<float>(i % 4096) * 0.003f;
    double sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const float q : flows)
        sum += std::pow(double{q}, double{0.85f});
    const auto stop = std::chrono::steady_clock::now();
    std::printf("std::pow ns_per_call=%.2f (checksum %.3f)\n",
                std::chrono::duration<double, std::nano>(stop - start).count() / Count, sum);
}

}  // namespace

int main(int argc, char** argv) {
    int failures = 0;
    for (int i = 1; i < argc; ++i)
        failures += Bench(argv[i]);
    PowCost();
    return failures == 0 ? 0 : 1;
}
