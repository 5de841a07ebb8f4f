#pragma once
// The shipped designs and networks the interop tests read.

#include <string>
#include <vector>

#include "support/design_reader.hpp"

namespace pna::testing {

// Every example design and the 50-loop, 200-pipe grid.
inline std::vector<std::string> ExampleDesigns() {
    return {DataPath("examples/jeppson_2loop.pna"), DataPath("examples/jeppson_2loop_metric.pna"),
            DataPath("examples/jeppson_3loop.pna"), TestDataPath("capacity_grid.pna")};
}

}  // namespace pna::testing
