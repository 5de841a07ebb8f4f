/*
 * Feeds CheckInputConsistency small networks, most with a planted fault, and compares the
 * findings, the repairs made and the result. ScriptedAnalysis holds the answers, used in the order
 * the findings come up, and records findings, edits and events, so answers must be set before the
 * call. A bad inflow total, or a reference node or shared pipe left unrepaired, ends the check at
 * that finding, while the broken joints of a loop are each reported before it stops. The event
 * "check passed" goes with a Passed result.
 */
#include "hydraulics/consistency_check.hpp"

#include <gtest/gtest.h>

#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"

namespace pna {
namespace {

using testing::AddLoop;
using testing::AddPipe;
using testing::ScriptedAnalysis;
using testing::SquareNetwork;

bool StartsWith(const std::string& text, const std::string& start) {
    // Searching backwards from position 0 can match just at the start, so this tests the prefix
    // without scanning the rest of the text.
    return text.rfind(start, 0) == 0;
}

TEST(ConsistencyCheck, ACleanNetworkShowsOnlyTheAllClear) {
    Network net = SquareNetwork();
    ScriptedAnalysis run;
    EXPECT_EQ(CheckInputConsistency(net, run, run), CheckResult::Passed);
    EXPECT_TRUE(run.findings.empty());
    EXPECT_EQ(run.events, std::vector<std::string>{"check passed"});
}

TEST(ConsistencyCheck, InflowsMustBeEnteredAndBalanceWithinOneTenThousandth) {
    struct Case {
        std::vector<float> inflows;
        CheckResult status;
        const char* alertStart;
    };
    // The limit is relative to the flows: 10 - 4 - 5.9995 leaves 0.0005, within 0.0001 x 10 =
    // 0.001, while -5.99 leaves 0.01, outside it. Without a positive inflow the inflows count as
    // not entered, even where outflows such as -4 and -1 are given.
    const Case cases[] = {
        {{10, -4, -5.9995f, 0}, CheckResult::Passed, nullptr},
        {{10, -4, -5.99f, 0}, CheckResult::Stopped, "Your Node Inflow and Outflow do not balance|"},
        {{0, -4, 0, -1}, CheckResult::Stopped, "Your Node Inflows have not been entered.|"},
        {{0, 0, 0, 0}, CheckResult::Stopped, "Your Node Inflows have not been entered.|"},
    };
    for (const Case& c : cases) {
        Network net = SquareNetwork();
        for (int n = 1; n <= 4; ++n)
            net.nodes[n].inflow = c.inflows[n - 1];
        ScriptedAnalysis run;
        EXPECT_EQ(CheckInputConsistency(net, run, run), c.status);
        if (c.alertStart == nullptr) {
            EXPECT_TRUE(run.findings.empty());
            EXPECT_EQ(run.events, std::vector<std::string>{"check passed"});
            continue;
        }
        ASSERT_EQ(run.findings.size(), 1u) << c.alertStart;
        EXPECT_TRUE(StartsWith(run.FindingTexts()[0], c.alertStart)) << run.FindingTexts()[0];
        EXPECT_TRUE(run.events.empty());
    }
    Network net = SquareNetwork();
    net.nodes[3].inflow = -9.99f;
    ScriptedAnalysis run;
    CheckInputConsistency(net, run, run);
    const std::string text = run.FindingTexts().at(0);
    EXPECT_TRUE(text.ends_with(" Feet^3/second.")) << text;
    EXPECT_NE(text.find("|is = "), std::string::npos) << text;
}

TEST(ConsistencyCheck, NodeOneIsSwappedWithTheLastSupplyNodeOnCorrect) {
    for (const Answer answer : {Answer::Closed, Answer::Cancel, Answer::Correct}) {
        Network net = testing::EnglishNetwork(7);
        // The seven pipes form a ring through the nodes in order, so the loop closes before and
        // after the swap, and a stop comes from the reference node alone.
        for (int n = 1; n < 7; ++n)
            AddPipe(net, n, n + 1);
        AddPipe(net, 7, 1);
        AddLoop(net, {1, 2, 3, 4, 5, 6, 7});
        net.nodes[1].inflow = -3;
        net.nodes[4].inflow = 1;
        net.nodes[7].inflow = 2;
        net.nodes[7].elevation = 77;
        ScriptedAnalysis run;
        run.answers = {answer};
        const CheckResult status = CheckInputConsistency(net, run, run);
        const std::string text = run.FindingTexts().at(0);
        EXPECT_TRUE(text.ends_with("|Node 1 and Node  7")) << text;
        EXPECT_EQ(std::get<ReferenceNodeNotSupplying>(run.findings[0]).supplyNode, 7);
        EXPECT_EQ((std::vector(OfferedAnswers(run.findings[0]).begin(),
                               OfferedAnswers(run.findings[0]).end())),
                  (std::vector{Answer::Cancel, Answer::Correct}));
        // Correct exchanges the two node records, elevation included, and renumbers the pipe ends
        // to match. Pipe 7 ran from 7 to 1 and now runs from 1 to 7, so the ring still closes and
        // the same call goes on to pass.
        if (answer == Answer::Correct) {
            EXPECT_EQ(status, CheckResult::Passed);
            EXPECT_EQ(net.nodes[1].inflow, 2);
            EXPECT_EQ(net.nodes[1].elevation, 77);
            EXPECT_EQ(net.nodes[7].inflow, -3);
            EXPECT_EQ(net.pipes[7].toNode, 7);  // the loop runs on the renumbered nodes
            EXPECT_EQ(run.events, std::vector<std::string>{"check passed"});
        } else {
            EXPECT_EQ(status, CheckResult::Stopped);
            EXPECT_EQ(net.nodes[1].inflow, -3);
            EXPECT_EQ(run.findings.size(), 1u);
            EXPECT_TRUE(run.events.empty());
        }
    }
}

// Two squares side by side sharing pipe 3 (2 -> 5): loops 1 2 ... and 3 ...
Network TwoLoops(float sharedInSecond) {
    // Loop 1 runs 1-2-5-4-1 and takes pipe 3 forwards. Loop 2 runs 2-3-6-5 and has to come back to
    // 2 against pipe 3, so -3 closes it and 3 plants the fault.
    Network net = testing::EnglishNetwork(6);
    AddPipe(net, 1, 2);  // 1
    AddPipe(net, 4, 1);  // 2
    AddPipe(net, 2, 5);  // 3 shared
    AddPipe(net, 5, 4);  // 4
    AddPipe(net, 2, 3);  // 5
    AddPipe(net, 3, 6);  // 6
    AddPipe(net, 6, 5);  // 7
    AddLoop(net, {1, 3, 4, 2});
    AddLoop(net, {5, 6, 7, sharedInSecond});
    net.nodes[1].inflow = 1;
    net.nodes[6].inflow = -1;
    return net;
}

TEST(ConsistencyCheck, ASharedPipeOfOneSignIsFlippedInTheChosenLoop) {
    for (const Answer answer :
         {Answer::Closed, Answer::Cancel, Answer::ChangeFirstLoop, Answer::ChangeOtherLoop}) {
        Network net = TwoLoops(3);
        ScriptedAnalysis run;
        run.answers = {answer};
        const CheckResult status = CheckInputConsistency(net, run, run);
        EXPECT_EQ(run.FindingTexts().at(0),
                  "Pipe  3 is inconsistent in sign|between loop  1 and  2.|You can switch the "
                  "sign in either loop|or cancel and return to modify your design.|");
        const auto& finding = std::get<SharedPipeSameSign>(run.findings[0]);
        EXPECT_EQ((std::vector{finding.pipe, finding.firstLoop, finding.otherLoop}),
                  (std::vector{3, 1, 2}));
        // Flipping the entry of loop 1 breaks that loop's chain; loop 2's closes both.
        EXPECT_EQ(status,
                  answer == Answer::ChangeOtherLoop ? CheckResult::Passed : CheckResult::Stopped);
        // After Closed or Cancel the check ends at the shared pipe. ChangeFirstLoop lets it go on
        // to the joints, where loop 1 now reads 1 -3 4 2: pipe 1 ends at node 2 but -3 starts at
        // node 5, which brings further findings.
        EXPECT_EQ(run.findings.size() > 1, answer == Answer::ChangeFirstLoop);
        EXPECT_EQ(run.events.size(), answer == Answer::ChangeOtherLoop ? 1u : 0u);
        EXPECT_EQ(net.loops[1].entries[2], answer == Answer::ChangeFirstLoop ? -3 : 3);
        EXPECT_EQ(net.loops[2].entries[4], answer == Answer::ChangeOtherLoop ? -3 : 3);
    }
}

TEST(ConsistencyCheck, APipeInThreeLoopsIsComparedWithTheLastOtherLoop) {
    // Loops 1 and 2 agree here, one listing 3 and the other -3, so a sign finding has to involve
    // the loop added next.
    Network net = TwoLoops(-3);
    AddLoop(net, {3, 5});  // a third listing of pipe 3, same sign as loop 1
    ScriptedAnalysis run;
    CheckInputConsistency(net, run, run);
    EXPECT_EQ(std::get<SharedPipeSameSign>(run.findings.at(0)).otherLoop, 3);
}

TEST(ConsistencyCheck, OneChainAlertPerBrokenJointIncludingTheLastToTheFirst) {
    Network net = SquareNetwork();
    // Pipe 3 runs 4 to 3 and pipe 4 runs 1 to 4, so -4 goes from 4 to 1 and -3 from 3 to 4. Pipe 2
    // ends at 3, where -4 does not start; -4 ends at 1, where -3 does not start; -3 ends at 4, but
    // pipe 1 starts at 1.
    net.loops[1].entries[3] = -4;  // 1 2 -3 -4 listed as 1 2 -4 -3
    net.loops[1].entries[4] = -3;
    ScriptedAnalysis run;
    run.answers = {Answer::Closed, Answer::EditPipes, Answer::EditBoth};
    EXPECT_EQ(CheckInputConsistency(net, run, run), CheckResult::Stopped);
    const std::vector<std::string> texts = run.FindingTexts();
    ASSERT_EQ(texts.size(), 3u);  // 2/-4, -4/-3 and -3 back to 1 are broken
    EXPECT_EQ(texts[0],
              "It has been determined that in Loop  1|That pipe  2 or Pipe  4 is "
              "inconsistent|You should either change the sign of the pipe in loop "
              "information|or switch the to and from nodes in pipe information||Going Clockwise "
              "around loop gives pipes:|  1    2   -4   -3  |Pipe -   2 Source Node:  2  "
              "Destination Node:  3|Pipe -   4 Source Node:  1  Destination Node:  4");
    EXPECT_TRUE(texts[2].ends_with(
        "|Pipe -   3 Source Node:  4  Destination Node:  3|Pipe -   1 Source Node:  1  "
        "Destination Node:  2"))
        << texts[2];
    EXPECT_EQ((std::vector(OfferedAnswers(run.findings[0]).begin(),
                           OfferedAnswers(run.findings[0]).end())),
              (std::vector{Answer::EditPipes, Answer::EditLoop, Answer::EditBoth}));
    // Closed edits nothing, EditPipes opens the two pipes of its joint (4 and 3), and EditBoth
    // opens the loop first and then its two pipes (3 and 1). Asking for edits does not turn the
    // result into Passed.
    EXPECT_EQ(run.edits,
              (std::vector<std::string>{"pipe 4", "pipe 3", "loop 1", "pipe 3", "pipe 1"}));
}

TEST(ConsistencyCheck, ChainFindingsClosedWithoutAButtonChangeNothingAndEndTheCheck) {
    Network net = SquareNetwork();
    // Pipe 2 now runs 3 to 2. Pipe 1 ends at 2 where pipe 2 no longer starts, and pipe 2 ends at 2
    // while -3 starts at 3, so one reversed pipe breaks both of its joints.
    net.pipes[2].fromNode = 3;  // pipe 2 reversed
    net.pipes[2].toNode = 2;
    const Network before = net;
    ScriptedAnalysis run;
    // The loops do not close: no all-clear, and no solve may follow.
    EXPECT_EQ(CheckInputConsistency(net, run, run), CheckResult::Stopped);
    ASSERT_EQ(run.findings.size(), 2u);  // both joints are still shown
    EXPECT_TRUE(std::holds_alternative<LoopChainBroken>(run.findings[1]));
    EXPECT_TRUE(run.events.empty());
    EXPECT_TRUE(run.edits.empty());
    EXPECT_EQ(net, before);
}

TEST(ConsistencyCheck, AnEntryThatNamesNoPipeIsItsOwnFinding) {
    struct Case {
        const char* what;
        float entry;
        const char* text;
    };
    // The square has 4 pipes. The sign of an entry gives its direction, so -5 means pipe 5, one
    // too many. 999 lies past the pipe table itself, so an entry has to be tested before a pipe is
    // looked up by it.
    const Case cases[] = {
        {"no pipe", 0,
         "Loop  1 lists no pipe at position  3.|Its entry  0 names none of the network's "
         "pipes.|Please correct the pipes of the loop."},
        {"beyond the pipe count", -5,
         "Loop  1 lists no pipe at position  3.|Its entry -5 names none of the network's "
         "pipes.|Please correct the pipes of the loop."},
        {"beyond the pipe table", 999,
         "Loop  1 lists no pipe at position  3.|Its entry  999 names none of the network's "
         "pipes.|Please correct the pipes of the loop."},
    };
    for (const Case& c : cases) {
        for (const Answer answer : {Answer::Closed, Answer::EditLoop}) {
            Network net = SquareNetwork();
            net.loops[1].entries[3] = c.entry;  // in place of -3
            ScriptedAnalysis run;
            run.answers = {answer};
            EXPECT_EQ(CheckInputConsistency(net, run, run), CheckResult::Stopped) << c.what;
            // Its joints are left to it: the other joints of the loop close.
            ASSERT_EQ(run.findings.size(), 1u) << c.what;
            EXPECT_EQ(run.FindingTexts()[0], c.text) << c.what;
            const auto& finding = std::get<LoopEntryWithoutPipe>(run.findings[0]);
            EXPECT_EQ((std::vector{finding.loop, finding.position}), (std::vector{1, 3}));
            EXPECT_EQ(run.edits, answer == Answer::EditLoop ? std::vector<std::string>{"loop 1"}
                                                            : std::vector<std::string>{})
                << c.what;
            EXPECT_TRUE(run.events.empty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace pna
