// pna_to_inp DESIGN.pna OUT.inp: the design as an EPANET network, for timing
// the solver beside EPANET's (bench/solve_bench). Junctions carry their
// elevation and a demand of minus their inflow; node 1 is a reservoir at its
// total head; pipes are open with their length (from the coordinates where the
// solver would take it from them), diameter and C. Hazen-Williams; CFS, or LPS
// for a Metric design (EPANET 2.2 has no CMS).

#include <cstdio>
#include <string>

#include "hydraulics/pipe_lengths.hpp"
#include "hydraulics/working_units.hpp"
#include "silent_hydraulics_ui.hpp"
#include "support/design_reader.hpp"

namespace {

constexpr double kMillimetresPerCentimetre = 10;
constexpr double kLitresPerCubicMetre = 1000;

void WriteInp(const pna::Network& net, std::FILE* out) {
    const bool metric = pna::IsMetric(net.units);
    const pna::Node& source = net.nodes[1];
    std::fprintf(out, "[TITLE]\n%s\n\n[JUNCTIONS]\n", net.projectName.c_str());
    for (int n = 2; n <= net.nodeCount; ++n) {
        const pna::Node& node = net.nodes[n];
        const double demand = -double{node.inflow} * (metric ? kLitresPerCubicMetre : 1);
        std::fprintf(out, " %d %.9g %.9g\n", n, double{node.elevation}, demand);
    }
    std::fprintf(out, "\n[RESERVOIRS]\n 1 %.9g\n\n[PIPES]\n",
                 double{source.elevation} + source.pressureHead);
    for (int p = 1; p <= net.pipeCount; ++p) {
        const pna::Pipe& pipe = net.pipes[p];
        const double diameter =
            metric ? pipe.diameter * kMillimetresPerCentimetre : double{pipe.diameter};
        std::fprintf(out, " %d %d %d %.9g %.9g %.9g 0 Open\n", p, pipe.fromNode, pipe.toNode,
                     double{pipe.length}, diameter, double{pipe.hwC});
    }
    std::fprintf(out, "\n[OPTIONS]\n UNITS %s\n HEADLOSS H-W\n\n[END]\n", metric ? "LPS" : "CFS");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pna_to_inp DESIGN.pna OUT.inp\n");
        return 2;
    }
    pna::Network net = pna::testing::ReadDesign(argv[1]);
    pna::SilentAnalysis silent;
    if (pna::LengthsFromCoordinates(net, silent) == pna::LengthsResult::Missing) {
        std::fprintf(stderr, "%s: a pipe has no length\n", argv[1]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    WriteInp(net, out);
    return std::fclose(out) == 0 ? 0 : 1;
}
