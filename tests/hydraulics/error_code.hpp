#pragma once
// The run-time error code an action ends with, 0 when it ends normally.

#include "model/run_time_error.hpp"

namespace pna::testing {

template <typename Action>
int ErrorCodeOf(Action&& action) {
    try {
        action();
    } catch (const RunTimeError& error) {
        return error.code();
    }
    return 0;
}

}  // namespace pna::testing
