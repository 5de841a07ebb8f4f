#include "sizing/search.hpp"

#include <gtest/gtest.h>

#include "sizing/benchmark_networks.hpp"

namespace pna {
namespace {

SizingProblem TwoLoop(float minPressure = testing::TwoLoopMinimumPressure) {
    return SizingProblem(testing::TwoLoopNetwork(), {testing::TwoLoopCatalogue(), {}, minPressure});
}

TEST(Search, ReachesThePublishedTwoLoopDesign) {
    const SizingProblem problem = TwoLoop();
    SearchControl control;
    const SizingResult result = SearchDesign(problem, {1, 20000, 4}, control);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.design, testing::PublishedTwoLoopDesign());
    EXPECT_EQ(result.evaluation.cost, 419000);
    EXPECT_LE(result.evaluations, 20000u);
    EXPECT_EQ(control.Progress().evaluations, result.evaluations);
}

TEST(Search, TheSameSeedAndThreadsGiveTheSameDesign) {
    const SizingProblem problem = TwoLoop();
    struct Run {
        uint64_t seed;
        int threads;
    };
    for (const Run run : {Run{3, 1}, Run{3, 3}, Run{8, 3}}) {
        SearchControl first;
        SearchControl second;
        // Few evaluations, so that the runs end on the way, where seeds differ.
        const SizingResult a = SearchDesign(problem, {run.seed, 150, run.threads}, first);
        const SizingResult b = SearchDesign(problem, {run.seed, 150, run.threads}, second);
        ASSERT_TRUE(a.found);
        EXPECT_EQ(a.design, b.design) << run.seed << " " << run.threads;
        EXPECT_EQ(a.evaluations, b.evaluations);
    }
}

TEST(Search, ANetworkNoSizeCanServeHasNoDesign) {
    const SizingProblem problem = TwoLoop(60);
    SearchControl control;
    const SizingResult result = SearchDesign(problem, {1, 1000, 2}, control);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.evaluations, 2u * 2) << "each island tries the start and the largest sizes";
}

TEST(Search, AStopKeepsTheBestSoFar) {
    const SizingProblem problem = TwoLoop();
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
