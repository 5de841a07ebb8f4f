#pragma once
// The rows of the flow data report: per pipe the values its line prints, with
// the header's names and unit labels. The text layout and the CSV share them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/network.hpp"

namespace pna {

// The line prints the number and the pipe's nodes, diameter, length, both
// flows and head loss (its C is not shown).
struct FlowDataRow {
    int16_t number = 0;
    Pipe pipe;
    double velocity = 0;  // of the calculated flow, in ft/s or m/s
    LimitBreach breach = LimitBreach::None;
};

struct FlowDataTable {
    std::string engineerName;
    std::string projectName;
    UnitState units;                // the labels, and the unit system that picks the templates
    std::vector<FlowDataRow> rows;  // pipes 1..pipeCount
};

FlowDataTable FlowDataRows(const Network& net);

}  // namespace pna
