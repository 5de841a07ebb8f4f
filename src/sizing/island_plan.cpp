#include "sizing/island_plan.hpp"

#include <algorithm>

namespace pna {
namespace {

// The deep islands, this many a thread, spend this share of the evaluations
// (Hanoi within 1 % of its best in 200,000 solves on 8 threads wants islands
// this deep); the rest goes to the shallow ones, so many a thread that the
// last to end leaves the other threads little time idle.
constexpr uint64_t kDeepPerThread = 2;
constexpr uint64_t kDeepPercent = 85;
constexpr uint64_t kShallowPerThread = 6;

// Splits total into parts as even as whole numbers allow, leaving out empty ones.
void Split(uint64_t total, uint64_t parts, std::vector<uint64_t>& budgets) {
    for (uint64_t i = 0; i < parts; ++i)
        if (const uint64_t share = total / parts + (i < total % parts); share > 0)
            budgets.push_back(share);
}

}  // namespace

std::vector<uint64_t> IslandBudgets(uint64_t evaluations, int threads) {
    const auto n = static_cast<uint64_t>(std::max(1, threads));
    const uint64_t deep = evaluations / 100 * kDeepPercent + evaluations % 100 * kDeepPercent / 100;
    std::vector<uint64_t> budgets;
    Split(deep, n * kDeepPerThread, budgets);
    Split(evaluations - deep, n * kShallowPerThread, budgets);
    return budgets;
}

}  // namespace pna
