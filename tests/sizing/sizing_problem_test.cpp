#include "sizing/sizing_problem.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

#include "sizing/benchmark_networks.hpp"

namespace pna {
namespace {

using testing::PublishedTwoLoopDesign;
using testing::TwoLoopCatalogue;
using testing::TwoLoopMinimumPressure;
using testing::TwoLoopNetwork;
using testing::TwoLoopProblem;

TEST(SizingProblem, PricesAndSolvesThePublishedTwoLoopDesign) {
    const SizingProblem problem = TwoLoopProblem();
    const Evaluation published = problem.Evaluate(PublishedTwoLoopDesign());
    EXPECT_EQ(published.cost, 419000);
    EXPECT_TRUE(published.converged);
    EXPECT_TRUE(published.feasible);
    EXPECT_EQ(published.lowestNode, 6);
    EXPECT_NEAR(published.lowestPressure, 30.36, 0.01);

    const Evaluation smallest = problem.Evaluate(Design(8, 0));
    EXPECT_EQ(smallest.cost, 8 * 1000 * 2);
    EXPECT_FALSE(smallest.feasible);
    EXPECT_LT(smallest.lowestPressure, TwoLoopMinimumPressure);
}

TEST(SizingProblem, OnlyTheFreePipesChangeAndAreCosted) {
    const SizingProblem problem = TwoLoopProblem(TwoLoopMinimumPressure, {2, 5});
    EXPECT_EQ(problem.Dimension(), 2);
    EXPECT_EQ(problem.CurrentDesign(), (Design{11, 11}));  // the file's 20 in
    Network net = problem.Base();
    problem.Apply({0, 13}, net);
    EXPECT_FLOAT_EQ(net.pipes[2].diameter, 2.54f);
    EXPECT_FLOAT_EQ(net.pipes[5].diameter, 24 * 2.54f);
    for (int j : {1, 3, 4, 6, 7, 8})
        EXPECT_EQ(net.pipes[j], problem.Base().pipes[j]);
    EXPECT_EQ(problem.Cost({0, 13}), 1000 * (2 + 550));
    EXPECT_THROW(TwoLoopProblem(TwoLoopMinimumPressure, {9}), std::invalid_argument);
}

TEST(SizingProblem, ACatalogueCGoesIntoTheChangedPipesOnly) {
    Catalogue withC = TwoLoopCatalogue();
    withC[3].hwC = 100;
    const SizingProblem problem(TwoLoopNetwork(), {withC, {4}, 30});
    Network net = problem.Base();
    problem.Apply({3}, net);
    EXPECT_EQ(net.pipes[4].hwC, 100);
    EXPECT_EQ(net.pipes[3].hwC, 130);
}

// Every design of four sizes a pipe and every move of the search from it:
// the change of one or two prices must compare as the whole sums do. The
// prices are sums of tenths, which doubles hold inexactly, and several moves
// change the price by nothing or by a rounding error alone.
TEST(SizingProblem, APriceChangeComparesAsTheWholeSums) {
    constexpr int kSizes = 4;
    Catalogue sizes;
    for (const double cost : {0.1, 0.2, 0.30000000000000004, 0.7})
        sizes.push_back({"", 10.0 * (sizes.size() + 1), cost / 3});
    const SizingProblem problem(TwoLoopNetwork(), {sizes, {}, 0});
    const int n = problem.Dimension();
    int mismatches = 0;
    int ties = 0;
    Design design(n);
    for (int index = 0; index < 1 << (2 * n); ++index) {
        for (int i = 0; i < n; ++i)
            design[i] = static_cast<uint8_t>((index >> (2 * i)) % kSizes);
        const double cost = problem.Cost(design);
        for (int down = 0; down < n; ++down) {
            if (design[down] == 0) continue;
            for (int up = -1; up < n; ++up) {
                if (up == down || (up >= 0 && design[up] + 1 == kSizes)) continue;
                double change = problem.PriceChange(down, design[down], -1);
                Design candidate = design;
                --candidate[down];
                if (up >= 0) {
                    change += problem.PriceChange(up, design[up], 1);
                    ++candidate[up];
                }
                const bool cheaper = problem.Cost(candidate) < cost;
                ties += problem.Cost(candidate) == cost;
                mismatches += problem.Cheaper(candidate, cost, change) != cheaper;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(ties, 0) << "the prices make ties";
}

// A price below zero, in a size other than the last: a sum that cancels can
// round away a change, which then decides nothing. Pipes 2, 5 and 1, 1000 m
// each, at 1e17 + 1 - 1e17 and 1e17 + 0.5 - 1e17, both of which sum to 0.
TEST(SizingProblem, APriceChangeAmongNegativePricesComparesAsTheWholeSums) {
    Catalogue sizes;
    for (const double cost : {-1e14, 1.0 / 2048, 1.0 / 1024, 1e14})
        sizes.push_back({"", 10.0 * (sizes.size() + 1), cost});
    const SizingProblem problem(TwoLoopNetwork(), {sizes, {2, 5, 1}, 0});
    const Design design{3, 2, 0};
    const Design candidate{3, 1, 0};
    ASSERT_EQ(problem.Cost(candidate), problem.Cost(design));
    EXPECT_FALSE(problem.Cheaper(candidate, problem.Cost(design), problem.PriceChange(1, 2, -1)));
}

// Every result value of the solved network, as its bits.
std::vector<uint32_t> ResultBits(const Network& net) {
    std::vector<uint32_t> bits;
    for (int j = 1; j <= net.pipeCount; ++j)
        for (float value :
             {net.pipes[j].calculatedFlow, net.pipes[j].headLoss, net.pipes[j].diameter})
            bits.push_back(std::bit_cast<uint32_t>(value));
    for (int k = 1; k <= net.nodeCount; ++k)
        for (float value : {net.nodes[k].pressureHead, net.nodes[k].totalHead})
            bits.push_back(std::bit_cast<uint32_t>(value));
    return bits;
}

std::vector<Design> ManyDesigns() {
    std::vector<Design> designs{PublishedTwoLoopDesign(), Design(8, 13), Design(8, 0)};
    for (uint8_t s = 0; s < 14; ++s)
        designs.push_back({13, s, 9, 3, s, 6, 13, s});
    return designs;
}

// A candidate that does not solve (a pipe without diameter: pipe 1 stops the
// run before its passes, another fails it) is not feasible and leaves the
// problem's results, whatever was solved before it.
TEST(SizingProblem, ACandidateThatDoesNotSolveLeavesTheProblemsResults) {
    Catalogue sizes = TwoLoopCatalogue();
    sizes.insert(sizes.begin(), PipeSize{"none", 0, 0});
    const SizingProblem problem(TwoLoopNetwork(), {sizes, {}, TwoLoopMinimumPressure});
    Design published = PublishedTwoLoopDesign();
    for (uint8_t& size : published)
        ++size;  // past the size of no diameter
    for (const int pipe : {0, 2}) {
        Design broken = published;
        broken[pipe] = 0;
        CandidateSolver alone(problem);
        alone.Solve(broken);
        CandidateSolver after(problem);
        ASSERT_TRUE(after.Solve(published).feasible);
        after.SolveNear(published);
        const Evaluation again = after.SolveNear(broken);
        EXPECT_FALSE(again.converged) << "pipe " << pipe + 1;
        EXPECT_FALSE(again.feasible) << "pipe " << pipe + 1;
        EXPECT_EQ(ResultBits(after.Solved()), ResultBits(alone.Solved())) << "pipe " << pipe + 1;
    }
}

TEST(SizingProblem, SolvesOnManyThreadsAtOnceBitForBitAsOnOne) {
    const SizingProblem problem = TwoLoopProblem();
    const std::vector<Design> designs = ManyDesigns();
    std::vector<std::vector<uint32_t>> alone;
    CandidateSolver single(problem);
    for (const Design& design : designs) {
        single.Solve(design);
        alone.push_back(ResultBits(single.Solved()));
    }
    constexpr int Threads = 6;
    constexpr int Rounds = 40;
    std::vector<int> mismatches(Threads);
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < Threads; ++t) {
            workers.emplace_back([&, t] {
                CandidateSolver solver(problem);
                for (int round = 0; round < Rounds; ++round)
                    for (size_t i = 0; i < designs.size(); ++i) {
                        const size_t d =
                            (i + t + round) % designs.size();  // a different order each
                        solver.Solve(designs[d]);
                        mismatches[t] += ResultBits(solver.Solved()) != alone[d];
                    }
            });
        }
    }
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace pna
