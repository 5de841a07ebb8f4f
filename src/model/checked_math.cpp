/*
 * Turns a failed arithmetic check into a thrown RunTimeError carrying its code.
 */
#include "model/checked_math.hpp"

namespace pna {

void FailArithmetic(ErrorCode code) {
    throw RunTimeError(code);
}

}  // namespace pna
