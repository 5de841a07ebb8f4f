#include "sizing/search.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "sizing/benchmark_networks.hpp"
#include "sizing/island_plan.hpp"

namespace pna {
namespace {

using testing::TwoLoopProblem;

TEST(Search, ReachesThePublishedTwoLoopDesign) {
    const SizingProblem problem = TwoLoopProblem();
    SearchControl control;
    const SizingResult result = SearchDesign(problem, {1, 20000, 4}, control);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.design, testing::PublishedTwoLoopDesign());
    EXPECT_EQ(result.evaluation.cost, 419000);
    EXPECT_TRUE(result.evaluation.feasible) << "under the reports' own solve";
    EXPECT_LE(result.evaluations, 20000u);
    EXPECT_EQ(control.Progress().evaluations, result.evaluations);
}

TEST(Search, TheSameSeedAndThreadsGiveTheSameDesign) {
    const SizingProblem problem = TwoLoopProblem();
    struct Run {
        uint64_t seed;
        int threads;
    };
    for (const Run run : {Run{3, 1}, Run{3, 3}, Run{8, 3}, Run{8, 4}}) {
        // Few evaluations, so that the runs end on the way, where seeds differ;
        // run again, and by one worker taking the islands in turn, which no
        // timing of the threads can change.
        const SearchOptions options{run.seed, 600, run.threads};
        SearchOptions inTurn = options;
        inTurn.workers = 1;
        SearchControl first;
        SearchControl second;
        SearchControl third;
        const SizingResult a = SearchDesign(problem, options, first);
        const SizingResult b = SearchDesign(problem, options, second);
        const SizingResult c = SearchDesign(problem, inTurn, third);
        ASSERT_TRUE(a.found);
        EXPECT_EQ(a.design, b.design) << run.seed << " " << run.threads;
        EXPECT_EQ(a.evaluations, b.evaluations);
        EXPECT_EQ(a.design, c.design) << run.seed << " " << run.threads;
        EXPECT_EQ(a.evaluations, c.evaluations);
    }
}

TEST(Search, ANetworkNoSizeCanServeHasNoDesign) {
    const SizingProblem problem = TwoLoopProblem(60);
    SearchControl control;
    const SizingResult result = SearchDesign(problem, {1, 1000, 2}, control);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.evaluations, 2 * IslandBudgets(1000, 2).size())
        << "each island tries the start and the largest sizes";
}

// The file's sizes (20 in everywhere) leave node 6 at 39.4 m; the largest
// sizes serve 39.5 m. However small its share of the solves, an island tries
// them once its start fails, taking no solve more to offer them: a search
// that finds nothing says that no sizes serve.
TEST(Search, AnIslandWhoseStartFailsTriesTheLargestSizesWhateverItsShare) {
    const SizingProblem problem = TwoLoopProblem(39.5f);
    ASSERT_FALSE(problem.Evaluate(problem.CurrentDesign()).feasible);
    ASSERT_TRUE(problem.Evaluate(Design(8, problem.Choices() - 1)).feasible);
    for (const uint64_t evaluations : {1, 2, 3, 10, 50}) {
        SearchControl control;
        const SizingResult result = SearchDesign(problem, {1, evaluations, 1}, control);
        ASSERT_TRUE(result.found) << evaluations;
        EXPECT_TRUE(result.evaluation.feasible) << evaluations;
        uint64_t most = 0;  // each island its share, or the start and the largest sizes
        for (const uint64_t share : IslandBudgets(evaluations, 1))
            most += std::max<uint64_t>(share, 2);
        EXPECT_LE(result.evaluations, most) << evaluations;
    }
}

TEST(Search, AStopKeepsTheBestSoFar) {
    const SizingProblem problem = TwoLoopProblem();
    SearchControl control;
    control.RequestStop();
    const SizingResult result = SearchDesign(problem, {1, 100000, 2}, control);
    EXPECT_TRUE(result.stopped);
    ASSERT_TRUE(result.found);  // the start, 20 in everywhere, serves every node
    EXPECT_EQ(result.design, Design(8, 11));
    EXPECT_LE(result.evaluations, 2u);
}

}  // namespace
}  // namespace pna
