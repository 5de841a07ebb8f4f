#include "forms/pipe_form.hpp"

#include "forms/item_form.hpp"
#include "reports/format/number_text.hpp"
#include "ui/form_values.hpp"

namespace pna {

void PipeForm(App& app, int pipeNumber) {
    Network& net = app.net;
    if (NoInitialInformation(app, net.pipeCount)) return;
    Pipe& pipe = net.pipes[pipeNumber];
    const UnitState& units = net.units;
    FormRecord form;
    form.title =
        "          Input Flow Information for Pipe" + NumberText(static_cast<int16_t>(pipeNumber));
    AddField(form, "Initial (Inlet) Node Number", NumberSlot(pipe.fromNode));
    AddField(form, "Final (Outlet) Node Number", NumberSlot(pipe.toNode));
    AddField(form, "Pipe length in " + units.lengthUnitLabel, NumberSlot(pipe.length));
    AddField(form, "Pipe Diameter in " + units.diameterUnitLabel, NumberSlot(pipe.diameter));
    AddField(form, "Pipe flow in " + units.flowUnitLabel, NumberSlot(pipe.assumedFlow));
    AddField(form, "Hazen Williams C Factor       ", NumberSlot(pipe.hwC));
    if (!RunItemForm(app, form)) return;

    // Read every field before storing any (an out-of-range number ends the command).
    Pipe entered = pipe;
    entered.fromNode = IntegerFromSlot(form.values[1]);
    entered.toNode = IntegerFromSlot(form.values[2]);
    entered.length = SingleFromSlot(form.values[3]);
    entered.diameter = SingleFromSlot(form.values[4]);
    entered.assumedFlow = SingleFromSlot(form.values[5]);
    entered.hwC = SingleFromSlot(form.values[6]);
    pipe = entered;
}

}  // namespace pna
