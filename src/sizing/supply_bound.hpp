#pragma once
// A bound that rules out partial designs without solving them, sound for a
// network fed from node 1 alone (every other node draws off or is idle).
//
// No head exceeds node 1's total head H0, since water runs downhill from the
// only supply. A set B of nodes draws its demand d through the pipes that
// cross its boundary, each from a node no higher than H0 into a node of B; so
// the lowest head in B is at most H0 - lambda, where lambda is the loss that
// would carry d through those pipes in parallel from one head: lambda =
// (d / sum K^-0.54)^1.85. Wider pipes only lower lambda, so with the largest
// sizes for the pipes not yet chosen, H0 - lambda below every limit of B rules
// out every completion. When node 1 has one pipe, every other head is at most
// that of its far end, H0 less the pipe's loss at the whole demand; the sets
// that pipe does not feed take that bound in place of H0. (Making one pipe wider can lower some
// node's head in a looped network, so the solve with the largest sizes is no such bound.)

#include <vector>

#include "sizing/sizing_problem.hpp"

namespace pna {

class SupplyBound {
  public:
    explicit SupplyBound(const SizingProblem& problem);
    // Whether no completion of design[0..fixed) (the rest any sizes) can meet
    // the limit at every node.
    bool RulesOut(const Design& design, int fixed) const;

  private:
    struct NodeSet {
        double demand = 0;       // cfs drawn off by the set
        double lowestLimit = 0;  // the lowest head the set may have, in feet
        bool fedFromNodeOne = false;
        std::vector<int> freeCrossing;  // indices into FreePipes
        double heldConductance = 0;     // sum K^-0.54 of the crossing pipes held
        // By the size of node 1's one pipe (one entry when it is held or
        // there is none), the conductances that decide the set without its
        // loss's power: below surelyOut the loss surely passes what the head
        // upstream leaves above the limit, above surelyIn it surely stays
        // within it; between them the loss is taken.
        std::vector<double> surelyOut;
        std::vector<double> surelyIn;
    };

    double Conductance(const NodeSet& set, const Design& design, int fixed) const;
    // The set's loss at a conductance, in feet.
    static double Loss(const NodeSet& set, double conductance);
    // The index into upstream_ and the sets' deciding conductances.
    int FeedSize(const Design& design, int fixed) const;
    // upstream_, and surelyOut and surelyIn of every set.
    void SetDecidingConductances();

    int largest_;
    double sourceHead_ = 0;  // H0, in feet
    // When node 1 has one pipe: that pipe, as a set of its own (the rest).
    bool singleFeed_ = false;
    NodeSet feed_;
    int feedPipe_ = -1;  // the free pipe index of node 1's one pipe, when it is free
    // The bound on the heads of nodes not joined to node 1, in feet, by FeedSize.
    std::vector<double> upstream_;
    std::vector<std::vector<double>> conductance_;  // [free pipe][size]: K^-0.54
    std::vector<NodeSet> sets_;
};

}  // namespace pna
