#pragma once
// The rows of the node data report: per node the values its line prints and
// the pipes joined to it, with the header's names and unit labels. The text
// layout and the CSV share them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/network.hpp"

namespace pna {

// The line prints the number, the node's elevation, pressure head and total
// head, and the pipes joined to it.
struct NodeDataRow {
    int16_t number = 0;
    Node node;
    std::vector<int16_t> pipes;  // PipesAtNode: ascending, each once
    double pressure = 0;         // of the pressure head, in psi or kPa
    LimitBreach breach = LimitBreach::None;
};

struct NodeDataTable {
    std::string engineerName;
    std::string projectName;
    UnitState units;
    std::vector<NodeDataRow> rows;  // nodes 1..nodeCount
};

NodeDataTable NodeDataRows(const Network& net);

}  // namespace pna
