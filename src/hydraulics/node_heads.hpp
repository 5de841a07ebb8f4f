#pragma once
// The pressure head and total head of every node, carried out from node 1
// across the pipes after the flows are balanced and the head losses set.

#include <array>
#include <span>

#include "hydraulics/hydraulics_ui.hpp"
#include "model/network.hpp"

namespace pna {

struct Neighbour {
    int pipe;
    int node;  // the pipe's other end
};

// NodeNeighbours of every node at once: for each pipe j in order, (j, to node)
// joins the list of its from node, then (j, from node) that of its to node.
class NeighbourTable {
  public:
    explicit NeighbourTable(const Network& net);
    std::span<const Neighbour> Of(int node) const;

  private:
    int nodeCount_;
    std::array<int, MaxNodes + 2> start_{};
    std::array<Neighbour, 2 * MaxPipes> items_;  // only the places filled are read
};

// For each pipe, the scan position (1, 2, ...) of the last loop entry naming it,
// taking loops in order and each loop's entries in order; 0 when no loop lists it.
class LastLoopEntry {
  public:
    explicit LastLoopEntry(const Network& net);
    int Of(int pipe) const { return position_[pipe]; }

  private:
    CheckedTable<int, MaxPipes> position_;
};

// Pressure head of node m carried from its reached neighbour n. The pipe joining
// them that the last loop entry names decides; when no loop lists such a pipe,
// the pipe through which m was reached carries the head (the same energy balance).
float NodeHeadFromNeighbour(const Network& net, const LastLoopEntry& last,
                            std::span<const Neighbour> neighboursOfN, int m, int n,
                            int throughPipe);

// Converts the node values to working units first in Metric (the caller converts
// back). Node 1 keeps its given head. A node that no chain of pipes joins to
// node 1 is left with pressure head 0 and total head equal to its elevation; a
// pipe end that is not a node of the network (0, or above the node count) is
// never given a head. The sweeps end when every node is reached or a sweep
// reaches no new one.
void ComputeNodeHeads(Network& net, HydraulicsUi& ui);

}  // namespace pna
