#pragma once
// How a search or a proof ended.

#include <chrono>
#include <cstdint>

#include "sizing/search_control.hpp"
#include "sizing/sizing_problem.hpp"

namespace pna {

struct SizingResult {
    bool found = false;  // false: no feasible design was met (the network is left alone)
    Design design;
    Evaluation evaluation;
    uint64_t evaluations = 0;  // whole solves
    double seconds = 0;
    bool stopped = false;  // ended by a stop request, with the best so far
};

// How a run of the problem that began at started and made evaluations solves
// ended: the best design control holds, solved again, and the time until now.
SizingResult FinishedRun(const SizingProblem& problem, const SearchControl& control,
                         uint64_t evaluations, std::chrono::steady_clock::time_point started);

}  // namespace pna
