#pragma once
// The search for a cheap feasible design: independent islands, each an
// iterated local search from the current sizes with its own seeded random
// numbers and its own share of the evaluations (island_plan.hpp), handed to
// the threads as they come free. Islands do not talk to each other and the
// best is the cheapest design any of them met (the lower of equal cost), so
// the same seed, evaluations and threads give the same design, whichever
// thread ran which island.

#include <cstdint>

#include "sizing/search_control.hpp"
#include "sizing/sizing_problem.hpp"
#include "sizing/sizing_result.hpp"

namespace pna {

struct SearchOptions {
    uint64_t seed = 1;
    uint64_t evaluations = 20000;  // whole solves, over all islands
    int threads = 1;               // decides the islands too
    int workers = 0;               // the threads that run the islands; 0: threads
};

// The machine's threads, at least one: what a search or proof runs on when
// no count is given.
int HardwareThreads();

// Runs until the evaluations are spent or control asks to stop; the best
// feasible design met (found false when there was none).
SizingResult SearchDesign(const SizingProblem& problem, const SearchOptions& options,
                          SearchControl& control);

}  // namespace pna
