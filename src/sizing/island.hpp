#pragma once
// One island of the search: an iterated local search. From a feasible design
// it makes every pipe as small as it can (one size down, else one down and
// another up for less), then kicks a few pipes up and descends again, keeping
// the new design when it costs no more.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "model/random_source.hpp"
#include "sizing/search_control.hpp"
#include "sizing/sizing_problem.hpp"

namespace pna {

class Island {
  public:
    Island(const SizingProblem& problem, uint64_t seed, uint64_t budget, SearchControl& control);
    // Searches from the start design until the budget is spent or a stop is
    // asked for; every feasible improvement is offered to the control.
    void Run(const Design& start);
    uint64_t Evaluations() const { return used_; }

  private:
    bool Spent() const;
    // The candidate's evaluation, solving it only when it was not met before.
    Evaluation Evaluate(const Design& design);
    bool Accept(Design& current, Evaluation& now, const Design& candidate);
    bool StepDown(Design& current, Evaluation& now);
    bool Exchange(Design& current, Evaluation& now);
    void Descend(Design& current, Evaluation& now);
    // Raises 1 to 3 random pipes (more after stale kicks) by one or two sizes.
    Design Kicked(const Design& from, int stale);
    int Below(int n);

    const SizingProblem& problem_;
    CandidateSolver solver_;
    SearchControl& control_;
    uint64_t budget_;
    uint64_t used_ = 0;
    RandomSource random_;
    std::unordered_map<std::string, Evaluation> seen_;
};

}  // namespace pna
