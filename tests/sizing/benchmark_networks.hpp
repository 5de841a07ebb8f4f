#pragma once
// The sizing benchmarks shipped in data/: the two-loop network and its
// catalogue, as a retrieve reads them, and the problem they make.

#include <utility>
#include <vector>

#include "sizing/sizing_problem.hpp"
#include "support/design_reader.hpp"

namespace pna::testing {

inline Network TwoLoopNetwork() {
    return ReadDesign(DataPath("examples/two_loop.pna"));
}

inline Catalogue TwoLoopCatalogue() {
    return LoadCatalogue(DataPath("catalogues/two_loop.csv"));
}

// Catalogue indices of the published least-cost design, 18 10 16 4 16 10 10 1 in.
inline Design PublishedTwoLoopDesign() {
    return {10, 6, 9, 3, 9, 6, 6, 0};
}

inline constexpr float TwoLoopMinimumPressure = 30;

// The two-loop network sized from its catalogue; no free pipes: all of them.
inline SizingProblem TwoLoopProblem(float minPressure = TwoLoopMinimumPressure,
                                    std::vector<int> freePipes = {}) {
    return SizingProblem(TwoLoopNetwork(), {TwoLoopCatalogue(), std::move(freePipes), minPressure});
}

}  // namespace pna::testing
