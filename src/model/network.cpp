/*
 * Condenses a network's solve inputs into one 64-bit number, and erases its entered data in place.
 * The fingerprint feeds the fields to a running hash in a fixed order, so position counts as well
 * as value. Clearing pipes and nodes goes by the present counts, so it has to come before those
 * are lowered.
 */
#include "model/network.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/checked_math.hpp"

namespace pna {
namespace {

// FNV-1a over the bytes of each value.
class Digest {
  public:
    template <typename T>
    void Add(const T& value) {
        // Takes the raw bytes, so only types without padding suit it, and 0 and -0 digest
        // differently.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i)
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    void Add(const std::string& text) {
        for (const char c : text)
            Add(c);
        // The length marks where a text ends: "ab" then "c" feeds other bytes than "a" then "bc".
        Add(text.size());
    }
    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t InputFingerprint(const Network& net) {
    Digest d;
    d.Add(net.loopCount);
    d.Add(net.pipeCount);
    d.Add(net.nodeCount);
    d.Add(net.units.UnitSystem);
    d.Add(net.units.HeadCoefficient);
    // A count beyond the table is cut to its capacity, as indexing further would throw
    // SubscriptOutOfRange; the count itself is digested uncut.
    for (int l = 1; l <= std::min<int>(net.loopCount, MaxLoops); ++l) {
        const Loop& loop = net.loops[l];
        d.Add(loop.entryCount);
        for (int e = 1; e <= std::min<int>(loop.entryCount, MaxPipesPerLoop); ++e)
            d.Add(loop.entries[e]);
    }
    for (int p = 1; p <= std::min<int>(net.pipeCount, MaxPipes); ++p) {
        const Pipe& pipe = net.pipes[p];
        for (const float v : {pipe.length, pipe.diameter, pipe.hwC, pipe.assumedFlow})
            d.Add(v);
        d.Add(pipe.fromNode);
        d.Add(pipe.toNode);
    }
    for (int n = 1; n <= std::min<int>(net.nodeCount, MaxNodes); ++n) {
        const Node& node = net.nodes[n];
        for (const float v : {node.elevation, node.inflow, node.x, node.y, node.pressureIncrease})
            d.Add(v);
    }
    // Only node 1's pressure head is an input here; changes to the other nodes' leave the
    // fingerprint alone.
    d.Add(net.nodes[1].pressureHead);
    return d.Value();
}

void ClearNetworkData(Network& net) {
    for (int p = 1; p <= net.pipeCount; ++p)
        net.pipes[p] = Pipe{};  // a pipe keeps none of its fields
    for (int k = 1; k <= MaxLoops; ++k) {
        Loop& loop = net.loops[k];
        loop.entryCount = 0;
        for (int j = 1; j <= MaxPipesPerLoop; ++j)
            loop.entries[j] = 0;
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        // Reset field by field because x and y have to survive, which assigning Node{} would not
        // allow.
        Node& node = net.nodes[n];
        node.pressureHead = 0;
        node.pressureIncrease = 0;
        node.elevation = 0;
        node.inflow = 0;
        node.totalHead = 0;
    }
}

}  // namespace pna
