#pragma once
// A PNA design written as an EPANET .inp file.

#include <string>

#include "model/network.hpp"

namespace pna {

// The .inp text of the design (CR LF): [TITLE] the engineer's and project's names,
// [JUNCTIONS] nodes 2... (demand = -inflow), [RESERVOIRS] node 1 at its total head,
// [PIPES] (minor loss 0, Open) with the lengths a solve would take (from the plan
// when the design's setting says so), [COORDINATES], [OPTIONS] UNITS CFS or LPS and
// HEADLOSS H-W, [END]. Items are named by their kept IDs, else their numbers.
// Diameters in in or mm. A pipe left without a length throws ImportRefusal.
std::string InpText(const Network& net);

// Writes InpText to the path, replacing a file of that name only once the new one is
// whole; a failure is thrown as a RunTimeError with its code.
void ExportInpFile(const std::string& path, const Network& net);

}  // namespace pna
