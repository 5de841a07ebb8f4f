#pragma once
// What the hydraulic routines ask whoever runs them: each finding names its
// check and carries the items it is about (loops, pipes, nodes, values) and the
// answers it offers. A screen shows a finding as an alert and takes the button
// chosen; a run without a screen can turn it into an error of the same words.

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace pna {

// The answers a finding can get. Closed: left without a choice (Esc).
enum class Answer {
    Closed,
    Cancel,
    Correct,
    ChangeFirstLoop,
    ChangeOtherLoop,
    EditPipes,
    EditLoop,
    EditBoth,
};

// Hardy Cross preconditions: pipe 1 without diameter or C; a count of 0; assumed
// flows adding up to 0.
struct PipeInformationMissing {
    static constexpr std::array<Answer, 0> answers{};
};
struct InitialInformationMissing {
    static constexpr std::array<Answer, 0> answers{};
};
struct AssumedFlowsMissing {
    static constexpr std::array<Answer, 0> answers{};
};

// Consistency check: no node has a positive inflow.
struct InflowsNotEntered {
    static constexpr std::array<Answer, 0> answers{};
};
// The node inflows add up to `sum`, more than 0.0001 of the largest inflow.
struct InflowsUnbalanced {
    static constexpr std::array<Answer, 0> answers{};
    float sum = 0;
    std::string lengthUnitLabel;
};
// Node 1 does not supply the network; Correct swaps it with `supplyNode`, the
// highest-numbered node with a positive inflow.
struct ReferenceNodeNotSupplying {
    static constexpr std::array answers{Answer::Cancel, Answer::Correct};
    int supplyNode = 0;
};
// A pipe listed with the same sign in two loops; the answer flips its entry in
// one of them.
struct SharedPipeSameSign {
    static constexpr std::array answers{Answer::Cancel, Answer::ChangeFirstLoop,
                                        Answer::ChangeOtherLoop};
    int pipe = 0;
    int firstLoop = 0;
    int otherLoop = 0;
};
// A loop entry that names no pipe of the network (0, or beyond the pipe count).
struct LoopEntryWithoutPipe {
    static constexpr std::array answers{Answer::EditLoop};
    int loop = 0;
    int position = 0;
    float entry = 0;
};
// A loop entry's pipe as the chain finding shows it: the entry and its ends.
struct ChainPipe {
    float entry = 0;
    int fromNode = 0;
    int toNode = 0;
};
// The end of one entry's pipe is not the start of the next one's, going
// clockwise (the last entry joins back to the first).
struct LoopChainBroken {
    static constexpr std::array answers{Answer::EditPipes, Answer::EditLoop, Answer::EditBoth};
    int loop = 0;
    std::vector<float> entries;  // the whole loop, in list order
    ChainPipe pipe;
    ChainPipe next;
};

// Lengths from coordinates: a pipe left without a length.
struct NodePlace {
    int node = 0;
    float x = 0;
    float y = 0;
};
struct PipeWithoutLength {
    static constexpr std::array<Answer, 0> answers{};
    int pipe = 0;
    NodePlace from;
    NodePlace to;
};

// Before the passes: the starting flows break continuity. `node` is the node
// of the largest imbalance (inflow + flows in - flows out).
struct AssumedFlowsUnbalanced {
    static constexpr std::array<Answer, 0> answers{};
    int node = 0;
    float imbalance = 0;
    std::string flowUnitLabel;
};

// Assumed flows: a walk did not end within its step limit, or a supply node
// has no pipe to start on.
struct WalksNotConverging {
    static constexpr std::array<Answer, 0> answers{};
};

using Finding = std::variant<PipeInformationMissing, InitialInformationMissing, AssumedFlowsMissing,
                             InflowsNotEntered, InflowsUnbalanced, ReferenceNodeNotSupplying,
                             SharedPipeSameSign, LoopEntryWithoutPipe, LoopChainBroken,
                             PipeWithoutLength, AssumedFlowsUnbalanced, WalksNotConverging>;

// The words of a finding, lines joined by "|", numbers as NumberText: what the
// alert shows and what a run without a screen reports.
std::string FindingText(const Finding& finding);

// The answers the finding offers besides Closed, in the order of its buttons.
std::span<const Answer> OfferedAnswers(const Finding& finding);

// Whoever runs a routine answers its findings and makes the repairs the
// consistency check asks for.
class FindingAnswerer {
  public:
    virtual ~FindingAnswerer() = default;
    // One of OfferedAnswers(finding), or Answer::Closed.
    virtual Answer Respond(const Finding& finding) = 0;
    // The pipe form and the loop form for one item.
    virtual void EditPipe(int pipe) = 0;
    virtual void EditLoop(int loop) = 0;
};

}  // namespace pna
