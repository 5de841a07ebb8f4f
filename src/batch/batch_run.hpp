#pragma once
// pna --batch: retrieve a design, check and solve it with no one to answer, and
// write its reports, with no terminal at all.

#include <ostream>

#include "batch/command_line.hpp"
#include "model/network.hpp"

namespace pna {

// The exit status of a batch run (0 when every report was written, 1 otherwise, 3
// with options.strict when a result is outside the design limits, each of which is
// named on `diagnostics` whatever the options),
// whose messages go to `diagnostics`: a failure as "pna: DESIGN: " and the alert's
// words, a raised tolerance as a note. A run that fails writes no report file; every
// file it writes appears whole, under its name, once complete. With a catalogue,
// the design is sized first (its cost and sizes go to `results`) and the reports
// and the saved design are those of the sized one.
int RunBatch(const BatchOptions& options, std::ostream& diagnostics, std::ostream& results);

// The design as Utilities > Retrieve leaves it (unit labels and constants set); a
// file that cannot be read throws BatchFailure.
Network RetrievedDesign(const std::string& path);

}  // namespace pna
