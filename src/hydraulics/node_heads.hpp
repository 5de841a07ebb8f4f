#pragma once
// The pressure head and total head of every node, carried out from node 1
// across the pipes after the flows are balanced and the head losses set.

#include <array>
#include <span>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/loop_correction.hpp"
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

// Per-node values of a run, indexed by node number.
using NodeValues = std::array<float, MaxNodes + 1>;

// The node values a head computation reads and writes, in the working units
// of the formulas; only nodes 1..nodeCount are read.
struct WorkingNodes {
    NodeValues elevation;
    NodeValues pressureIncrease;
    NodeValues pressureHead;  // node 1's is given; the others are written
    NodeValues totalHead;     // written
};

// The balanced pipes of the run: flows (only their signs count) and head losses.
struct BalancedPipes {
    const PipeValues& flow;
    const PipeValues& headLoss;
};

// The tables of the network's plan that the heads are carried by.
struct HeadTables {
    const NeighbourTable& neighbours;
    const LastLoopEntry& last;
};

// The heads of nodes 2..nodeCount carried out from node 1, whose head is never
// changed, and every node's total head; the network gives the pipe ends and the
// loops. A node that no chain of pipes joins to node 1 is left with pressure
// head 0 and total head equal to its elevation; a pipe end that is not a node
// of the network (0, or above the node count) is never given a head. The
// sweeps end when every node is reached or a sweep reaches no new one; the
// observer hears each. The tables are those of net's plan.
void ComputeNodeHeads(const Network& net, const HeadTables& tables, const BalancedPipes& pipes,
                      WorkingNodes& nodes, AnalysisObserver& observer);

}  // namespace pna
