/*
 * Checks the least-cost search against brute force. With four sizes a pipe the two-loop network is
 * small enough to solve design by design, which yields the true lowest cost and the full list of
 * feasible designs. ProveLeastCost must reach that cost with fewer solves, and SupplyBound must
 * not rule out a design on that list. The remaining tests use the whole catalogue, once with a
 * pressure out of reach and once with three free pipes.
 */
#include "sizing/branch_and_bound.hpp"

#include <gtest/gtest.h>

#include "sizing/benchmark_networks.hpp"
#include "sizing/supply_bound.hpp"

namespace pna {
namespace {

// Four sizes of the two-loop catalogue: 4^8 designs, few enough to try them all.
Catalogue FourSizes() {
    return ParseCatalogue(
        "name,diameter,unit,cost_per_m\n"
        "4 in,4,in,11\n10 in,10,in,32\n16 in,16,in,90\n20 in,20,in,170\n");
}

SizingProblem FourSizeTwoLoop(float minPressure) {
    return SizingProblem(testing::TwoLoopNetwork(), {FourSizes(), {}, minPressure});
}

// Reads the number in base Choices(), lowest digit first, one digit a pipe. With four sizes, 6
// gives 6 % 4 = 2 and then 1, so the design is {2, 1, 0, 0, 0, 0, 0, 0}. Numbers from 0 to 4^8 - 1
// thus name each design exactly once.
Design DesignNumber(int number, const SizingProblem& problem) {
    Design design(problem.Dimension());
    for (auto& size : design) {
        size = static_cast<uint8_t>(number % problem.Choices());
        number /= problem.Choices();
    }
    return design;
}

// The cost means something only when found is true; until then it is a plain 0.
struct Exhaustive {
    bool found = false;
    double cost = 0;
    std::vector<Design> feasible;
};

Exhaustive TryEveryDesign(const SizingProblem& problem) {
    Exhaustive all;
    CandidateSolver solver(problem);
    // 65536 designs. The bound is written out for four sizes and eight pipes, so it must change
    // along with FourSizes or the network.
    for (int number = 0; number < 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4; ++number) {
        const Design design = DesignNumber(number, problem);
        const Evaluation evaluation = solver.Solve(design);
        if (!evaluation.feasible) continue;
        all.feasible.push_back(design);
        // The first feasible design sets the cost unconditionally, since nothing would be cheaper
        // than the initial 0.
        if (!all.found || evaluation.cost < all.cost) all.cost = evaluation.cost;
        all.found = true;
    }
    return all;
}

TEST(BranchAndBound, FindsTheCheapestOfEveryDesignOnOneThreadAndOnMany) {
    const SizingProblem problem = FourSizeTwoLoop(testing::TwoLoopMinimumPressure);
    const Exhaustive all = TryEveryDesign(problem);
    ASSERT_TRUE(all.found);
    for (int threads : {1, 4}) {
        SearchControl control;
        const SizingResult proof = ProveLeastCost(problem, {threads, {}}, control);
        ASSERT_TRUE(proof.found) << threads;
        // Costs are compared, not designs, because different designs may share the lowest cost.
        EXPECT_EQ(proof.evaluation.cost, all.cost) << threads;
        EXPECT_TRUE(proof.evaluation.feasible);
        EXPECT_LT(proof.evaluations, 4u * 4 * 4 * 4 * 4 * 4 * 4 * 4) << "the bounds cut nothing";
        EXPECT_FALSE(proof.stopped);
    }
}

TEST(BranchAndBound, TheSupplyBoundNeverRulesOutAFeasibleDesignOrItsBeginnings) {
    for (float minPressure : {20.f, 30.f, 40.f}) {
        const SizingProblem problem = FourSizeTwoLoop(minPressure);
        const SupplyBound bound(problem);
        // The loop holds a reference into the temporary result, which keeps it alive until the
        // loop ends. The inner loop then fixes the first 0, 1, up to all 8 pipes of the design: a
        // search that builds designs pipe by pipe would lose this one if any of those beginnings
        // were ruled out.
        for (const Design& design : TryEveryDesign(problem).feasible)
            for (int fixed = 0; fixed <= problem.Dimension(); ++fixed)
                ASSERT_FALSE(bound.RulesOut(design, fixed)) << minPressure << " " << fixed;
    }
}

TEST(BranchAndBound, ANetworkNoSizeCanServeHasNoDesign) {
    const SizingProblem problem = testing::TwoLoopProblem(60);
    SearchControl control;
    const SizingResult proof = ProveLeastCost(problem, {4, {}}, control);
    EXPECT_FALSE(proof.found);
    EXPECT_TRUE(proof.design.empty());
}

TEST(BranchAndBound, StartsFromAnIncumbentAndKeepsItWhenNothingIsCheaper) {
    const SizingProblem problem =
        testing::TwoLoopProblem(testing::TwoLoopMinimumPressure, {1, 2, 3});
    SearchControl fresh;
    const SizingResult optimum = ProveLeastCost(problem, {2, {}}, fresh);
    ASSERT_TRUE(optimum.found);
    SearchControl seeded;
    const SizingResult again = ProveLeastCost(problem, {2, optimum.design}, seeded);
    EXPECT_EQ(again.design, optimum.design);
    // A limit at the optimum from the start cuts branches that the fresh search had to solve
    // before it knew that cost.
    EXPECT_LT(again.evaluations, optimum.evaluations);
}

}  // namespace
}  // namespace pna
