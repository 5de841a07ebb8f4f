#pragma once
// How a search or a proof ended.

#include <cstdint>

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

}  // namespace pna
