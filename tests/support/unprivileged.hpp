#pragma once
// Runs a step as an ordinary user even when the tests run as root, who may write
// where nobody else may: permission failures can then be seen.

#include <sys/wait.h>
#include <unistd.h>

#include "support/code_of.hpp"

namespace pna {

// The run-time error code of the action (0 when it does not fail), run in a child
// process as user and group "nobody" when the tests run as root.
template <typename Action>
int CodeOfUnprivileged(Action&& action) {
    if (geteuid() != 0) return CodeOf(action);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(255);
        _exit(CodeOf(action));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pna
