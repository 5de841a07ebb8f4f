/*
 * Fills one form from the network, runs it and writes the six answers back in two stages, first
 * into locals and then into the network. Answers are matched by position: the order of the
 * AddField calls fixes the index of form.values that each is read from, so the two must change
 * together.
 */
#include "forms/initial_information_form.hpp"

#include "forms/item_form.hpp"
#include "ui/form_values.hpp"

namespace pna {

void InitialInformationForm(App& app) {
    Network& net = app.net;
    // Taken whatever the node count is, since this form is where that count is entered.
    Node& referenceNode = net.nodes[1];
    FormRecord form;
    form.title = "                Input Initial Information";
    AddField(form, "Name of Engineer             =", TextSlot(net.engineerName));
    AddField(form, "Name of Project              =", TextSlot(net.projectName));
    AddField(form, "Pipes in Network             =", NumberSlot(net.pipeCount));
    AddField(form, "Nodes in Network             =", NumberSlot(net.nodeCount));
    AddField(form, "Loops in Network             =", NumberSlot(net.loopCount));
    AddField(form, "Head in " + net.units.lengthUnitLabel + " at node 1",
             NumberSlot(referenceNode.pressureHead));
    if (!RunItemForm(app, form)) return;

    // Every field is read before any is stored: a number out of range ends the
    // command with nothing changed.
    std::string engineer = TextFromSlot(form.values[1]);
    std::string project = TextFromSlot(form.values[2]);
    const int16_t pipes = IntegerFromSlot(form.values[3], net.pipeCount);
    const int16_t nodes = IntegerFromSlot(form.values[4], net.nodeCount);
    const int16_t loops = IntegerFromSlot(form.values[5], net.loopCount);
    // The head now stored is passed along so that a field left as it opened keeps its full value,
    // not just the digits shown.
    const float head = SingleFromSlot(form.values[6], referenceNode.pressureHead);
    net.engineerName = std::move(engineer);
    net.projectName = std::move(project);
    // Only the counts change; the records of loops, pipes and nodes stay as they are, apart from
    // the head at node 1.
    net.pipeCount = pipes;
    net.nodeCount = nodes;
    net.loopCount = loops;
    referenceNode.pressureHead = head;
}

}  // namespace pna
