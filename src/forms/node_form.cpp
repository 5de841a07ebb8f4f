/*
 * Edits one node by giving EditItem a list of labels, each with a pointer to the Node member it
 * shows and stores.
 */
#include "forms/node_form.hpp"

#include "format/number_text.hpp"
#include "forms/item_form.hpp"

namespace pna {

void NodeForm(App& app, int nodeNumber) {
    Network& net = app.net;
    if (NoInitialInformation(app, net.nodeCount)) return;
    Node& node = net.nodes[nodeNumber];
    const UnitState& units = net.units;
    // EditItem works on a copy of the node and assigns it back whole, so members without a field
    // here, such as pressureHead, keep their values.
    EditItem<Node>(
        app, "          Input Information for Node" + NumberText(static_cast<int16_t>(nodeNumber)),
        node,
        {
            {"Elevation at Node " + units.lengthUnitLabel, &Node::elevation},
            {"Flow into Node " + units.flowUnitLabel, &Node::inflow},
            {"X coordinate in " + units.lengthUnitLabel, &Node::x},
            {"Y coordinate in " + units.lengthUnitLabel, &Node::y},
        });
}

}  // namespace pna
