#pragma once
// Starting flows that satisfy continuity, made by sending each supply node's
// inflow along randomly chosen pipes until outflow nodes have taken it up.

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"
#include "model/network.hpp"
#include "model/random_source.hpp"

namespace pna {

enum class AssumedFlowsResult {
    Made,     // every pipe's assumed flow (the observer heard FlowsAssumed)
    Stopped,  // by the consistency check, or a walk did not end within 2000 steps
              // (WalksNotConverging)
};

// The walks run on their own flows, so a run that stops, by a finding or a
// run-time failure, leaves the assumed flows as they were. A supply node
// without any pipe cannot start its walk: the command stops at once with
// WalksNotConverging.
AssumedFlowsResult MakeAssumedFlows(Network& net, AnalysisObserver& observer,
                                    FindingAnswerer& answerer, RandomSource& random);

}  // namespace pna
