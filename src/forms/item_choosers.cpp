#include "forms/item_choosers.hpp"

#include <string>
#include <vector>

#include "format/number_text.hpp"
#include "forms/item_form.hpp"
#include "forms/loop_form.hpp"
#include "forms/node_form.hpp"
#include "forms/pipe_form.hpp"

namespace pna {

namespace {

void ChooseItemToEdit(App& app, int count, const std::string& entryWord, std::string_view title,
                      void (*editItem)(App&, int)) {
    if (NoInitialInformation(app, count)) return;
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(entryWord + NumberText(static_cast<int16_t>(i)));
    const int chosen = ChooseFromPages(app, count, list, title);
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
