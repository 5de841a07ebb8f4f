#pragma once
// A minimal reader of design files for tests and benchmarks: the layout of the
// program's own ".pna" files, with unit labels and constants set as a retrieve
// sets them. Throws std::runtime_error on a short or malformed file.

#include <string>

#include "model/network.hpp"

namespace pna::testing {

Network ReadDesign(const std::string& path);

// tests/data/<name>
std::string TestDataPath(const std::string& name);

}  // namespace pna::testing
