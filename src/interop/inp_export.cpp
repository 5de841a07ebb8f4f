/*
 * Turns a design into .inp text and puts it at a path. InpText works on a copy whose lengths are
 * set first, so the caller's network stays untouched and a missing length is refused before any
 * text is built. The sections are then appended in a fixed order to one string, with Metric flows
 * and diameters scaled to the file's units. ExportInpFile passes on only finished text, so a
 * refusal leaves an existing file alone.
 */
#include "interop/inp_export.hpp"

#include <array>
#include <charconv>

#include "hydraulics/pipe_lengths.hpp"
#include "hydraulics/working_units.hpp"
#include "interop/flow_units.hpp"
#include "interop/import_refusal.hpp"
#include "interop/plan_loops.hpp"
#include "safefile/replacement_file.hpp"

namespace pna {
namespace {

constexpr double kLitresPerCubicMetre = 1000;

// The shortest text that reads back as the same double: a float scaled by 10 or
// 1000 is exact in a double, so an import divides back to the very float.
std::string Number(double value) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room and its error code is not looked at.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// An item's kept ID, else its number.
std::string IdOrNumber(const std::string& id, int number) {
    return id.empty() ? std::to_string(number) : id;
}
std::string NodeId(const Network& net, int node) {
    return IdOrNumber(net.ids.nodes[node], node);
}

// Takes the first pipe left without a length, for the refusal.
class FirstPipeWithoutLength : public FindingAnswerer {
  public:
    Answer Respond(const Finding& finding) override {
        // The search returns right after its first report, so this is the lowest-numbered pipe
        // without a length.
        if (const auto* missing = std::get_if<PipeWithoutLength>(&finding)) pipe = missing->pipe;
        return Answer::Closed;
    }
    void EditPipe(int) override {}
    void EditLoop(int) override {}
    int pipe = 0;
};

// The lengths a solve of the design would use.
Network WithSolveLengths(const Network& net) {
    Network solved = net;
    FirstPipeWithoutLength answer;
    if (LengthsFromCoordinates(solved, answer) == LengthsResult::Missing)
        throw ImportRefusal(PipeName(net, answer.pipe) +
                            " has no length: enter one, or coordinates for its ends.");
    return solved;
}

class InpLines {
  public:
    void Section(std::string_view name) {
        // A blank line separates a section from the one before; the first has none.
        text_.append(text_.empty() ? "" : "\r\n").append(name).append("\r\n");
    }
    // Each word gets a leading space, the first included: "UNITS", "CFS" becomes " UNITS CFS".
    template <typename... Words>
    void Line(const Words&... words) {
        ((text_.append(" ").append(words)), ...);
        text_.append("\r\n");
    }
    std::string Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace

std::string InpText(const Network& original) {
    const Network net = WithSolveLengths(original);
    const bool metric = IsMetric(net.units);
    // LPS and millimetres are written for Metric: 0.05 cms becomes 50, and a 30 cm diameter
    // becomes 300.
    const double flowScale = metric ? kLitresPerCubicMetre : 1;
    const double diameterScale = metric ? kMillimetresPerCentimetre : 1;
    InpLines out;
    out.Section("[TITLE]");
    out.Line(net.engineerName + net.projectName);
    out.Section("[JUNCTIONS]");
    out.Line(";ID", "Elev", "Demand");
    for (int n = 2; n <= net.nodeCount; ++n)
        out.Line(NodeId(net, n), Number(net.nodes[n].elevation),
                 Number(-double{net.nodes[n].inflow} * flowScale));
    out.Section("[RESERVOIRS]");
    out.Line(";ID", "Head");
    // The format has one head where the network has two values: elevation 100 and pressure head 50
    // give 150. Node 1's inflow is not written; an import rebuilds it from the demands.
    out.Line(NodeId(net, 1), Number(double{net.nodes[1].elevation} + net.nodes[1].pressureHead));
    out.Section("[PIPES]");
    out.Line(";ID", "Node1", "Node2", "Length", "Diameter", "Roughness", "MinorLoss", "Status");
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        out.Line(IdOrNumber(net.ids.pipes[p], p), NodeId(net, pipe.fromNode),
                 NodeId(net, pipe.toNode), Number(pipe.length),
                 Number(pipe.diameter * diameterScale), Number(pipe.hwC), "0", "Open");
    }
    out.Section("[COORDINATES]");
    out.Line(";Node", "X-Coord", "Y-Coord");
    for (int n = 1; n <= net.nodeCount; ++n)  // a node at 0, 0 reads back there anyway
        if (net.nodes[n].x != 0 || net.nodes[n].y != 0)
            out.Line(NodeId(net, n), Number(net.nodes[n].x), Number(net.nodes[n].y));
    out.Section("[OPTIONS]");
    out.Line("UNITS", metric ? "LPS" : "CFS");
    out.Line("HEADLOSS", "H-W");
    out.Section("[END]");
    return out.Text();
}

void ExportInpFile(const std::string& path, const Network& net) {
    ReplaceFile(path, InpText(net));
}

}  // namespace pna
