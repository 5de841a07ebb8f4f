/*
 * Checks the velocity and pressure worked out from a solved network and their comparison with its
 * design limits. OnePipeOneNode supplies the flow, diameter and head; NodeBreach and PipeBreach
 * judge them against net.limits, and LimitViolations words the breaches with nodes ahead of pipes.
 * A limit left empty is not applied, and a change of units has to keep it empty.
 */
#include "model/design_limits.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "model/network.hpp"
#include "model/units.hpp"

namespace pna {
namespace {

// Sets calculatedFlow and pressureHead directly, in place of a solver run, since these are what
// the limits are judged on.
Network OnePipeOneNode(const char* system, float diameter, float flow, float head) {
    Network net;
    SetUnitSystem(net, system);
    net.pipeCount = 1;
    net.nodeCount = 1;
    net.pipes[1].diameter = diameter;
    net.pipes[1].calculatedFlow = flow;
    net.nodes[1].pressureHead = head;
    return net;
}

TEST(DesignLimits, VelocityAndPressureInEitherUnitSystem) {
    // The area of a circle 1 across, so this flow through a pipe of diameter 1 runs at velocity 1.
    const float quarterPi = static_cast<float>(std::numbers::pi / 4);
    struct Case {
        const char* system;
        float diameter, flow, head;
        double velocity, pressure;
    };
    // Diameters are in inches or centimetres but velocities in feet or metres a second. Halving 12
    // in to 6 in quarters the area, hence 4 ft/s, and the sign of the flow drops out. A diameter
    // of 0 must give 0 rather than a division by zero.
    const Case cases[] = {
        {"English", 12, quarterPi, 10, 1.0, 10 * 62.4 / 144},  // 1 ft across, 1 ft/s
        {"English", 6, -quarterPi, -2, 4.0, -2 * 62.4 / 144},  // against the pipe: still 4 ft/s
        {"Metric", 100, quarterPi, 10, 1.0, 98.1},             // 1 m across, 1 m/s
        {"Metric", 0, 1, 0, 0.0, 0.0},                         // no diameter: no velocity
    };
    for (const Case& c : cases) {
        const Network net = OnePipeOneNode(c.system, c.diameter, c.flow, c.head);
        EXPECT_NEAR(PipeVelocity(net, 1), c.velocity, 1e-6) << c.system << " " << c.diameter;
        EXPECT_NEAR(NodePressure(net, 1), c.pressure, 1e-5) << c.system << " " << c.head;
    }
}

TEST(DesignLimits, EachLimitOnlyWhenSetAndStrictlyOutside) {
    struct Case {
        DesignLimits limits;
        float head;
        LimitBreach node;
        LimitBreach pipe;  // the pipe runs at 1 ft/s
    };
    // The limits stand in the order least head, largest head, largest velocity. A head of exactly
    // 20 against a least of 20 is no breach.
    const Case cases[] = {
        {{}, -100, LimitBreach::None, LimitBreach::None},
        {{20.0f, {}, {}}, 19.5f, LimitBreach::LowPressure, LimitBreach::None},
        {{20.0f, {}, {}}, 20, LimitBreach::None, LimitBreach::None},
        {{{}, 80.0f, {}}, 80.5f, LimitBreach::HighPressure, LimitBreach::None},
        {{20.0f, 80.0f, 0.5f}, 50, LimitBreach::None, LimitBreach::FastFlow},
        {{{}, {}, 1.5f}, 50, LimitBreach::None, LimitBreach::None},
    };
    for (const Case& c : cases) {
        Network net =
            OnePipeOneNode("English", 12, static_cast<float>(std::numbers::pi / 4), c.head);
        net.limits = c.limits;
        EXPECT_EQ(NodeBreach(net, 1), c.node) << c.head;
        EXPECT_EQ(PipeBreach(net, 1), c.pipe) << c.head;
    }
}

TEST(DesignLimits, ViolationsNameEveryNodeThenEveryPipe) {
    Network net = OnePipeOneNode("English", 12, static_cast<float>(std::numbers::pi / 4), 12.5f);
    // Only the least head and the velocity are limited: 12.5 lies below 20 and 1 ft/s above 0.75,
    // which makes one line for the node and one for the pipe.
    net.limits = {20.0f, {}, 0.75f};
    const std::vector<std::string> expected = {
        "node 1: pressure head 12.5 Feet is below the least 20 Feet",
        "pipe 1: velocity 1 ft/s is above the largest 0.75 ft/s",
    };
    EXPECT_EQ(LimitViolations(net), expected);
    EXPECT_EQ(LimitViolationCount(net), 2);
    net.limits = {};
    EXPECT_EQ(LimitViolationCount(net), 0);
    EXPECT_EQ(std::string(BreachMark(LimitBreach::LowPressure)), "  !LOW");
    EXPECT_EQ(std::string(BreachMark(LimitBreach::None)), "");
}

TEST(DesignLimits, AChangeOfUnitsConvertsTheLimitsThatAreSet) {
    Network net = OnePipeOneNode("English", 12, 1, 1);
    // Heads and velocities share the length factor, as seconds do not change: 3.281 ft/s becomes
    // about 1 m/s.
    net.limits = {32.81f, {}, 3.281f};
    ASSERT_TRUE(ChangeUnitSystem(net, ChoseMetric));
    EXPECT_FLOAT_EQ(*net.limits.minPressureHead, 32.81f * 0.3048f);
    // An unset limit must stay unset; turned into 0 it would flag any positive head as too high.
    EXPECT_FALSE(net.limits.maxPressureHead);
    EXPECT_FLOAT_EQ(*net.limits.maxVelocity, 3.281f * 0.3048f);
}

}  // namespace
}  // namespace pna
