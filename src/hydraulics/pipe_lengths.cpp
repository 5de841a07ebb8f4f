#include "hydraulics/pipe_lengths.hpp"

#include "model/checked_math.hpp"

namespace pna {
namespace {

NodePlace PlaceOf(const Network& net, int node) {
    const Node& at = net.nodes[node];
    return {node, at.x, at.y};
}

}  // namespace

int16_t LengthsFromCoordinates(Network& net, FindingAnswerer& answerer) {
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
        const Pipe& pipe = net.pipes[p];
        if (pipe.length == 0) {
            answerer.Respond(PipeWithoutLength{
                .pipe = p, .from = PlaceOf(net, pipe.fromNode), .to = PlaceOf(net, pipe.toNode)});
            return 0;
        }
    }
    return -1;
}

}  // namespace pna
