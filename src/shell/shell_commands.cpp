/*
 * Asks for the exit through a flag the command loop tests.
 */
#include "shell/shell_commands.hpp"

namespace pna {

void RequestExit(App& app) {
    app.run.quitRequested = true;
}

}  // namespace pna
