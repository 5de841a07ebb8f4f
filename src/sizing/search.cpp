#include "sizing/search.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

#include "model/random_source.hpp"
#include "sizing/island.hpp"
#include "sizing/island_plan.hpp"

namespace pna {
namespace {

// Spreads the seed so that neighbouring seeds and islands draw unrelated sequences.
uint64_t IslandSeed(uint64_t seed, std::size_t island) {
    return MixBits(seed * 0x9E3779B97F4A7C15ull + island + 1);
}

}  // namespace

int HardwareThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

SizingResult SearchDesign(const SizingProblem& problem, const SearchOptions& options,
                          SearchControl& control) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<uint64_t> budgets = IslandBudgets(options.evaluations, options.threads);
    const Design start = problem.CurrentDesign();
    std::vector<uint64_t> used(budgets.size());
    std::atomic<std::size_t> next{0};
    // Each worker finishes the island it began; after a stop it begins no
    // other, so that a stopped search still has its workers' first islands' starts.
    const auto work = [&] {
        for (std::size_t i = next++; i < budgets.size(); i = next++) {
            Island island(problem, IslandSeed(options.seed, i), budgets[i], control);
            island.Run(start);
            used[i] = island.Evaluations();
            if (control.StopRequested()) return;
        }
    };
    {
        const int workers = options.workers > 0 ? options.workers : std::max(1, options.threads);
        std::vector<std::jthread> threads(std::min<std::size_t>(workers, budgets.size()));
        for (std::jthread& thread : threads)
            thread = std::jthread(work);
    }
    return FinishedRun(problem, control, std::accumulate(used.begin(), used.end(), uint64_t{0}),
                       started);
}

}  // namespace pna
