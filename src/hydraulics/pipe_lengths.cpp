#include "hydraulics/pipe_lengths.hpp"

#include <cmath>

#include "hydraulics/float_stores.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

NodePlace PlaceOf(const Network& net, int node) {
    const Node& at = net.nodes[node];
    return {node, at.x, at.y};
}

// The stored float of std::pow(base, 0.5), base >= 0. The square root is
// correctly rounded and std::pow lies within about half an ulp of the exact
// root, so the two doubles are at most a step or two apart: where every double
// within four steps of the root stores the same float, so does std::pow's.
float RootLength(double base) {
    const double root = std::sqrt(base);
    if (StoresAlike(root, 4)) return static_cast<float>(root);
    return ToSingle(Power(base, 0.5));
}

}  // namespace

LengthsResult LengthsFromCoordinates(Network& net, FindingAnswerer& answerer) {
    const bool fromPlan = net.pipeLengths == PipeLengths::FromPlan;
    for (int p = 1; fromPlan && p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        const Node& from = net.nodes[pipe.fromNode];
        const Node& to = net.nodes[pipe.toNode];
        if (double{from.x} + from.y + to.x + to.y == 0) continue;
        const double dx = double{from.x} - to.x;
        const double dy = double{from.y} - to.y;
        pipe.length = RootLength(dx * dx + dy * dy);
    }
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        if (pipe.length == 0) {
            answerer.Respond(PipeWithoutLength{
                .pipe = p, .from = PlaceOf(net, pipe.fromNode), .to = PlaceOf(net, pipe.toNode)});
            return LengthsResult::Missing;
        }
    }
    return LengthsResult::AllSet;
}

}  // namespace pna
