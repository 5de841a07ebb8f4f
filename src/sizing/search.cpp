#include "sizing/search.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "model/random_source.hpp"
#include "sizing/island.hpp"

namespace pna {
namespace {

// Spreads the seed so that neighbouring seeds and islands draw unrelated sequences.
uint64_t IslandSeed(uint64_t seed, int island) {
    return MixBits(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(island) + 1);
}

}  // namespace

SizingResult SearchDesign(const SizingProblem& problem, const SearchOptions& options,
                          SearchControl& control) {
    const auto started = std::chrono::steady_clock::now();
    const int islands = std::max(1, options.threads);
    const Design start = problem.CurrentDesign();
    std::vector<uint64_t> used(islands);
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < islands; ++i) {
            const uint64_t budget = options.evaluations / islands +
                                    (i < static_cast<int>(options.evaluations % islands));
            workers.emplace_back([&, i, budget] {
                Island island(problem, IslandSeed(options.seed, i), budget, control);
                island.Run(start);
                used[i] = island.Evaluations();
            });
        }
    }
    const SizingProgress best = control.Progress();
    SizingResult result;
    result.found = best.found;
    result.design = best.best;
    if (best.found) result.evaluation = problem.Evaluate(best.best);
    for (uint64_t n : used)
        result.evaluations += n;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.stopped = control.StopRequested();
    return result;
}

}  // namespace pna
