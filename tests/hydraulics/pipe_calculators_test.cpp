/*
 * Checks the head loss and flow rate calculations for a single pipe, in English and metric units,
 * along with the defaults for empty fields and the failure on negative input. One pipe, 1000 long
 * and 12 across with a C of 100, runs through most of the tests, so the head loss found in one is
 * the input of another.
 */
#include "hydraulics/pipe_calculators.hpp"

#include <gtest/gtest.h>

#include "support/code_of.hpp"

namespace pna {
namespace {

TEST(PipeCalculators, HeadlossOfOneCfsThroughAFootPipe) {
    const PipeCalculation pipe{.length = 1000, .diameter = 12, .flow = 1, .hwC = 100};
    const HeadlossResult result = CalculateHeadloss(pipe, false);
    // The exact comparison fixes pi at 3.14159: 3.14159 / 4 = 0.7853975, where a fuller pi would
    // give 0.7853982.
    EXPECT_EQ(result.area, 0.7853975f);
    EXPECT_NEAR(result.velocity, 1.273241, 0.0000005);
    EXPECT_NEAR(result.headLoss, 0.94271, 0.000005);
}

TEST(PipeCalculators, TheTwoVelocityFormsAreNotExactInverses) {
    const PipeCalculation pipe{.length = 1000, .diameter = 12, .hwC = 100, .headLoss = 0.9427115f};
    // The head loss of a flow of 1 comes back as 1.00432, about 0.4 % high, so a round trip does
    // not return the flow it began with.
    EXPECT_NEAR(CalculateFlowRate(pipe, false), 1.00432, 0.000005);
    EXPECT_EQ(CalculateFlowRate({.length = 1000, .diameter = 12, .hwC = 100}, false), 0);
}

TEST(PipeCalculators, EmptyFieldsTakeTheDefaults) {
    const PipeCalculation headloss = HeadlossDefaults({});
    EXPECT_EQ(headloss.length, 1);
    EXPECT_EQ(headloss.diameter, 10);
    EXPECT_EQ(headloss.flow, 1);
    EXPECT_EQ(headloss.hwC, 100);
    // The flow is the result here, so it gets no default of 1, and a head loss of 0 stays 0.
    const PipeCalculation flow = FlowRateDefaults({.headLoss = 0});
    EXPECT_EQ(flow.length, 1);
    EXPECT_EQ(flow.diameter, 10);
    EXPECT_EQ(flow.hwC, 100);
    EXPECT_EQ(flow.headLoss, 0);
    EXPECT_EQ(flow.flow, 0);
    const PipeCalculation entered =
        HeadlossDefaults({.length = 5, .diameter = 6, .flow = 2, .hwC = 90});
    EXPECT_EQ(entered.length, 5);
    EXPECT_EQ(entered.hwC, 90);
}

TEST(PipeCalculators, MetricConvertsInAndBack) {
    // 304.8 m, 30.48 cm, 0.02832 cms is (very nearly) the English pipe above.
    const PipeCalculation metric{
        .length = 304.8f, .diameter = 30.48f, .flow = 0.02832f, .hwC = 100};
    const HeadlossResult result = CalculateHeadloss(metric, true);
    // The area matches the English pipe's even for metric input, while the head loss is converted
    // back by 0.3048.
    EXPECT_EQ(result.area, 0.7853975f);
    EXPECT_NEAR(result.headLoss, 0.94271 * 0.3048, 0.0001);
    const PipeCalculation back{
        .length = 304.8f, .diameter = 30.48f, .hwC = 100, .headLoss = result.headLoss};
    // The 0.4 % mismatch survives the conversion: about 0.02844 comes back, not 0.02832, and the
    // tolerance is tight enough to tell them apart.
    EXPECT_NEAR(CalculateFlowRate(back, true), 1.00432 * 0.02832, 0.00001);
}

TEST(PipeCalculators, NegativeInputsFail) {
    // Valid for both calculations, so a failure below comes from the field that was changed.
    const PipeCalculation good{
        .length = 1000, .diameter = 12, .flow = 1, .hwC = 100, .headLoss = 1};
    struct Case {
        const char* what;
        PipeCalculation pipe;
    };
    auto with = [&](auto change) {
        PipeCalculation pipe = good;
        change(pipe);
        return pipe;
    };
    for (const Case& c : {Case{"length", with([](auto& p) { p.length = -1; })},
                          Case{"diameter", with([](auto& p) { p.diameter = -1; })},
                          Case{"flow", with([](auto& p) { p.flow = -1; })},
                          Case{"C", with([](auto& p) { p.hwC = -1; })}}) {
        EXPECT_EQ(CodeOf([&] { CalculateHeadloss(c.pipe, false); }), IllegalFunctionCall) << c.what;
    }
    // With length and head loss both -1 their ratio is +1, so the last case must fail even though
    // the signs cancel.
    for (const Case& c :
         {Case{"head loss", with([](auto& p) { p.headLoss = -1; })},
          Case{"length", with([](auto& p) { p.length = -1; })},
          Case{"diameter", with([](auto& p) { p.diameter = -1; })},
          Case{"C", with([](auto& p) { p.hwC = -1; })},
          Case{"length and head loss", with([](auto& p) { p.length = p.headLoss = -1; })}}) {
        EXPECT_EQ(CodeOf([&] { CalculateFlowRate(c.pipe, false); }), IllegalFunctionCall) << c.what;
    }
}

}  // namespace
}  // namespace pna
