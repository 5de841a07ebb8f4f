/*
 * Checks how IslandBudgets splits a number of evaluations into one budget per island, for
 * ordinary, tiny and zero inputs.
 */
#include "sizing/island_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace pna {
namespace {

TEST(IslandPlan, SharesEveryEvaluationAmongMoreIslandsThanThreadsDeepestFirst) {
    struct Case {
        uint64_t evaluations;
        int threads;
    };
    for (const Case c : {Case{20000, 1}, Case{20000, 8}, Case{200001, 3}, Case{1000, 2}, Case{7, 4},
                         Case{1, 1}, Case{0, 2}, Case{5000, 0}}) {
        const std::vector<uint64_t> budgets = IslandBudgets(c.evaluations, c.threads);
        const auto shown = std::to_string(c.evaluations) + " on " + std::to_string(c.threads);
        EXPECT_EQ(std::accumulate(budgets.begin(), budgets.end(), uint64_t{0}), c.evaluations)
            << shown;
        // No island gets an empty share, so 0 evaluations must give no islands at all.
        EXPECT_EQ(std::count(budgets.begin(), budgets.end(), 0u), 0) << shown;
        EXPECT_TRUE(std::is_sorted(budgets.begin(), budgets.end(), std::greater<>())) << shown;
        // Small totals cannot fill that many islands. Zero threads count as one here, so 5000 on 0
        // needs at least 3.
        if (c.evaluations >= 1000) {
            EXPECT_GT(budgets.size(), 2u * std::max(1, c.threads)) << shown;
        }
    }
}

}  // namespace
}  // namespace pna
