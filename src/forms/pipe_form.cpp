/*
 * Lists a pipe's editable numbers as pairs of label and member, and leaves showing, reading and
 * storing them to EditItem.
 */
#include "forms/pipe_form.hpp"

#include "format/number_text.hpp"
#include "forms/item_form.hpp"

namespace pna {

void PipeForm(App& app, int pipeNumber) {
    Network& net = app.net;
    // Only a count of 0 stops here; a number above the count but within the table still opens its
    // form.
    if (NoInitialInformation(app, net.pipeCount)) return;
    Pipe& pipe = net.pipes[pipeNumber];
    const UnitState& units = net.units;
    // The variant in ItemField holds each member's type, so the matching ReadSlot is picked for
    // it.
    EditItem<Pipe>(
        app,
        "          Input Flow Information for Pipe" + NumberText(static_cast<int16_t>(pipeNumber)),
        pipe,
        {
            {"Initial (Inlet) Node Number", &Pipe::fromNode},
            {"Final (Outlet) Node Number", &Pipe::toNode},
            {"Pipe length in " + units.lengthUnitLabel, &Pipe::length},
            {"Pipe Diameter in " + units.diameterUnitLabel, &Pipe::diameter},
            {"Pipe flow in " + units.flowUnitLabel, &Pipe::assumedFlow},
            {"Hazen Williams C Factor       ", &Pipe::hwC},
        });
}

}  // namespace pna
