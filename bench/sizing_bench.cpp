// sizing_bench DESIGN CATALOGUE MIN_PRESSURE [search|proof|scaling] [THREADS]
// [EVALUATIONS] [SEED]: one least-cost sizing run and its figures.
//   search: the design, cost, evaluations, seconds and evaluations/s of a search;
//   proof: the same for the exact branch and bound (on THREADS threads);
//   scaling: the time of one candidate solve, then evaluations/s of the search
//     on 1, 2, 4, ... THREADS threads, per thread, and the speed-up over the
//     same islands run in turn by one worker, with the processor time the run
//     took: its evaluations per processor second, and the share of THREADS x
//     wall time its threads were busy (below 1 when islands end at different
//     times or the machine is shared).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "sizing/branch_and_bound.hpp"
#include "sizing/search.hpp"
#include "support/design_reader.hpp"

namespace {

constexpr int SolveTimings = 2000;

void Print(const char* what, const pna::SizingProblem& problem, const pna::SizingResult& result) {
    std::printf(
        "%s: found=%d cost=%.1f lowest=%.3f at node %d evaluations=%llu seconds=%.3f "
        "evaluations/s=%.0f\n  sizes:",
        what, result.found, result.evaluation.cost, result.evaluation.lowestPressure,
        result.evaluation.lowestNode, static_cast<unsigned long long>(result.evaluations),
        result.seconds, result.evaluations / result.seconds);
    for (auto s : result.design)
        std::printf(" %s", problem.Sizes()[s].name.c_str());
    std::printf("\n");
}

double SolveSeconds(const pna::SizingProblem& problem) {
    pna::CandidateSolver solver(problem);
    const pna::Design design = problem.CurrentDesign();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SolveTimings; ++i)
        solver.Solve(design);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           SolveTimings;
}

void Scaling(const pna::SizingProblem& problem, int threads, uint64_t evaluations) {
    const double solve = SolveSeconds(problem);
    std::printf("one candidate solve: %.2f us, 1/(solve time) = %.0f /s\n", solve * 1e6, 1 / solve);
    for (int t = 1; t <= threads; t *= 2) {
        // The islands of a search depend on its threads: the same islands run
        // by one worker are the work the threads shared.
        pna::SearchOptions options{1, evaluations * t, t};
        options.workers = 1;
        pna::SearchControl alone;
        const auto inTurn = pna::SearchDesign(problem, options, alone);
        options.workers = t;
        pna::SearchControl control;
        const std::clock_t started = std::clock();
        const auto result = pna::SearchDesign(problem, options, control);
        const double processor = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        const double rate = result.evaluations / result.seconds;
        std::printf(
            "threads=%d evaluations/s=%.0f per thread=%.0f one worker=%.0f speed-up=%.2f per "
            "processor s=%.0f busy=%.2f same design=%d\n",
            t, rate, rate / t, inTurn.evaluations / inTurn.seconds, inTurn.seconds / result.seconds,
            result.evaluations / processor, processor / (t * result.seconds),
            inTurn.design == result.design);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: sizing_bench DESIGN CATALOGUE MIN_PRESSURE [search|proof|scaling] "
                     "[THREADS] [EVALUATIONS] [SEED]\n");
        return 2;
    }
    const std::string mode = argc > 4 ? argv[4] : "search";
    const int threads = argc > 5 ? std::atoi(argv[5]) : 8;
    const uint64_t evaluations = argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 20000;
    const uint64_t seed = argc > 7 ? std::strtoull(argv[7], nullptr, 10) : 1;
    const pna::SizingProblem problem(
        pna::testing::ReadDesign(argv[1]),
        {pna::LoadCatalogue(argv[2]), {}, std::strtof(argv[3], nullptr)});
    pna::SearchControl control;
    if (mode == "proof") {
        Print("proof", problem, pna::ProveLeastCost(problem, {threads, {}}, control));
    } else if (mode == "scaling") {
        Scaling(problem, threads, evaluations);
    } else {
        Print("search", problem, pna::SearchDesign(problem, {seed, evaluations, threads}, control));
    }
    return 0;
}
