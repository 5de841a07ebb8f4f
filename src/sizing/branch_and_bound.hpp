#pragma once
// The exact least-cost design by branch and bound over the catalogue, on all
// the threads asked for. The pipes are fixed in their order; a partial choice is
// cut when its cost with the cheapest sizes for the rest is no better than the
// best found, or when the supply bound shows that even the largest sizes for
// the rest cannot keep every node at the limit.

#include "sizing/search_control.hpp"
#include "sizing/sizing_problem.hpp"
#include "sizing/sizing_result.hpp"

namespace pna {

struct ProofOptions {
    int threads = 1;
    // A feasible design to start from (from a search, say); its cost is the
    // first bound. Empty: none.
    Design incumbent;
};

// The cheapest feasible design (found false when none exists), unless a stop
// was asked for, when it is the best so far.
SizingResult ProveLeastCost(const SizingProblem& problem, const ProofOptions& options,
                            SearchControl& control);

}  // namespace pna
