#include "forms/node_form.hpp"

#include "forms/item_form.hpp"
#include "reports/format/number_text.hpp"
#include "ui/form_values.hpp"

namespace pna {

void NodeForm(App& app, int nodeNumber) {
    Network& net = app.net;
    if (NoInitialInformation(app, net.nodeCount)) return;
    Node& node = net.nodes[nodeNumber];
    const UnitState& units = net.units;
    FormRecord form;
    form.title =
        "          Input Information for Node" + NumberText(static_cast<int16_t>(nodeNumber));
    AddField(form, "Elevation at Node " + units.lengthUnitLabel, NumberSlot(node.elevation));
    AddField(form, "Flow into Node " + units.flowUnitLabel, NumberSlot(node.inflow));
    AddField(form, "X coordinate in " + units.lengthUnitLabel, NumberSlot(node.x));
    AddField(form, "Y coordinate in " + units.lengthUnitLabel, NumberSlot(node.y));
    if (!RunItemForm(app, form)) return;

    // Read every field before storing any (an out-of-range number ends the command).
    Node entered = node;
    entered.elevation = SingleFromSlot(form.values[1]);
    entered.inflow = SingleFromSlot(form.values[2]);
    entered.x = SingleFromSlot(form.values[3]);
    entered.y = SingleFromSlot(form.values[4]);
    node = entered;
}

}  // namespace pna
