#pragma once
// The design limits a network's results are checked against: the least and the
// largest pressure head at a node and the largest velocity in a pipe, each
// optional, in the network's units (head in Feet or Mtrs, velocity in ft/s or m/s).

#include <optional>
#include <string>
#include <vector>

namespace pna {

struct Network;
struct UnitState;

struct DesignLimits {
    std::optional<float> minPressureHead;
    std::optional<float> maxPressureHead;
    std::optional<float> maxVelocity;

    bool Any() const { return minPressureHead || maxPressureHead || maxVelocity; }
    bool operator==(const DesignLimits&) const = default;
};

// What is wrong with one node or pipe; None when it keeps every limit set.
enum class LimitBreach { None, LowPressure, HighPressure, FastFlow };

// The mean velocity of a pipe's calculated flow, |Q| / (pi D^2 / 4), in ft/s or m/s;
// 0 for a pipe without diameter.
double PipeVelocity(const Network& net, int pipe);
// The pressure of a node's pressure head of water, in psi or kPa.
double NodePressure(const Network& net, int node);

LimitBreach NodeBreach(const Network& net, int node);
LimitBreach PipeBreach(const Network& net, int pipe);

// The unit labels of velocity and pressure: "ft/s" or "m/s", "psi" or "kPa";
// "" while no unit system is chosen.
const char* VelocityUnitLabel(const UnitState& units);
const char* PressureUnitLabel(const UnitState& units);

// The few characters a report line ends with for the breach, "" for None.
const char* BreachMark(LimitBreach breach);

// Every node and pipe outside the limits, one sentence each, nodes first.
std::vector<std::string> LimitViolations(const Network& net);
// How many there are, without their sentences (the status line, the legend).
int LimitViolationCount(const Network& net);

// Multiplies the set limits by the change of units (head by the length factor,
// velocity likewise).
void ScaleLimits(DesignLimits& limits, float lengthFactor);

}  // namespace pna
