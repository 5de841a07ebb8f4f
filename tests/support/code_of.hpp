#pragma once
// The run-time error code an action fails with, 0 when it does not fail.

#include "model/run_time_error.hpp"

namespace pna {

template <typename Action>
int CodeOf(Action&& action) {
    try {
        action();
    } catch (const RunTimeError& error) {
        return error.code();
    }
    return 0;
}

}  // namespace pna
