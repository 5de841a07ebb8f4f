#pragma once
// Why a model file or a plan cannot become a PNA design, in the words the user is
// shown: one alert in the program, one line of standard error in a batch run.

#include <stdexcept>
#include <string>

#include "interop/inp_model.hpp"

namespace pna {

class ImportRefusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "FILE, line N, [SECTION] ITEM: why." with the file's name without its folder
// (ShownName).
ImportRefusal RefusalAt(const std::string& file, const InpPlace& place, const std::string& why);

}  // namespace pna
