#include "hydraulics/pipe_lengths.hpp"

#include <string>

#include "model/checked_math.hpp"
#include "format/number_text.hpp"

namespace pna {
namespace {

void AlertNoLength(const Network& net, int p, HydraulicsUi& ui) {
    const Pipe& pipe = net.pipes[p];
    const Node& from = net.nodes[pipe.fromNode];
    const Node& to = net.nodes[pipe.toNode];
    const std::string text =
        "There is an inconsistency in your data for|pipe " + NumberText(static_cast<int16_t>(p)) +
        ". A length was not|entered and X,Y coordinates for the source|"
        "and destination node give a length of 0.|Source Node " +
        NumberText(pipe.fromNode) + " X:" + NumberText(from.x) + " Y:" + NumberText(from.y) +
        "|Destination Node " + NumberText(pipe.toNode) + " X:" + NumberText(to.x) +
        " Y:" + NumberText(to.y) + "|";
    ui.Alert(text, 9, 10, 18, 70);
}

}  // namespace

int16_t LengthsFromCoordinates(Network& net, HydraulicsUi& ui) {
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        const Node& from = net.nodes[pipe.fromNode];
        const Node& to = net.nodes[pipe.toNode];
        if (double{from.x} + from.y + to.x + to.y == 0) continue;
        const double dx = double{from.x} - to.x;
        const double dy = double{from.y} - to.y;
        pipe.length = ToSingle(Power(dx * dx + dy * dy, 0.5));
    }
    for (int p = 1; p <= net.pipeCount; ++p) {
        if (net.pipes[p].length == 0) {
            AlertNoLength(net, p, ui);
            return 0;
        }
    }
    return -1;
}

}  // namespace pna
