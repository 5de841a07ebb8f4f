/*
 * Loads a design file into a new network, then applies the unit system, which has to follow the
 * load because the file sets it.
 */
#include "support/design_reader.hpp"

#include "designfile/design_file.hpp"
#include "model/units.hpp"

namespace pna::testing {

Network ReadDesign(const std::string& path) {
    Network net;
    LoadDesignFile(path, net);
    ApplyUnitSystem(net);
    return net;
}

std::string TestDataPath(const std::string& name) {
    return std::string(PNA_TEST_DATA_DIR) + "/" + name;
}

std::string DataPath(const std::string& name) {
    return std::string(PNA_SHIPPED_DATA_DIR) + "/" + name;
}

}  // namespace pna::testing
