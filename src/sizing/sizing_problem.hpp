#pragma once
// The least-cost sizing problem as a plain value: the network, the catalogue,
// the pipes that may change and the minimum pressure head. It prices a candidate
// and solves it by Hardy Cross on a copy of the network of its own, so that any
// number of candidates can be solved at once on different threads.

#include <cstdint>
#include <optional>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "model/network.hpp"
#include "sizing/catalogue.hpp"

namespace pna {

// One catalogue index per free pipe, in the order of SizingProblem::FreePipes.
using Design = std::vector<uint8_t>;

struct SizingTerms {
    Catalogue catalogue;
    std::vector<int> freePipes;  // empty: every pipe may change
    float minPressureHead = 0;   // in the network's length unit
};

// What one solve of a candidate found.
struct Evaluation {
    double cost = 0;
    bool converged = false;
    float lowestPressure = 0;  // over nodes 2 on (node 1's head is given)
    int lowestNode = 0;
    bool feasible = false;  // converged with every node at or above the limit
    // The solve started from the assumed flows, as the reports' own solve does,
    // whose answer it is then bit for bit.
    bool fromAssumedFlows = false;
};

class SizingProblem {
  public:
    // The network must hold a solvable design (counts, pipes, assumed flows).
    // A free pipe outside 1..pipeCount, or more sizes than a Design can name,
    // -> std::invalid_argument.
    SizingProblem(const Network& net, SizingTerms terms);

    const Network& Base() const { return base_; }
    const Catalogue& Sizes() const { return terms_.catalogue; }
    const std::vector<int>& FreePipes() const { return terms_.freePipes; }
    float MinPressureHead() const { return terms_.minPressureHead; }
    int Dimension() const { return static_cast<int>(terms_.freePipes.size()); }
    int Choices() const { return static_cast<int>(terms_.catalogue.size()); }

    // The cost of free pipe i (its index in FreePipes) at size s.
    double PipeCost(int i, int s) const { return prices_[i * Choices() + s]; }
    double Cost(const Design& design) const { return PrefixCost(design, Dimension()); }
    // The cost of design[0..pipes), summed in order.
    double PrefixCost(const Design& design, int pipes) const;
    // The price change of moving free pipe i from size s by a size (-1 or +1).
    double PriceChange(int i, int s, int by) const { return PipeCost(i, s + by) - PipeCost(i, s); }
    // Whether Cost(candidate) < cost, where cost is Cost of a design that the
    // candidate changes in one or two pipes by change in price: the answer of
    // the whole sums, taken from the change alone where no rounding of the
    // sums can turn it.
    bool Cheaper(const Design& candidate, double cost, double change) const;
    // The catalogue size nearest each free pipe's diameter in the network.
    Design CurrentDesign() const;

    // Writes the design's diameters (and the catalogue's C where it gives one)
    // into the free pipes of net, which holds this problem's network.
    void Apply(const Design& design, Network& net) const;

    // A whole solve of the candidate on a copy of the network.
    Evaluation Evaluate(const Design& design) const;

  private:
    Network base_;
    SizingTerms terms_;
    // Length times cost per metre, by free pipe and then size: a search prices
    // every candidate, so it reads one flat table.
    std::vector<double> prices_;
    bool pricesNonNegative_ = true;  // else Cheaper takes the whole sums
    std::vector<float> diameters_;   // each size in the network's diameter unit
};

// Solves candidates of one problem on a network of its own, reused from one
// candidate to the next, with the network's checks made once and each pipe's K
// kept while its size stays; one per thread.
class CandidateSolver {
  public:
    explicit CandidateSolver(const SizingProblem& problem);
    // A solve from the network's assumed flows, as the reports' own solve.
    Evaluation Solve(const Design& design) { return Solve(design, FlowStart::Assumed); }
    // A solve from the balance kept by KeepBalance, else from that of the last
    // solve, which converges in far fewer passes when the design changed in a
    // few pipes. Its pressures may differ from Solve's within the tolerance,
    // so a verdict that matters is taken again by Solve. After a run of such
    // solves the next starts from the assumed flows, so that the rounding of
    // the flows' continuity cannot build up from one solve to the next
    // without end.
    Evaluation SolveNear(const Design& design);
    // Near solves start from the last solve's balance from now on, until
    // another is kept or a solve starts from the assumed flows.
    void KeepBalance() {
        if (runs_) runs_->KeepBalance();
    }
    // The network as the last Solve left it.
    const Network& Solved() const { return net_; }

  private:
    // The checks of the problem's network, made once into net; none when
    // they fail at run time.
    static std::optional<RepeatedRuns> Checked(Network& net);
    Evaluation Solve(const Design& design, FlowStart start);

    const SizingProblem& problem_;
    Network net_;
    std::optional<RepeatedRuns> runs_;
    Network checked_;       // the network as the checks left it
    int nearRunsLeft_ = 0;  // solves from balanced flows before one from the assumed flows
};

}  // namespace pna
