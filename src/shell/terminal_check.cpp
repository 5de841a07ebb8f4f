/*
 * Checks standard input with isatty and, when it is no terminal, prints one line to standard
 * error.
 */
#include "shell/terminal_check.hpp"

#include <unistd.h>

#include <cstdio>

namespace pna {

bool InputIsTerminal() {
    if (isatty(STDIN_FILENO) == 1) return true;
    std::fputs("pna: standard input is not a terminal; PNA reads its keys from one\n", stderr);
    return false;
}

}  // namespace pna
