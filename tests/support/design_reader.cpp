#include "support/design_reader.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pna::testing {
namespace {

class Numbers {
  public:
    explicit Numbers(std::istream& in) : in_(in) {}
    double Next() {
        std::string token;
        while (token.empty()) {
            if (!(in_ >> token)) throw std::runtime_error("design file ends early");
            if (token.back() == ',') token.pop_back();
        }
        return std::stod(token);
    }
    int16_t NextInteger() { return static_cast<int16_t>(Next()); }
    float NextFloat() { return static_cast<float>(Next()); }

  private:
    std::istream& in_;
};

}  // namespace

Network ReadDesign(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::string unitSystem;
    std::getline(file, unitSystem);
    Network net;
    const bool metric = !unitSystem.empty() && unitSystem[0] == 'M';
    net.units = metric ? UnitState{"Metric", "Mtrs", "cms", "cm", 4.728f, 1e-5f}
                       : UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    Numbers in(file);
    net.loopCount = in.NextInteger();
    net.nodeCount = in.NextInteger();
    net.pipeCount = in.NextInteger();
    for (int k = 1; k <= net.loopCount; ++k) {
        Loop& loop = net.loops[k];
        loop.entryCount = in.NextInteger();
        for (int j = 1; j <= loop.entryCount; ++j)
            loop.entries[j] = in.NextFloat();
    }
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        pipe.fromNode = in.NextInteger();
        pipe.toNode = in.NextInteger();
        pipe.length = in.NextFloat();
        pipe.diameter = in.NextFloat();
        pipe.assumedFlow = in.NextFloat();
        pipe.hwC = in.NextFloat();
        net.nodes[p].x = in.NextFloat();
        net.nodes[p].y = in.NextFloat();
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        net.nodes[n].elevation = in.NextFloat();
        net.nodes[n].inflow = in.NextFloat();
    }
    net.nodes[1].pressureHead = in.NextFloat();
    return net;
}

std::string TestDataPath(const std::string& name) {
    return std::string(PNA_TEST_DATA_DIR) + "/" + name;
}

}  // namespace pna::testing
