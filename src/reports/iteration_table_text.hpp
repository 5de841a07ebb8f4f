#pragma once
// The Hardy Cross iteration table as a textbook lays out a hand calculation:
// per pass and loop each pipe (signed as in the loop) with K, Q, h = K Q |Q|^0.85
// and h/Q, then the loop's sum of h, 1.85 times the sum of |h/Q| and dQ; per
// pass its largest |dQ| against the tolerance.

#include "model/iteration_table.hpp"
#include "model/network.hpp"
#include "reports/line_sink.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

// The whole table on out, paged as paging says; the header names the network's
// engineer and project. The values are in the solver's working units.
void WriteIterationTable(const IterationTable& table, const Network& net, LineSink& out,
                         const PagingPolicy& paging);

}  // namespace pna
