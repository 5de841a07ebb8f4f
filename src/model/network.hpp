#pragma once
// The one data set of a run: header, pipes, nodes, loops and the unit state.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/checked_table.hpp"
#include "model/design_limits.hpp"

namespace pna {

inline constexpr int MaxPipes = 200;
inline constexpr int MaxNodes = 200;
inline constexpr int MaxLoops = 50;
inline constexpr int MaxPipesPerLoop = 50;

struct Pipe {
    int16_t fromNode = 0;
    int16_t toNode = 0;
    float length = 0;
    float diameter = 0;
    float hwC = 0;
    float assumedFlow = 0;
    float calculatedFlow = 0;
    float headLoss = 0;

    bool operator==(const Pipe&) const = default;
};

struct Node {
    float elevation = 0;
    float inflow = 0;
    float x = 0;
    float y = 0;
    float pressureHead = 0;
    float pressureIncrease = 0;
    float totalHead = 0;

    bool operator==(const Node&) const = default;
};

struct Loop {
    int16_t entryCount = 0;
    // Signed pipe numbers, stored exactly as entered (see LoopEntryPipe).
    CheckedTable<float, MaxPipesPerLoop> entries;

    bool operator==(const Loop&) const = default;
};

struct UnitState {
    std::string UnitSystem;  // "English", "Metric", or empty until first chosen
    std::string lengthUnitLabel;
    std::string flowUnitLabel;
    std::string diameterUnitLabel;
    float HeadCoefficient = 0;
    float SolverTolerance = 0;

    bool operator==(const UnitState&) const = default;
};

// Where a solve takes each pipe's length from: the plan (the distance between its
// ends wherever either end has coordinates, the rule of every design entered or
// retrieved without the setting) or the length as entered (coordinates are then
// only a drawing, as in an imported model).
enum class PipeLengths : uint8_t { FromPlan, AsEntered };

// The names a model file gave the nodes and pipes, by number; empty for a design
// entered by hand. An ID is 1 to MaxIdLength characters, none of them a blank, a
// control character or ';' (EPANET's rule for its IDs).
inline constexpr std::size_t MaxIdLength = 31;
struct ItemIds {
    CheckedTable<std::string, MaxNodes> nodes;
    CheckedTable<std::string, MaxPipes> pipes;

    bool operator==(const ItemIds&) const = default;
};

struct Network {
    std::string engineerName;
    std::string projectName;
    int16_t loopCount = 0;
    int16_t pipeCount = 0;
    int16_t nodeCount = 0;
    CheckedTable<Pipe, MaxPipes> pipes;
    CheckedTable<Node, MaxNodes> nodes;
    CheckedTable<Loop, MaxLoops> loops;
    UnitState units;
    PipeLengths pipeLengths = PipeLengths::FromPlan;
    ItemIds ids;
    DesignLimits limits;  // none set: no result is checked

    bool operator==(const Network&) const = default;
};

// A digest of everything a solve reads (counts, units, loops, the pipes' and nodes'
// entered values), none of its results: equal digests, the same solve.
uint64_t InputFingerprint(const Network& net);

// The pipe a loop entry names: its magnitude rounded half to even; 0 names no pipe.
inline int LoopEntryPipe(float entry);

// Sets every pipe, loop and node field that Clear Data erases; keeps the counts,
// names, coordinates, unit state and run values.
void ClearNetworkData(Network& net);

// Fills list[1..count] with the pipes having the node as an end, ascending, each
// once, and returns count. A node with more pipes than the list's room -> code 9.
template <typename List>
int PipesAtNode(const Network& net, int node, List& list);

}  // namespace pna

#include "model/network_inl.hpp"
