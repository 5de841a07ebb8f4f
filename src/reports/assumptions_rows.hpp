#pragma once
// The rows of the assumptions report: the input the analysis started from,
// per pipe and per loop.

#include <vector>

#include "model/network.hpp"

namespace pna {

struct AssumptionsTable {
    UnitState units;
    std::vector<Pipe> pipes;  // 1..pipeCount: their nodes, length, diameter, assumed flow, C
    std::vector<std::vector<float>> loops;  // loops 1..loopCount: signed pipe numbers as stored
};

AssumptionsTable AssumptionsRows(const Network& net);

}  // namespace pna
