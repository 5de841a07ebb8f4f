#pragma once
// One island of the search: an iterated local search. From a feasible design
// it makes every pipe as small as it can (one size down, else one down and
// another up for less), then kicks a few pipes up and descends again, keeping
// the new design when it costs no more.

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "model/random_source.hpp"
#include "sizing/search_control.hpp"
#include "sizing/seen_designs.hpp"
#include "sizing/sizing_problem.hpp"

namespace pna {

class Island {
  public:
    Island(const SizingProblem& problem, uint64_t seed, uint64_t budget, SearchControl& control);
    // Searches from the start design until the budget is spent or a stop is
    // asked for; where a descent ends is offered to the control, when it is
    // cheaper than the island's offers before it.
    void Run(const Design& start);
    uint64_t Evaluations() const { return used_; }

  private:
    bool Spent() const;
    void Walk(const Design& start);
    // The candidate's feasibility, and its cost when it is feasible, solving
    // it only when it was not met before (from a nearby balance unless the
    // assumed flows are asked for); its entry is left in met_.
    Evaluation Evaluate(const Design& design, FlowStart start = FlowStart::Kept);
    // One solve more, told to the control now and then.
    void Count();
    // Offers the control a design that a descent reached, when it is cheaper
    // than any offered yet and the reports' own solve (from the assumed flows)
    // finds it feasible: most of a descent's solves start near the last one's
    // balance, and are taken again.
    void Offer(const Design& design, const Evaluation& now);
    // Whether current, changed in place into a candidate (change in price), is
    // cheaper than now and feasible; it becomes now when it is. Otherwise the
    // caller undoes the change.
    bool Accept(const Design& current, Evaluation& now, double change);
    // The scans of the current design's neighbourhood, whose entry in seen_ is given.
    bool StepDown(Design& current, Evaluation& now, uint32_t entry);
    bool Exchange(Design& current, Evaluation& now, uint32_t entry);
    // The moves an exchange scan of the design shuffles: one pipe down, another up.
    std::size_t ExchangeCount(const Design& design) const;
    // Moves current, the design last evaluated, down while a scan finds a move,
    // and offers where it ends.
    void Descend(Design& current, Evaluation& now);
    // Raises 1 to 3 random pipes (more after stale kicks) by one or two sizes of
    // from, into kicked.
    void Kick(const Design& from, int stale, Design& kicked);
    int Below(int n);
    template <typename T>
    void Shuffle(std::vector<T>& items);

    const SizingProblem& problem_;
    CandidateSolver solver_;
    SearchControl& control_;
    uint64_t budget_;
    uint64_t used_ = 0;
    uint64_t staleKicks_ = 0;  // that met only designs already solved
    uint64_t uncounted_ = 0;   // solves not yet told to the control
    RandomSource random_;
    SeenDesigns seen_;
    uint32_t met_ = 0;  // the entry in seen_ of the design last evaluated
    double offered_ = std::numeric_limits<double>::infinity();  // the cheapest offer's cost
    // Kept from one scan to the next, so that a scan allocates nothing.
    std::vector<int> order_;
    std::vector<std::pair<int, int>> moves_;
};

}  // namespace pna
