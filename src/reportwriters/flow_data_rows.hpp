#pragma once
// The rows of the flow data report: per pipe the values its line prints, with
// the header's names and unit labels. The text layout and the CSV share them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/network.hpp"

namespace pna {

struct FlowDataRow {
    int16_t pipe = 0;
    int16_t fromNode = 0;
    int16_t toNode = 0;
    float diameter = 0;
    float length = 0;
    float calculatedFlow = 0;
    float assumedFlow = 0;
    float headLoss = 0;
};

struct FlowDataTable {
    std::string engineerName;
    std::string projectName;
    UnitState units;                // the labels, and the unit system that picks the templates
    std::vector<FlowDataRow> rows;  // pipes 1..pipeCount
};

FlowDataTable FlowDataRows(const Network& net);

}  // namespace pna
