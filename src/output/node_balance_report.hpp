#pragma once
// Output > Balance of Flow: node by node, the signed flow of every connected
// pipe into the node, calculated and assumed, with the sums and the node's
// given external flow. The layout itself is reports/node_balance_text.

#include "app/app.hpp"

namespace pna {

// Builds the working tables (a node of more than 10 pipes fails with code 9
// before anything is asked), asks for the destination and writes the report.
void NodeBalanceReport(App& app);

}  // namespace pna
