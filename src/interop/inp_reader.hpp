#pragma once
// Reads the text of an EPANET .inp file in the manner of EPANET's own input
// reader: one pass over the lines, each section's lines to that section's
// function, sections in any order and any case, ';' comments, blanks or tabs.
// What PNA cannot hold is refused, naming the file, line, section and item.

#include <string>
#include <string_view>

#include "interop/inp_model.hpp"

namespace pna {

// The model of the text; a line PNA cannot hold throws ImportRefusal.
InpModel ReadInpModel(std::string_view text, const std::string& fileName);

}  // namespace pna
