#pragma once
// pna --batch --size: the least-cost sizes from a catalogue for a solved design.

#include <ostream>

#include "batch/command_line.hpp"
#include "model/network.hpp"

namespace pna {

// Searches (and with --exact proves) the cheapest sizes that keep every node at
// the minimum pressure head, writes them into net and tells the cost, the lowest
// pressure and the effort on `results`. A catalogue that cannot be read, or no
// design that serves every node, throws BatchFailure with net unchanged.
void SizeUnattended(Network& net, const BatchOptions& options, std::ostream& results);

}  // namespace pna
