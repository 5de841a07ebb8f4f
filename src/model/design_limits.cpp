/*
 * Tests a network's calculated heads and velocities against its optional limits and puts the
 * outcome into words. NodeBreach and PipeBreach decide for one item each; the list of sentences
 * and the plain count both rest on them, so the two agree on what is a breach. The mark and the
 * wording come from one table looked up by breach. Velocities and pressures are worked out anew at
 * each call from the network's present figures and unit system, so the figures, limits and unit
 * name must belong together.
 */
#include "model/design_limits.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "model/checked_math.hpp"
#include "model/network.hpp"

namespace pna {
namespace {

// Anything but the exact text "Metric", an empty name included, is worked as English units.
bool Metric(const UnitState& units) {
    return units.UnitSystem == "Metric";
}

// Diameters are in inches or centimetres; velocities in feet or metres a second.
constexpr double kInchesPerFoot = 12;
constexpr double kCentimetresPerMetre = 100;
// The weight of a column of water: 62.4 lbf/ft^3 over 144 in^2, and 9.81 kN/m^3.
constexpr double kPsiPerFoot = 62.4 / 144;
constexpr double kKilopascalsPerMetre = 9.81;

// Four significant digits: 123.456 prints as 123.5. The buffer holds the longest such text,
// exponent and sign included.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

struct BreachText {
    LimitBreach breach;
    const char* mark;
    const char* words;
};

// Looked up by the enumerator's value, so the rows must stay in the order of LimitBreach.
constexpr BreachText kBreachTexts[] = {
    {LimitBreach::None, "", ""},
    {LimitBreach::LowPressure, "  !LOW", "below the least"},
    {LimitBreach::HighPressure, "  !HIGH", "above the largest"},
    {LimitBreach::FastFlow, "  !FAST", "above the largest"},
};

const BreachText& TextOf(LimitBreach breach) {
    return kBreachTexts[static_cast<int>(breach)];
}

}  // namespace

// The flow is in cubic feet or metres a second, so the diameter is brought to feet or metres
// first. A 12 in pipe is 1 ft wide with an area of 0.785 ft^2; a flow of -1.57 cfs gives about 2
// ft/s, the direction being dropped.
double PipeVelocity(const Network& net, int pipe) {
    const Pipe& p = net.pipes[pipe];
    const double perUnit = Metric(net.units) ? kCentimetresPerMetre : kInchesPerFoot;
    const double diameter = p.diameter / perUnit;
    if (diameter <= 0) return 0;
    const double area = std::numbers::pi * diameter * diameter / 4;
    return std::fabs(double{p.calculatedFlow}) / area;
}

// 100 Feet of head come to about 43.3 psi, 10 Mtrs to 98.1 kPa.
double NodePressure(const Network& net, int node) {
    const double perLength = Metric(net.units) ? kKilopascalsPerMetre : kPsiPerFoot;
    return net.nodes[node].pressureHead * perLength;
}

// The comparisons are strict: a head equal to a limit keeps it. The least head is tested first, so
// if the limits are set crosswise and a node breaks both, it is reported as low.
LimitBreach NodeBreach(const Network& net, int node) {
    const DesignLimits& limits = net.limits;
    const float head = net.nodes[node].pressureHead;
    if (limits.minPressureHead && head < *limits.minPressureHead) return LimitBreach::LowPressure;
    if (limits.maxPressureHead && head > *limits.maxPressureHead) return LimitBreach::HighPressure;
    return LimitBreach::None;
}

LimitBreach PipeBreach(const Network& net, int pipe) {
    const std::optional<float>& most = net.limits.maxVelocity;
    if (most && PipeVelocity(net, pipe) > *most) return LimitBreach::FastFlow;
    return LimitBreach::None;
}

const char* VelocityUnitLabel(const UnitState& units) {
    if (units.UnitSystem.empty()) return "";
    return Metric(units) ? "m/s" : "ft/s";
}

const char* PressureUnitLabel(const UnitState& units) {
    if (units.UnitSystem.empty()) return "";
    return Metric(units) ? "kPa" : "psi";
}

const char* BreachMark(LimitBreach breach) {
    return TextOf(breach).mark;
}

std::vector<std::string> LimitViolations(const Network& net) {
    std::vector<std::string> found;
    const std::string& length = net.units.lengthUnitLabel;
    for (int n = 1; n <= net.nodeCount; ++n) {
        const LimitBreach breach = NodeBreach(net, n);
        if (breach == LimitBreach::None) continue;
        // NodeBreach returns a breach only for a limit that is set, so the one picked here has a
        // value.
        const float limit = breach == LimitBreach::LowPressure ? *net.limits.minPressureHead
                                                               : *net.limits.maxPressureHead;
        found.push_back("node " + std::to_string(n) + ": pressure head " +
                        Number(net.nodes[n].pressureHead) + " " + length + " is " +
                        TextOf(breach).words + " " + Number(limit) + " " + length);
    }
    const char* velocity = VelocityUnitLabel(net.units);
    for (int p = 1; p <= net.pipeCount; ++p) {
        const LimitBreach breach = PipeBreach(net, p);
        if (breach == LimitBreach::None) continue;
        found.push_back("pipe " + std::to_string(p) + ": velocity " + Number(PipeVelocity(net, p)) +
                        " " + velocity + " is " + TextOf(breach).words + " " +
                        Number(*net.limits.maxVelocity) + " " + velocity);
    }
    return found;
}

int LimitViolationCount(const Network& net) {
    int count = 0;
    for (int n = 1; n <= net.nodeCount; ++n)
        count += NodeBreach(net, n) != LimitBreach::None;
    for (int p = 1; p <= net.pipeCount; ++p)
        count += PipeBreach(net, p) != LimitBreach::None;
    return count;
}

void ScaleLimits(DesignLimits& limits, float lengthFactor) {
    for (std::optional<float>* limit :
         {&limits.minPressureHead, &limits.maxPressureHead, &limits.maxVelocity}) {
        // The single star reaches the optional, which tests whether it is set; the double star
        // reaches its number. An unset limit stays unset. With a factor of 0.3048, a least head of
        // 100 becomes 30.48.
        if (*limit) **limit = ToSingle(double{**limit} * lengthFactor);
    }
}

}  // namespace pna
