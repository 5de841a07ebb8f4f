/*
 * Puts a number chooser in front of the loop, pipe and node forms: each command hands its count,
 * wording and form to ChooseItemToEdit, which opens the form for the number picked.
 */
#include "forms/item_choosers.hpp"

#include <string>

#include "forms/item_form.hpp"
#include "forms/loop_form.hpp"
#include "forms/node_form.hpp"
#include "forms/pipe_form.hpp"

namespace pna {

namespace {

void ChooseItemToEdit(App& app, int count, const std::string& entryWord, std::string_view title,
                      void (*editItem)(App&, int)) {
    const int chosen = ChooseNumberedItem(app, count, entryWord, title);
    // 0 means no choice, either from the list or because the count was 0 and the alert was shown;
    // items start at 1, so it cannot clash with one.
    if (chosen != 0) editItem(app, chosen);
}

}  // namespace

void ChooseLoopToEdit(App& app) {
    ChooseItemToEdit(app, app.net.loopCount, "Loop Number ", "Enter Loop to Edit", LoopForm);
}

void ChoosePipeToEdit(App& app) {
    ChooseItemToEdit(app, app.net.pipeCount, "Pipe Number ", "Enter Pipe to Edit", PipeForm);
}

void ChooseNodeToEdit(App& app) {
    ChooseItemToEdit(app, app.net.nodeCount, "Node Number ", "Enter Node to Edit", NodeForm);
}

}  // namespace pna
