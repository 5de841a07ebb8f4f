/*
 * Walks the items of one kind from 1 to their count and opens the form of each through the
 * function pointer it is given.
 */
#include "forms/all_item_forms.hpp"

#include "forms/loop_form.hpp"
#include "forms/node_form.hpp"
#include "forms/pipe_form.hpp"

namespace pna {

namespace {

// With a count of 0 the loop does not run, so no form opens.
void EveryItemForm(App& app, int count, void (*editItem)(App&, int)) {
    for (int item = 1; item <= count; ++item)
        editItem(app, item);
}

}  // namespace

void AllLoopForms(App& app) {
    EveryItemForm(app, app.net.loopCount, LoopForm);
}

void AllPipeForms(App& app) {
    EveryItemForm(app, app.net.pipeCount, PipeForm);
}

void AllNodeForms(App& app) {
    EveryItemForm(app, app.net.nodeCount, NodeForm);
}

}  // namespace pna
