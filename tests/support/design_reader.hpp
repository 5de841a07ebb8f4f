#pragma once
// Design files for tests and benchmarks, read as a retrieve reads them (unit
// labels and constants set); a file that cannot be read throws RunTimeError.

#include <string>

#include "model/network.hpp"

namespace pna::testing {

Network ReadDesign(const std::string& path);

// tests/data/<name>
std::string TestDataPath(const std::string& name);
// data/<name>: the examples, networks and catalogues the program ships.
std::string DataPath(const std::string& name);

}  // namespace pna::testing
