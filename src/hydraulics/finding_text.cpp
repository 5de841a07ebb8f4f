// The words of every finding, written once: the alerts show them and a run
// without a screen reports them.

#include <cmath>
#include <cstdint>

#include "format/number_text.hpp"
#include "hydraulics/findings.hpp"

namespace pna {
namespace {

// The cast keeps only the low 16 bits, so a number must lie within -32768..32767 to print as
// itself; 40000 would come out as -25536.
std::string Text(int number) {
    return NumberText(static_cast<int16_t>(number));
}

// Each finding type has its own Words overload, chosen at compile time by FindingText; a new
// alternative of Finding needs one too, or the visit does not compile.
std::string Words(const PipeInformationMissing&) {
    return "There is no pipe information available to|determine the number of flows of the "
           "system.|Please go to <Input> , <Pipe Information>|and input this data.";
}

std::string Words(const InitialInformationMissing&) {
    return "There is no initial information available to|determine the number of loops in the "
           "system.|Please go to <Input> , <Initial Information>|and input this data.";
}

std::string Words(const AssumedFlowsMissing&) {
    return "There are no assumed flows to begin this analysis.|Please use the <Calculate> and "
           "<Assumed Flows>|routine to calculate these assumed flows and|return to this "
           "procedure.";
}

// The check raises this when no inflow is above 0, so a network with outflows alone gets it as
// well.
std::string Words(const InflowsNotEntered&) {
    return "Your Node Inflows have not been entered.|The program is incapable of calculating|"
           "determining initial flow assumptions|Use <Input> , <Node Information> to input.";
}

// The sum is signed: an inflow of 3 and an outflow of -5 give -2. The unit is built from the
// length label, "ft" becoming "ft^3/second".
std::string Words(const InflowsUnbalanced& f) {
    return "Your Node Inflow and Outflow do not balance|please enter the Edit Node Information "
           "Routine|and check this data: Your total Sum of Flows|is = " +
           NumberText(f.sum) + " " + f.lengthUnitLabel + "^3/second.";
}

// The consistency check passes the highest-numbered node with a positive inflow, and swaps it with
// node 1 only on Answer::Correct.
std::string Words(const ReferenceNodeNotSupplying& f) {
    return "Your Node flow at node 1 is 0 or an outflow.|This is your reference node and should|"
           "be the node for system flow input. You may|have the program correct this by swapping|"
           "Node 1 and Node " +
           Text(f.supplyNode);
}

std::string Words(const SharedPipeSameSign& f) {
    return "Pipe " + Text(f.pipe) + " is inconsistent in sign|between loop " + Text(f.firstLoop) +
           " and " + Text(f.otherLoop) +
           ".|You can switch the sign in either loop|or cancel and return to modify your "
           "design.|";
}

// The entry is shown with its sign, as it stands in the loop, since no pipe number can be given
// for it; positions count from 1.
std::string Words(const LoopEntryWithoutPipe& f) {
    return "Loop " + Text(f.loop) + " lists no pipe at position " + Text(f.position) +
           ".|Its entry " + NumberText(f.entry) +
           " names none of the network's pipes.|Please correct the pipes of the loop.";
}

// An entry's sign is only its direction in the loop, so -7 is shown as pipe 7. The nodes are the
// pipe's own from and to, not exchanged for a negative entry.
std::string PipeEnds(const ChainPipe& pipe) {
    return "Pipe -  " + NumberText(std::fabs(pipe.entry)) + " Source Node: " + Text(pipe.fromNode) +
           "  Destination Node: " + Text(pipe.toNode);
}

std::string Words(const LoopChainBroken& f) {
    std::string text = "It has been determined that in Loop " + Text(f.loop) + "|That pipe " +
                       NumberText(std::fabs(f.pipe.entry)) + " or Pipe " +
                       NumberText(std::fabs(f.next.entry)) +
                       " is inconsistent|You should either change the sign of the pipe in loop "
                       "information|or switch the to and from nodes in pipe information||"
                       "Going Clockwise around loop gives pipes:|";
    // Here the signs stay, as they show which way the loop runs through each pipe.
    for (const float entry : f.entries) {
        std::string number = NumberText(entry);
        // Pads short numbers to four characters so that the list lines up; the size test matters
        // because resize would cut a longer number.
        if (number.size() < 4) number.resize(4, ' ');
        text += " " + number;
    }
    // The pipes follow the direction of travel; when the loop's last entry is at fault, the second
    // is its first entry.
    return text + "|" + PipeEnds(f.pipe) + "|" + PipeEnds(f.next);
}

std::string Place(const NodePlace& node) {
    return Text(node.node) + " X:" + NumberText(node.x) + " Y:" + NumberText(node.y);
}

std::string Words(const PipeWithoutLength& f) {
    return "There is an inconsistency in your data for|pipe " + Text(f.pipe) +
           ". A length was not|entered and X,Y coordinates for the source|"
           "and destination node give a length of 0.|Source Node " +
           Place(f.from) + "|Destination Node " + Place(f.to) + "|";
}

std::string Words(const AssumedFlowsUnbalanced& f) {
    // Without a label the space goes too, so the full stop follows the number directly.
    const std::string unit = f.flowUnitLabel.empty() ? "" : " " + f.flowUnitLabel;
    return "The assumed flows do not balance at node " + Text(f.node) +
           ":|its inflow plus flows in less flows out|is " + NumberText(f.imbalance) + unit +
           ". Please use <Calculate> ,|<Assumed Flows> to make balanced flows.";
}

// Covers both ways a walk is abandoned: passing the step limit, and a supply node that has no
// pipe.
std::string Words(const WalksNotConverging&) {
    return "Your assumed flows are not converging.|This is most likely due to redundant data.|"
           "Please check all your loop and node data.|";
}

}  // namespace

std::string FindingText(const Finding& finding) {
    return std::visit([](const auto& f) { return Words(f); }, finding);
}

std::span<const Answer> OfferedAnswers(const Finding& finding) {
    // The return type is spelled out because std::visit needs the same one for every alternative,
    // whatever the type of its answers.
    return std::visit(
        [](const auto& f) -> std::span<const Answer> {
            // f is a reference, which cannot be followed by ::, hence the stripped type. The
            // answers belong to the type and not to the finding, so the span stays valid after the
            // finding is gone.
            return std::remove_cvref_t<decltype(f)>::answers;
        },
        finding);
}

}  // namespace pna
