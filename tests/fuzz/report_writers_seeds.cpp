// Writes the seeds of report_writers_fuzz: each design file, analysed as a batch
// run would, as the bytes that target reads back into the same network. To
// renew them after the examples or the target's byte layout change:
//   build/fuzz/bin/report_writers_seeds tests/fuzz/seeds/report_writers data/examples/*.pna

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "batch/unattended_analysis.hpp"
#include "designfile/design_file.hpp"
#include "model/random_source.hpp"
#include "model/units.hpp"

namespace {

using pna::Network;

// The target's layout: the unit system, the counts, every loop with all its
// entries, the pipes 1..count, every node; values as they lie in memory.
class SeedBytes {
  public:
    template <typename Value>
    void Put(Value value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A count below 255 is its own byte (255 marks a 16-bit count).
    void Count(int16_t count) {
        if (count < 0 || count >= 255) throw std::invalid_argument("count beyond one byte");
        Put(static_cast<uint8_t>(count));
    }
    // The target reads zeros past the end, so trailing zeros need not be written.
    std::string Trimmed() const { return bytes_.substr(0, bytes_.find_last_not_of('\0') + 1); }

  private:
    std::string bytes_;
};

std::string SeedOf(const Network& net) {
    SeedBytes seed;
    seed.Put<uint8_t>(net.units.UnitSystem == "Metric" ? 1 : 0);
    seed.Count(net.loopCount);
    seed.Count(net.nodeCount);
    seed.Count(net.pipeCount);
    for (int i = 1; i <= net.loopCount; ++i) {
        seed.Count(net.loops[i].entryCount);
        for (int e = 1; e <= pna::MaxPipesPerLoop; ++e)
            seed.Put(net.loops[i].entries[e]);
    }
    for (int j = 1; j <= net.pipeCount; ++j) {
        const pna::Pipe& pipe = net.pipes[j];
        seed.Put(pipe.fromNode);
        seed.Put(pipe.toNode);
        for (const float value : {pipe.length, pipe.diameter, pipe.hwC, pipe.assumedFlow,
                                  pipe.calculatedFlow, pipe.headLoss})
            seed.Put(value);
    }
    for (int k = 1; k <= pna::MaxNodes; ++k) {
        const pna::Node& node = net.nodes[k];
        for (const float value : {node.elevation, node.inflow, node.x, node.y, node.pressureHead,
                                  node.pressureIncrease, node.totalHead})
            seed.Put(value);
    }
    return seed.Trimmed();
}

Network AnalysedDesign(const std::string& path) {
    Network net;
    pna::ResetUnitConstants(net);
    pna::LoadDesignFile(path, net);
    pna::ApplyUnitSystem(net);
    pna::RandomSource random;
    pna::AnalyseUnattended(net, false, random);
    return net;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <seed folder> <design file>...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        for (int a = 2; a < argc; ++a) {
            const std::filesystem::path design = argv[a];
            const std::filesystem::path seed = folder / design.stem();
            std::ofstream(seed, std::ios::binary) << SeedOf(AnalysedDesign(design.string()));
            if (std::filesystem::file_size(seed) == 0)
                throw std::runtime_error("cannot write " + seed.string());
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
