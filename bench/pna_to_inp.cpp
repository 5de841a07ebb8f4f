// pna_to_inp DESIGN.pna OUT.inp: the design as an EPANET network, for timing the
// solver beside EPANET's (bench/solve_bench): Utilities > Export EPANET File's
// writer (src/interop), with the lengths the solver would take.

#include <cstdio>
#include <exception>

#include "interop/inp_export.hpp"
#include "support/design_reader.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pna_to_inp DESIGN.pna OUT.inp\n");
        return 2;
    }
    try {
        pna::ExportInpFile(argv[2], pna::testing::ReadDesign(argv[1]));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], failure.what());
        return 1;
    }
    return 0;
}
