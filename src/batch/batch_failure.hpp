#pragma once
// Why a batch run stopped, in the words the user would have seen in an alert.

#include <stdexcept>

namespace pna {

class BatchFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace pna
