#include "model/checked_math.hpp"

namespace pna {

void FailArithmetic(int code) {
    throw RunTimeError(code);
}

}  // namespace pna
