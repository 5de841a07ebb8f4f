#pragma once
// The benches' one way of timing a step inside the process: the median of
// `runs` timed runs after `warmUps` untimed ones, in microseconds.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace pna::bench {

inline double MedianMicros(int warmUps, int runs, const std::function<void()>& run) {
    for (int i = 0; i < warmUps; ++i)
        run();
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(micros.begin(), micros.begin() + runs / 2, micros.end());
    return micros[static_cast<std::size_t>(runs / 2)];
}

}  // namespace pna::bench
