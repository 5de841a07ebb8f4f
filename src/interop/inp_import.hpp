#pragma once
// An EPANET .inp file made into a PNA design, all or nothing.

#include <string>
#include <string_view>
#include <vector>

#include "model/network.hpp"

namespace pna {

struct ImportedDesign {
    Network net;
    // What was read over (sections, minor losses, emitters) and how the items were
    // numbered, one line each, for the import's notice.
    std::vector<std::string> notice;
};

// The design of the .inp text, named `fileName` in refusals: the reservoir as node
// 1 (its head the pressure head over elevation 0), the junctions as nodes 2... and
// the pipes in the order of the file, their IDs kept, lengths "as entered", the
// loops found from the plan and balanced starting flows. Units follow the file:
// US flow units give an English design (cfs, in), SI ones a Metric one (cms, cm).
// What PNA cannot hold throws ImportRefusal naming the file, line, section and item.
ImportedDesign ImportInp(std::string_view text, const std::string& fileName);

// ImportInp of the file at the path; a file that cannot be read is refused too.
ImportedDesign ImportInpFile(const std::string& path);

}  // namespace pna
