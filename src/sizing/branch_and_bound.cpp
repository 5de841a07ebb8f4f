/*
 * Splits the designs into subtrees by fixing the first few pipes, then lets worker threads take
 * subtree numbers from a shared counter and walk each subtree depth first. Each worker has its own
 * Explorer, and so its own solver, while the problem, the supply bound and the control are shared.
 * A cheaper design offered by one worker lowers the cost that the others cut against, so the
 * number of solves can differ from run to run.
 */
#include "sizing/branch_and_bound.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "sizing/supply_bound.hpp"

namespace pna {
namespace {

// Enough subtrees for every thread to stay busy while the bound tightens.
constexpr uint64_t kSubtreesPerThread = 64;

class Explorer {
  public:
    Explorer(const SizingProblem& problem, const SupplyBound& bound, SearchControl& control)
        : problem_(problem), bound_(bound), control_(control), solver_(problem) {
        const int n = problem.Dimension();
        // Sums of the lowest prices from pipe i to the end, with a final 0 so that a whole design
        // adds nothing. Lowest prices of 3, 5 and 2 give 10, 7, 2 and 0.
        cheapestAfter_.assign(n + 1, 0);
        for (int i = n - 1; i >= 0; --i) {
            double cheapest = problem.PipeCost(i, 0);
            for (int s = 1; s < problem.Choices(); ++s)
                cheapest = std::min(cheapest, problem.PipeCost(i, s));
            cheapestAfter_[i] = cheapest + cheapestAfter_[i + 1];
        }
    }

    // Explores the choices that begin with design[0..depth).
    void Explore(Design& design, int depth) {
        const double prefix = problem_.PrefixCost(design, depth);
        if (Promising(design, depth, prefix)) Branch(design, depth, prefix);
    }

    uint64_t Evaluations() const { return evaluations_; }

  private:
    // Whether design[0..depth) may still lead to a cheaper feasible design; a
    // whole design is solved and offered instead.
    bool Promising(const Design& design, int depth, double prefix) {
        // A design that would only tie with the best is cut too. Until something feasible is
        // offered the best cost is infinite, and a value read slightly late is merely higher,
        // which costs work but loses no design.
        if (prefix + cheapestAfter_[depth] >= control_.BestCost()) return false;
        if (bound_.RulesOut(design, depth)) return false;
        if (depth < problem_.Dimension()) return true;
        control_.Offer(design, Solve(design));
        return false;
    }

    void Branch(Design& design, int depth, double prefix) {
        for (int s = 0; s < problem_.Choices() && !control_.StopRequested(); ++s) {
            // The design is changed in place and not restored, so entries from depth + 1 on may be
            // left over from an earlier branch; only the prefix up to the depth passed along
            // counts.
            design[depth] = static_cast<uint8_t>(s);
            const double cost = prefix + problem_.PipeCost(depth, s);
            if (Promising(design, depth + 1, cost)) Branch(design, depth + 1, cost);
        }
    }

    Evaluation Solve(const Design& design) {
        ++evaluations_;
        return solver_.Solve(design);
    }

    const SizingProblem& problem_;
    const SupplyBound& bound_;
    SearchControl& control_;
    CandidateSolver solver_;
    std::vector<double> cheapestAfter_;
    uint64_t evaluations_ = 0;
};

// The depth whose partial choices give every thread enough subtrees.
int SplitDepth(const SizingProblem& problem, int threads) {
    uint64_t subtrees = 1;
    int depth = 0;
    // With 8 sizes and 4 threads the target is 256 subtrees: 8, 64, then 512 ends the loop at
    // depth 3. A small problem stops at its last pipe instead.
    while (depth < problem.Dimension() && subtrees < kSubtreesPerThread * threads) {
        subtrees *= problem.Choices();
        ++depth;
    }
    return depth;
}

// The index-th partial choice of the first depth pipes, the last pipe fastest.
Design PartialChoice(const SizingProblem& problem, uint64_t index, int depth) {
    Design design(problem.Dimension());
    // Reads the index as a number in base Choices(): with 4 sizes and depth 2, index 11 gives 3
    // for the second pipe and 2 for the first. Pipes past depth are left for Explore to fill.
    for (int i = depth - 1; i >= 0; --i) {
        design[i] = static_cast<uint8_t>(index % problem.Choices());
        index /= problem.Choices();
    }
    return design;
}

}  // namespace

SizingResult ProveLeastCost(const SizingProblem& problem, const ProofOptions& options,
                            SearchControl& control) {
    const auto started = std::chrono::steady_clock::now();
    // Offered before the workers start, so that their first cuts already use its cost. This solve
    // is not part of the evaluation count.
    if (!options.incumbent.empty())
        control.Offer(options.incumbent, problem.Evaluate(options.incumbent));
    const int threads = std::max(1, options.threads);
    const int depth = SplitDepth(problem, threads);
    uint64_t subtrees = 1;
    for (int i = 0; i < depth; ++i)
        subtrees *= problem.Choices();
    const SupplyBound bound(problem);
    std::atomic<uint64_t> next{0};
    std::atomic<uint64_t> evaluations{0};
    {
        // The threads join when this block closes; the total below is read only after every worker
        // has added its share.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                Explorer explorer(problem, bound, control);
                for (uint64_t i = next++; i < subtrees && !control.StopRequested(); i = next++) {
                    Design design = PartialChoice(problem, i, depth);
                    const uint64_t before = explorer.Evaluations();
                    explorer.Explore(design, depth);
                    // Told once per subtree, so a watcher's count moves on in steps rather than at
                    // each solve.
                    control.CountEvaluations(explorer.Evaluations() - before);
                }
                evaluations += explorer.Evaluations();
            });
        }
    }
    return FinishedRun(problem, control, evaluations, started);
}

}  // namespace pna
