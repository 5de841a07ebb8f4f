#pragma once
// An EPANET .inp file as read, before it becomes a design: each item with the
// line it came from, values in the file's own units.

#include <map>
#include <string>
#include <vector>

#include "interop/flow_units.hpp"

namespace pna {

// Where an item stands in the file, for the words of a refusal.
struct InpPlace {
    int line = 0;
    std::string section;  // upper case, without brackets
    std::string item;     // the item's ID, or the line's first word
};

struct InpJunction {
    InpPlace place;
    double elevation = 0;
    double demand = 0;  // [JUNCTIONS]' base demand, or the sum of its [DEMANDS]
    bool demandsListed = false;
};

struct InpReservoir {
    InpPlace place;
    double head = 0;
};

struct InpPipe {
    InpPlace place;
    std::string from, to;
    double length = 0, diameter = 0, roughness = 0, minorLoss = 0;
};

struct InpModel {
    std::vector<std::string> title;
    std::vector<InpJunction> junctions;
    std::vector<InpReservoir> reservoirs;
    std::vector<InpPipe> pipes;
    std::map<std::string, std::pair<double, double>> coordinates;
    FlowUnit flowUnit = DefaultFlowUnit();
    double demandMultiplier = 1;
    std::vector<std::string> readOver;     // sections whose lines PNA has no use for
    std::vector<std::string> minorLosses;  // IDs of the pipes whose minor loss is read over
    std::vector<std::string> emitters;     // IDs of the nodes whose emitter is read over
};

}  // namespace pna
