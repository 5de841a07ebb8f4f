/*
 * Checks the switch between English and Metric units. SetUnitSystem sets the name and labels,
 * ConvertUnits multiplies the records in use by fixed factors, and ChangeUnitSystem converts only
 * if the network already has the other system, returning whether it did. ApplyUnitSystem restores
 * labels and solver constants without touching the data. Expected values are mostly compared
 * exactly, as floats, so a changed factor or an extra rounding step fails a test.
 */
#include "model/units.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

// How a stored value reads with the 7 significant digits the program shows.
std::string Shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// One pipe and one node, every converted field set, in English units.
Network EnglishNetwork() {
    Network net;
    SetUnitSystem(net, "English");
    net.pipeCount = 1;
    net.nodeCount = 1;
    // The values differ from field to field where units matter, so a swapped factor or field is
    // noticed.
    net.pipes[1] = {.fromNode = 1,
                    .toNode = 2,
                    .length = 1000,
                    .diameter = 12,
                    .hwC = 100,
                    .assumedFlow = 1,
                    .calculatedFlow = 2,
                    .headLoss = 10};
    net.nodes[1] = {.elevation = 50,
                    .inflow = -1,
                    .x = 100,
                    .y = 200,
                    .pressureHead = 300,
                    .pressureIncrease = 5,
                    .totalHead = 350};
    return net;
}

TEST(Units, SystemsHaveTheirLabels) {
    Network net;
    SetUnitSystem(net, "Metric");
    EXPECT_EQ(net.units.UnitSystem, "Metric");
    EXPECT_EQ(net.units.lengthUnitLabel, "Mtrs");
    EXPECT_EQ(net.units.flowUnitLabel, "cms");
    EXPECT_EQ(net.units.diameterUnitLabel, "cm");
    // Switching the same network shows that labels already set are replaced.
    SetUnitSystem(net, "English");
    EXPECT_EQ(net.units.UnitSystem, "English");
    EXPECT_EQ(net.units.lengthUnitLabel, "Feet");
    EXPECT_EQ(net.units.flowUnitLabel, "cfs");
    EXPECT_EQ(net.units.diameterUnitLabel, "in");
}

TEST(Units, EnglishToMetricMultipliesEveryQuantityByItsFactor) {
    Network net = EnglishNetwork();
    EXPECT_TRUE(ChangeUnitSystem(net, ChoseMetric));
    EXPECT_EQ(net.units.UnitSystem, "Metric");
    EXPECT_EQ(net.units.lengthUnitLabel, "Mtrs");
    const Pipe& pipe = net.pipes[1];
    EXPECT_EQ(Shown(pipe.length), "304.8");
    // The expected product is formed in float as well, so the match must hold to the last bit and
    // not just to the digits shown.
    EXPECT_EQ(pipe.length, 1000 * 0.3048f);
    EXPECT_EQ(Shown(pipe.diameter), "30.48");
    EXPECT_EQ(pipe.diameter, 12 * 2.54f);
    EXPECT_EQ(pipe.assumedFlow, 0.02832f);
    EXPECT_EQ(pipe.calculatedFlow, 2 * 0.02832f);
    EXPECT_EQ(pipe.headLoss, 3.048f);
    // hwC and the node numbers are not quantities in these units, so conversion must leave them
    // alone.
    EXPECT_EQ(pipe.hwC, 100);
    EXPECT_EQ(pipe.fromNode, 1);
    const Node& node = net.nodes[1];
    EXPECT_EQ(node.x, 100 * 0.3048f);
    EXPECT_EQ(node.y, 200 * 0.3048f);
    EXPECT_EQ(node.elevation, 50 * 0.3048f);
    EXPECT_EQ(node.inflow, -0.02832f);
    EXPECT_EQ(node.pressureHead, 300 * 0.3048f);
    EXPECT_EQ(node.pressureIncrease, 5 * 0.3048f);
    EXPECT_EQ(node.totalHead, 350 * 0.3048f);
}

TEST(Units, ThereAndBackIsNotExact) {
    Network net = EnglishNetwork();
    ChangeUnitSystem(net, ChoseMetric);
    ChangeUnitSystem(net, ChoseEnglish);
    EXPECT_EQ(net.units.UnitSystem, "English");
    EXPECT_EQ(net.units.flowUnitLabel, "cfs");
    // The factors back are rounded on their own and are not exact inverses: 1000 ft becomes 304.8
    // m, and 1000.049 / 304.8 is 3.281, where 1 / 0.3048 is 3.28084. Each round trip therefore
    // shifts the data a little.
    EXPECT_EQ(Shown(net.pipes[1].assumedFlow), "0.9999792");
    EXPECT_EQ(Shown(net.pipes[1].length), "1000.049");
}

TEST(Units, OnlyARealChangeOfSystemConverts) {
    struct Case {
        const char* before;
        int choice;
        const char* after;
    };
    // A network with no system yet just takes the chosen one, since there is nothing to convert
    // from. Choosing the system already in force, or 0 for no choice, leaves the name as it was.
    for (const Case c :
         {Case{"", ChoseMetric, "Metric"}, Case{"", ChoseEnglish, "English"},
          Case{"English", ChoseEnglish, "English"}, Case{"Metric", ChoseMetric, "Metric"},
          Case{"English", 0, "English"}, Case{"Metric", 0, "Metric"}, Case{"", 0, ""}}) {
        Network net = EnglishNetwork();
        net.units.UnitSystem = c.before;
        net.units.SolverTolerance = 0.01f;  // as a long solver run leaves it
        EXPECT_FALSE(ChangeUnitSystem(net, c.choice)) << c.before << " " << c.choice;
        EXPECT_EQ(net.units.UnitSystem, c.after);
        EXPECT_EQ(net.pipes[1].length, 1000);
        EXPECT_EQ(net.nodes[1].x, 100);
        // The solver constants are reset even when nothing is converted, so the loosened 0.01 does
        // not carry over into the next run.
        EXPECT_EQ(net.units.SolverTolerance, 1e-5f);
        EXPECT_EQ(net.units.HeadCoefficient, 4.728f);
    }
}

TEST(Units, ConvertsOnlyTheRecordsInUse) {
    Network net = EnglishNetwork();
    // Slot 2 lies beyond the counts of 1, so its values must come through unscaled.
    net.pipes[2].length = 1000;
    net.nodes[2].x = 100;
    ConvertUnits(net, "English", "Metric");
    EXPECT_EQ(net.pipes[2].length, 1000);
    EXPECT_EQ(net.nodes[2].x, 100);
}

TEST(Units, ADiameterThereAndBackLosesOneUnitInTheLastPlace) {
    Network net = EnglishNetwork();
    net.pipes[1].diameter = 1;
    ConvertUnits(net, "English", "Metric");
    EXPECT_EQ(net.pipes[1].diameter, 2.54f);
    ConvertUnits(net, "Metric", "English");
    // The float just below 1, which is 1 - 2^-24; with seven digits it shows as 0.9999999.
    EXPECT_EQ(net.pipes[1].diameter, 0.99999994f);
    EXPECT_EQ(Shown(net.pipes[1].diameter), "0.9999999");
}

TEST(Units, AProductBeyondTheFloatRangeIsAnOverflow) {
    Network net = EnglishNetwork();
    net.pipes[1].assumedFlow = 3e38f;
    // The direction comes from the arguments, not from the network's own system, which is English
    // here. Towards English a flow grows about 35 times, which takes 3e38 past the largest float
    // of about 3.4e38; the other way it would shrink and pass.
    EXPECT_EQ(CodeOf([&] { ConvertUnits(net, "Metric", "English"); }), Overflow);
}

TEST(Units, ApplyUnitSystemSetsLabelsAndConstantsWithoutConverting) {
    struct Case {
        const char* before;
        const char* after;
        const char* length;
    };
    // A network without a system becomes English; one that has a system keeps it.
    for (const Case c : {Case{"", "English", "Feet"}, Case{"Metric", "Metric", "Mtrs"},
                         Case{"English", "English", "Feet"}}) {
        Network net = EnglishNetwork();
        // Wipes labels and constants, so that the values checked below can only come from
        // ApplyUnitSystem.
        net.units = UnitState{};
        net.units.UnitSystem = c.before;
        ApplyUnitSystem(net);
        EXPECT_EQ(net.units.UnitSystem, c.after);
        EXPECT_EQ(net.units.lengthUnitLabel, c.length);
        EXPECT_EQ(net.units.SolverTolerance, 1e-5f);
        EXPECT_EQ(net.units.HeadCoefficient, 4.728f);
        // The length stays 1000 even where the system is Metric: the number is taken to be in that
        // system already.
        EXPECT_EQ(net.pipes[1].length, 1000);
    }
}

}  // namespace
}  // namespace pna
