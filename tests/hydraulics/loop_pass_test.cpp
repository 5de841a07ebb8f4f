#include "hydraulics/loop_pass.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/iteration_record.hpp"
#include "hydraulics/pass_schedule.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "model/run_time_error.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::DataPath;
using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

// What a run leaves: how it ended (or its error code), its passes and last
// correction, and every value of the network.
struct Outcome {
    int code = 0;
    SolveEnd end = SolveEnd::Precondition;
    int passes = 0;
    uint64_t lastCorrection = 0;
    // What the observer saw of each pass, in order: number, tolerance, correction.
    std::vector<uint64_t> passReports{};
    std::vector<std::string> events{};
    Network net;
};

// The bits of every value of an iteration table, in order.
std::vector<uint64_t> BitsOf(const IterationTable& table) {
    std::vector<uint64_t> bits;
    for (const IterationPass& pass : table.passes) {
        bits.insert(bits.end(),
                    {static_cast<uint64_t>(pass.pass), std::bit_cast<uint32_t>(pass.tolerance),
                     std::bit_cast<uint64_t>(pass.largestCorrection), pass.loopCount});
        for (const IterationLoop& loop : table.LoopsOf(pass)) {
            bits.insert(bits.end(), {static_cast<uint64_t>(loop.loop), loop.entryCount,
                                     std::bit_cast<uint32_t>(loop.headSum),
                                     std::bit_cast<uint32_t>(loop.derivativeSum),
                                     std::bit_cast<uint64_t>(loop.correction)});
            for (const LoopEntryDetail& entry : table.EntriesOf(loop)) {
                bits.insert(
                    bits.end(),
                    {static_cast<uint64_t>(entry.pipe), std::bit_cast<uint32_t>(entry.resistance),
                     std::bit_cast<uint32_t>(entry.flow), std::bit_cast<uint64_t>(entry.head),
                     std::bit_cast<uint64_t>(entry.headPerFlow)});
            }
        }
    }
    bits.insert(bits.end(), {static_cast<uint64_t>(table.passesLeftOut), table.balanced});
    return bits;
}

// The run once more with its iteration table recorded: the bits of the table,
// and whether the run stored what the run without it stored.
struct RecordedOutcome {
    std::vector<uint64_t> table;
    bool sameRun = false;
};

Outcome Solve(const Network& design, PassKernel kernel, IterationRecorder* recorder = nullptr) {
    Outcome outcome{.net = design};
    ScriptedAnalysis quiet;
    AnalysisObserver& observer =
        recorder != nullptr ? *recorder : static_cast<AnalysisObserver&>(quiet);
    try {
        const SolveSummary summary = HardyCross(outcome.net, observer, quiet, kernel);
        outcome.end = summary.end;
        outcome.passes = summary.passes;
        outcome.lastCorrection = std::bit_cast<uint64_t>(summary.lastCorrection);
    } catch (const RunTimeError& error) {
        outcome.code = error.code();
    }
    for (const PassReport& report : quiet.passes) {
        outcome.passReports.insert(
            outcome.passReports.end(),
            {static_cast<uint64_t>(report.pass), std::bit_cast<uint32_t>(report.tolerance),
             std::bit_cast<uint64_t>(report.correction)});
    }
    outcome.events = quiet.events;
    return outcome;
}

std::vector<uint32_t> BitsOf(const Network& net) {
    std::vector<uint32_t> bits;
    const auto add = [&](float value) { bits.push_back(std::bit_cast<uint32_t>(value)); };
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        for (const float value : {pipe.length, pipe.diameter, pipe.hwC, pipe.assumedFlow,
                                  pipe.calculatedFlow, pipe.headLoss})
            add(value);
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        const Node& node = net.nodes[n];
        for (const float value : {node.elevation, node.inflow, node.x, node.y, node.pressureHead,
                                  node.pressureIncrease, node.totalHead})
            add(value);
    }
    add(net.units.SolverTolerance);
    return bits;
}

// Pipe p turned round: its ends swapped, its assumed flow and every loop entry
// naming it negated. The network is the same; the solver meets other signs.
void TurnPipe(Network& net, int p) {
    Pipe& pipe = net.pipes[p];
    std::swap(pipe.fromNode, pipe.toNode);
    pipe.assumedFlow = -pipe.assumedFlow;
    for (int k = 1; k <= net.loopCount; ++k) {
        Loop& loop = net.loops[k];
        for (int j = 1; j <= loop.entryCount; ++j) {
            if (LoopEntryPipe(loop.entries[j]) == p) loop.entries[j] = -loop.entries[j];
        }
    }
}

// Flow c added around loop k (with each pipe the loop runs with, taken from
// those it runs against): continuity holds, the flows in the loop change.
void Circulate(Network& net, int k, float c) {
    const Loop& loop = net.loops[k];
    for (int j = 1; j <= loop.entryCount; ++j) {
        const float entry = loop.entries[j];
        float& q = net.pipes[LoopEntryPipe(entry)].assumedFlow;
        q = entry < 0 ? q - c : q + c;
    }
}

// A design changed so that its assumed flows still balance at every node:
// flows and inflows scaled together (from flows near the smallest subnormal
// to flows whose powers overflow), pipes turned round, circulations added
// (one of them stopping a pipe, whose flow may then be -0), and sometimes the diameters shrunk, so
// that K reaches towards the float range.
Network Variant(const Network& design, std::mt19937& random) {
    static constexpr float Scales[] = {1,     0.5f,  3,     1e-3f,  1e3f,   1e-6f,  1e6f,   1e12f,
                                       1e18f, 1e21f, 1e25f, 1e-20f, 1e-30f, 1e-36f, 1e-38f, 1e-40f};
    static constexpr float Shrinks[] = {1, 1, 1, 1, 0.1f, 1e-3f, 1e-5f, 1e-6f, 1e-7f, 1e-8f};
    std::uniform_real_distribution<float> jitter(0.5f, 2.0f);
    std::uniform_real_distribution<float> circulation(-1, 1);
    std::uniform_int_distribution<int> pick(0, std::size(Scales) - 1);
    std::uniform_int_distribution<int> pickShrink(0, std::size(Shrinks) - 1);
    std::uniform_int_distribution<int> odds(0, 7);
    std::uniform_int_distribution<int> anyLoop(1, design.loopCount);
    Network net = design;
    const float shrink = Shrinks[pickShrink(random)];
    const float scale = Scales[pick(random)] * jitter(random);
    for (int p = 1; p <= net.pipeCount; ++p) {
        net.pipes[p].diameter *= shrink;
        net.pipes[p].assumedFlow *= scale;
    }
    for (int n = 1; n <= net.nodeCount; ++n)
        net.nodes[n].inflow *= scale;
    const int turnOdds = odds(random);
    for (int p = 1; p <= net.pipeCount; ++p) {
        if (odds(random) < turnOdds) TurnPipe(net, p);
    }
    for (int i = odds(random); i > 0; --i)
        Circulate(net, anyLoop(random), scale * circulation(random));
    if (odds(random) < 3) {
        const int k = anyLoop(random);
        const Loop& loop = net.loops[k];
        const float entry =
            loop.entries[std::uniform_int_distribution<int>(1, loop.entryCount)(random)];
        const float q = net.pipes[LoopEntryPipe(entry)].assumedFlow;
        Circulate(net, k, entry < 0 ? q : -q);  // one of the loop's pipes stops
        // Turned round, its flow of 0 is -0.
        if (odds(random) < 4) TurnPipe(net, LoopEntryPipe(entry));
    }
    return net;
}

// The same run with its iteration table recorded.
RecordedOutcome SolveRecorded(const Network& net, PassKernel kernel, const Outcome& unrecorded) {
    IterationRecorder recorder;
    const Outcome outcome = Solve(net, kernel, &recorder);
    return {BitsOf(recorder.table()), outcome.code == unrecorded.code &&
                                          outcome.end == unrecorded.end &&
                                          outcome.passes == unrecorded.passes &&
                                          outcome.lastCorrection == unrecorded.lastCorrection &&
                                          BitsOf(outcome.net) == BitsOf(unrecorded.net)};
}

// Solves the design by both kernels and expects the same outcome, bit for
// bit, and the same iteration table recorded; returns the exact outcome.
Outcome SolveBothWays(const Network& net) {
    Outcome exact = Solve(net, PassKernel::Exact);
    const Outcome tabled = Solve(net, PassKernel::Tabled);
    [&] {
        ASSERT_EQ(tabled.code, exact.code);
        ASSERT_EQ(tabled.end, exact.end);
        ASSERT_EQ(tabled.passes, exact.passes);
        ASSERT_EQ(tabled.lastCorrection, exact.lastCorrection);
        ASSERT_EQ(BitsOf(tabled.net), BitsOf(exact.net));
        ASSERT_EQ(tabled.passReports, exact.passReports);
        ASSERT_EQ(tabled.events, exact.events);
        const RecordedOutcome exactTable = SolveRecorded(net, PassKernel::Exact, exact);
        const RecordedOutcome tabledTable = SolveRecorded(net, PassKernel::Tabled, tabled);
        ASSERT_TRUE(exactTable.sameRun);
        ASSERT_TRUE(tabledTable.sameRun);
        ASSERT_EQ(tabledTable.table, exactTable.table);
    }();
    return exact;
}

// The design with one more loop, last, that takes a pipe of its first loop
// there and back: the pipe's flow changes between that loop's corrections.
Network WithPipeThereAndBack(Network net) {
    const float pipe = net.loops[1].entries[1];
    Loop& loop = net.loops[++net.loopCount];
    loop.entryCount = 2;
    loop.entries[1] = pipe;
    loop.entries[2] = -pipe;
    return net;
}

TEST(LoopPasses, EveryRunStoresTheBitsOfTheExactPasses) {
    constexpr int VariantsPerDesign = 300;
    std::mt19937 random(12);
    // The sizing benchmarks hold loops that take one pipe there and back.
    const std::pair<std::string, Network> designs[] = {
        {"jeppson_2loop.pna", ReadDesign(TestDataPath("jeppson_2loop.pna"))},
        {"jeppson_2loop_metric.pna", ReadDesign(TestDataPath("jeppson_2loop_metric.pna"))},
        {"jeppson_3loop.pna", ReadDesign(TestDataPath("jeppson_3loop.pna"))},
        {"capacity_grid.pna", ReadDesign(TestDataPath("capacity_grid.pna"))},
        {"plain_grid.pna", ReadDesign(TestDataPath("plain_grid.pna"))},
        {"two_loop.pna", ReadDesign(DataPath("examples/two_loop.pna"))},
        {"hanoi.pna", ReadDesign(DataPath("examples/hanoi.pna"))},
        {"jeppson_3loop.pna, a pipe there and back",
         WithPipeThereAndBack(ReadDesign(TestDataPath("jeppson_3loop.pna")))},
    };
    for (const auto& [file, design] : designs) {
        int failed = 0;
        int solved = 0;
        int stopped = 0;
        for (int v = 0; v <= VariantsPerDesign; ++v) {
            const Network net = v == 0 ? design : Variant(design, random);
            SCOPED_TRACE(std::string(file) + " variant " + std::to_string(v));
            const Outcome exact = SolveBothWays(net);
            if (::testing::Test::HasFatalFailure()) return;
            ++(exact.code != 0 ? failed : exact.end == SolveEnd::Converged ? solved : stopped);
        }
        // Both ends of the range are reached: runs that overflow and runs that
        // balance; few stop before the passes.
        EXPECT_GT(failed, 0) << file;
        EXPECT_GT(solved, VariantsPerDesign / 2) << file;
        EXPECT_LT(stopped, VariantsPerDesign / 10) << file;
    }
}

// The grids' passes run in flight wherever the tables run, so that the runs
// above compare passes in flight with the exact passes.
TEST(LoopPasses, TheGridsRunTheirPassesInFlight) {
    for (const char* file : {"capacity_grid.pna", "plain_grid.pna"}) {
        const Network net = ReadDesign(TestDataPath(file));
        const SolverLoops loops(net);
        PipeValues resistance;
        resistance.fill(1);
        const PassSchedule schedule(loops);
        EXPECT_EQ(LoopPasses(loops, schedule, resistance).flies(), loop_pass::MachineHasAvx2())
            << file;
        EXPECT_FALSE(LoopPasses(loops, schedule, resistance, PassKernel::Exact).flies()) << file;
    }
}

// A pipe of the last loop only (0 when there is none).
int PipeOfTheLastLoopOnly(const Network& net) {
    const Loop& last = net.loops[net.loopCount];
    for (int j = 1; j <= last.entryCount; ++j) {
        const int pipe = LoopEntryPipe(last.entries[j]);
        bool shared = false;
        for (int k = 1; k < net.loopCount; ++k) {
            const Loop& loop = net.loops[k];
            for (int i = 1; i <= loop.entryCount; ++i)
                shared = shared || LoopEntryPipe(loop.entries[i]) == pipe;
        }
        if (!shared) return pipe;
    }
    return 0;
}

// The passes of one run as RunPasses takes them: in flight where they fly,
// then one at a time from the pass after the last finished one, until the
// last loop's correction is within the tolerance or the passes run out.
class CountedPasses final : public PassEnds {
  public:
    bool Ended(int pass, double dq) override {
        passes.push_back(pass);
        corrections.push_back(std::bit_cast<uint64_t>(dq));
        return std::fabs(dq) <= kTolerance || pass == kLastPass;
    }
    static constexpr double kTolerance = 1e-4;
    static constexpr int kLastPass = 40;
    std::vector<int> passes;
    std::vector<uint64_t> corrections;
};

struct RunOutcome {
    FlightEnd flight;
    int code = 0;
    CountedPasses ends;
    std::vector<uint32_t> flow;
};

RunOutcome RunLikeTheSolver(const LoopPasses& passes, PipeValues flow) {
    RunOutcome outcome;
    int pass = 1;
    if (passes.flies()) {
        outcome.flight = passes.RunInFlight(flow, outcome.ends);
        pass = outcome.flight.passes + 1;
    }
    try {
        while (!outcome.flight.ended && !outcome.ends.Ended(pass, passes.Run(flow)))
            ++pass;
    } catch (const RunTimeError& error) {
        outcome.code = error.code();
    }
    flow[0] = 0;  // the filling entries' slot, which only the tables set
    for (const float q : flow)
        outcome.flow.push_back(std::bit_cast<uint32_t>(q));
    return outcome;
}

// A lane that leaves the tables' range after passes have finished hands the
// run to CorrectLoop from the last finished pass: the passes started beyond it
// are dropped, and every flow, correction and error is the exact passes'.
// Pipe X, of the last loop only, has no flow at first and a K near the float
// range: pass 1 gives it the last loop's correction, and pass 2's range check
// on that loop, after pass 1 has finished, fails. The run then converges, or
// overflows in CorrectLoop (code 6).
struct LaneOutCase {
    const char* file;
    float resistanceOfX;
    int code;
};

TEST(LoopPasses, ALaneLeavingTheRangeMidRunHandsOverFromTheLastFinishedPass) {
    if (!loop_pass::MachineHasAvx2()) GTEST_SKIP() << "no passes in flight without AVX2";
    const LaneOutCase cases[] = {
        {"capacity_grid.pna", 1e37f, 0},
        {"capacity_grid.pna", 3e37f, 6},
        {"plain_grid.pna", 3e36f, 0},
        {"plain_grid.pna", 1e37f, 6},
    };
    for (const LaneOutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << " K of X " << c.resistanceOfX);
        const Network net = ReadDesign(TestDataPath(c.file));
        const SolverLoops loops(net);
        const int x = PipeOfTheLastLoopOnly(net);
        ASSERT_NE(x, 0);
        PipeValues resistance;
        PipeValues flow;
        resistance.fill(1);
        flow.fill(0);
        for (int p = 1; p <= net.pipeCount; ++p)
            flow[p] = 10 * net.pipes[p].assumedFlow;
        resistance[x] = c.resistanceOfX;
        flow[x] = 0;
        const PassSchedule schedule(loops);
        const RunOutcome tabled = RunLikeTheSolver(LoopPasses(loops, schedule, resistance), flow);
        const RunOutcome exact =
            RunLikeTheSolver(LoopPasses(loops, schedule, resistance, PassKernel::Exact), flow);
        EXPECT_EQ(tabled.flight.passes, 1);
        EXPECT_FALSE(tabled.flight.ended);
        EXPECT_EQ(exact.code, c.code);
        EXPECT_EQ(tabled.code, exact.code);
        EXPECT_EQ(tabled.ends.passes, exact.ends.passes);
        EXPECT_EQ(tabled.ends.corrections, exact.ends.corrections);
        EXPECT_EQ(tabled.flow, exact.flow);
    }
}

// Runs that leave the tables' range after passes in flight have finished:
// flows scaled up, and a pipe of the last loop only stopped and narrowed until
// its K nears the float range. Pass 1 gives that pipe the last loop's
// correction; pass 2's range check on the last loop fails after pass 1 has
// finished, and the run goes on from pass 2 one pass at a time (each case
// below was seen to hand over after pass 1), converging or overflowing as the
// exact passes do.
struct HandOverCase {
    const char* file;
    float scale;
    float narrowing;
    bool converges;
};

TEST(LoopPasses, ARunLeavingTheTablesRangeMidRunStoresTheBitsOfTheExactPasses) {
    const HandOverCase cases[] = {
        {"capacity_grid.pna", 30, 5e-8f, true},  {"capacity_grid.pna", 100, 1e-7f, true},
        {"capacity_grid.pna", 30, 3e-8f, false}, {"plain_grid.pna", 30, 1e-7f, true},
        {"plain_grid.pna", 30, 5e-8f, false},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.file << " scaled by " << c.scale << ", narrowed by " << c.narrowing);
        Network net = ReadDesign(TestDataPath(c.file));
        const int x = PipeOfTheLastLoopOnly(net);
        ASSERT_NE(x, 0);
        const Loop& last = net.loops[net.loopCount];
        for (int j = 1; j <= last.entryCount; ++j) {
            if (LoopEntryPipe(last.entries[j]) != x) continue;
            const float q = net.pipes[x].assumedFlow;
            Circulate(net, net.loopCount, last.entries[j] < 0 ? q : -q);  // x stops
        }
        net.pipes[x].diameter *= c.narrowing;
        for (int p = 1; p <= net.pipeCount; ++p)
            net.pipes[p].assumedFlow *= c.scale;
        for (int n = 1; n <= net.nodeCount; ++n)
            net.nodes[n].inflow *= c.scale;
        const Outcome exact = SolveBothWays(net);
        EXPECT_EQ(exact.code == 0, c.converges);
    }
}

// One pass of a two-loop network sharing pipe 3 (loops long enough for the
// tables), every loop from the tables
// and from CorrectLoop, at the edges of the tables' range proof.
struct EdgeCase {
    const char* what;
    float resistance;
    float flow;
    bool repeatPipe;      // loop 1 names pipe 1 twice
    int stoppedPipe = 0;  // a pipe without flow (0: none)
};

struct PassOutcome {
    int code = 0;
    uint64_t dq = 0;
    std::vector<uint32_t> flow;
};

PassOutcome OnePass(const SolverLoops& loops, const PipeValues& resistance, PipeValues flow,
                    PassKernel kernel) {
    PassOutcome outcome;
    const PassSchedule schedule(loops);
    const LoopPasses passes(loops, schedule, resistance, kernel);
    try {
        outcome.dq = std::bit_cast<uint64_t>(passes.Run(flow));
    } catch (const RunTimeError& error) {
        outcome.code = error.code();
    }
    for (const float q : flow)
        outcome.flow.push_back(std::bit_cast<uint32_t>(q));
    return outcome;
}

TEST(LoopPasses, APassAtTheEdgesOfTheRangeStoresTheBitsOfTheExactPass) {
    const EdgeCase cases[] = {
        {"plain", 0.5f, 2, false},
        {"derivative sum overflows, head sum does not", 2e38f, 0.35f, false},
        {"head sum overflows", 1, 5e20f, false},
        {"one head term overflows", 1, 3e38f, false},
        {"updates overflow", 1e-44f, 3.3e38f, false},
        {"subnormal flows", 2, 1e-40f, false},
        {"smallest subnormal flows", 2e30f, 1e-45f, false},
        {"a pipe named twice", 0.5f, 2, true},
        {"a pipe named twice, overflowing", 1e-44f, 3.3e38f, true},
        {"no flow", 1, 0, false},
        {"head terms below the floats", 1, 1e-30f, false},
        {"head terms below the floats, a pipe without flow", 1, 1e-30f, false, 7},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(0.5f, 2.0f);
    std::uniform_int_distribution<int> coin(0, 1);
    int failed = 0;
    for (const EdgeCase& c : cases) {
        Network net;
        net.pipeCount = 10;
        net.loopCount = 2;
        const std::vector<std::vector<float>> entries = {
            c.repeatPipe ? std::vector<float>{1, 2, 3, -4, 7, -1}
                         : std::vector<float>{1, 2, 3, -4, 7},
            {-3, 5, -6, 8, 9, -10}};
        for (int k = 1; k <= 2; ++k) {
            Loop& loop = net.loops[k];
            loop.entryCount = static_cast<int16_t>(entries[k - 1].size());
            for (int j = 1; j <= loop.entryCount; ++j)
                loop.entries[j] = entries[k - 1][j - 1];
        }
        const SolverLoops loops(net);
        for (int trial = 0; trial < 50; ++trial) {
            PipeValues resistance{};
            PipeValues flow{};
            for (int p = 1; p <= net.pipeCount; ++p) {
                resistance[p] = std::min(FLT_MAX, c.resistance * jitter(random));
                flow[p] = std::min(FLT_MAX, c.flow * jitter(random)) * (coin(random) ? 1 : -1);
            }
            flow[c.stoppedPipe] = 0;
            const PassOutcome exact = OnePass(loops, resistance, flow, PassKernel::Exact);
            const PassOutcome tabled = OnePass(loops, resistance, flow, PassKernel::Tabled);
            EXPECT_EQ(tabled.code, exact.code) << c.what << " trial " << trial;
            EXPECT_EQ(tabled.dq, exact.dq) << c.what << " trial " << trial;
            EXPECT_EQ(tabled.flow, exact.flow) << c.what << " trial " << trial;
            failed += exact.code != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(failed, 50);  // the failing edges fail
}

}  // namespace
}  // namespace pna
