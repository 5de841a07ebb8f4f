// sizing_bench DESIGN CATALOGUE MIN_PRESSURE [search|proof|scaling] [THREADS]
// [EVALUATIONS] [SEED]: one least-cost sizing run and its figures.
//   search: the design, cost, evaluations, seconds and evaluations/s of a search;
//   proof: the same for the exact branch and bound (on THREADS threads);
//   scaling: the time of one solve of the network's design, and the mean time
//     of one solve (from the assumed flows, as a run of its own) of the designs
//     one move from the search's best, the neighbours a search solves most;
//     then evaluations/s of the search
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
#include <vector>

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

// The mean time of one solve of the designs, each solved SolveTimings times.
double SolveSeconds(const pna::SizingProblem& problem, const std::vector<pna::Design>& designs) {
    pna::CandidateSolver solver(problem);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SolveTimings; ++i)
        for (const pna::Design& design : designs)
            solver.Solve(design);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           (SolveTimings * static_cast<double>(designs.size()));
}

// The designs one size down or up in one pipe, or down in one and up in another.
std::vector<pna::Design> Neighbours(const pna::SizingProblem& problem, const pna::Design& design) {
    std::vector<pna::Design> near;
    const auto moved = [&](int pipe, int by, pna::Design& d) {
        const int size = d[pipe] + by;
        if (size < 0 || size >= problem.Choices()) return false;
        d[pipe] = static_cast<uint8_t>(size);
        return true;
    };
    for (int i = 0; i < problem.Dimension(); ++i) {
        for (const int by : {-1, 1}) {
            pna::Design d = design;
            if (moved(i, by, d)) near.push_back(d);
        }
        for (int j = 0; j < problem.Dimension(); ++j) {
            pna::Design d = design;
            if (j != i && moved(i, -1, d) && moved(j, 1, d)) near.push_back(d);
        }
    }
    return near;
}

void Scaling(const pna::SizingProblem& problem, int threads, uint64_t evaluations) {
    const double solve = SolveSeconds(problem, {problem.CurrentDesign()});
    std::printf("one solve of the design: %.2f us, 1/(solve time) = %.0f /s\n", solve * 1e6,
                1 / solve);
    pna::SearchControl probe;
    const pna::Design best = pna::SearchDesign(problem, {1, evaluations, 1}, probe).design;
    const std::vector<pna::Design> near = Neighbours(problem, best);
    const double nearSolve = SolveSeconds(problem, near);
    std::printf("one solve of the best's %zu neighbours: %.2f us, 1/(solve time) = %.0f /s\n",
                near.size(), nearSolve * 1e6, 1 / nearSolve);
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
