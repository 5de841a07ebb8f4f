// Random bytes as a design file: the reader either fails and leaves the network as it
// was, or succeeds with a network that writes and reads back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "designfile/design_file.hpp"
#include "model/run_time_error.hpp"
#include "support/network_checks.hpp"

namespace {

using pna::Network;

// Something in every slot, so that any change made by a failed read shows.
Network StartNetwork() {
    Network net;
    net.units.UnitSystem = "Metric";
    net.units.lengthUnitLabel = "Mtrs";
    net.loopCount = 3;
    net.nodeCount = 4;
    net.pipeCount = 5;
    for (int i = 0; i <= pna::MaxLoops; ++i) {
        net.loops[i].entryCount = 2;
        net.loops[i].entries[1] = static_cast<float>(i);
        net.loops[i].entries[2] = static_cast<float>(-i);
    }
    for (int j = 0; j <= pna::MaxPipes; ++j) {
        net.pipes[j].toNode = static_cast<int16_t>(j);
        net.pipes[j].headLoss = static_cast<float>(j) / 3;
        net.nodes[j].x = static_cast<float>(j) * 7;
        net.nodes[j].totalHead = -static_cast<float>(j);
    }
    return net;
}

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Network start = StartNetwork();
    Network net = start;
    try {
        pna::ReadDesignFile(bytes, net);
    } catch (const pna::RunTimeError&) {
        Require(net == start);
        return 0;
    }
    // Seven digits do not always tell a float from its neighbour, so the first round
    // trip may move a value to the float nearest its text; from then on nothing moves.
    const std::string text = pna::DesignFileText(net);
    Network again = start;
    pna::ReadDesignFile(text, again);
    Require(pna::SameIntegers(net, again));
    const std::string textAgain = pna::DesignFileText(again);
    Network third = again;
    pna::ReadDesignFile(textAgain, third);
    Require(third == again && pna::DesignFileText(third) == textAgain);
    return 0;
}
