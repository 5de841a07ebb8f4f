#pragma once
// Continuity of the assumed flows at every node, which the Hardy Cross
// corrections keep but cannot make.

#include <optional>

#include "hydraulics/findings.hpp"
#include "model/network.hpp"

namespace pna {

// How far the node inflows may miss their balance, relative to the largest
// inflow (a 32-bit constant); the assumed flows are held to the same.
inline constexpr float InflowBalanceLimit = 0.0001f;

// The node whose inflow + flows in - flows out is largest in magnitude (the
// lowest-numbered of equals), when that is more than 0.0001 of the largest
// inflow magnitude; nothing when every node balances. A node with an inflow
// and no pipe is such a node.
std::optional<AssumedFlowsUnbalanced> AssumedFlowsBreakContinuity(const Network& net);

}  // namespace pna
