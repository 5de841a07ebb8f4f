#include "shell/data_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;

// The build tree keeps the data beside the program; an installed program
// finds it in <prefix>/share/pna; with neither, the program's own directory.
TEST(DataDirectory, BesideTheProgramThenTheSharedFolderOfItsPrefix) {
    TempDir prefix;
    const fs::path bin = prefix.path() / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(DataDirectory(bin.string()), bin.string());

    const fs::path shared = prefix.path() / "share" / "pna";
    fs::create_directories(shared);
    EXPECT_EQ(DataDirectory(bin.string()), shared.string());

    std::ofstream(bin / "pnahelp.hlp") << "!\n";
    EXPECT_EQ(DataDirectory(bin.string()), bin.string());
}

}  // namespace
}  // namespace pna
