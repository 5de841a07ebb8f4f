// ReplaceFile without waiting for the disk, as a batch report: the same file and
// permissions as a synced replace, with nothing else left in the directory, and a
// link at the name replaced itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "designfile/whole_file.hpp"
#include "support/temp_dir.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(CachedReplace, ReplacesOrCreatesTheFileWholeKeepingItsPermissions) {
    TempDir dir;
    WriteBytes(dir / "old.prn", "old content that is longer");
    fs::permissions(dir / "old.prn", fs::perms(0640));
    ReplaceFile(dir / "old.prn", "new", {Durability::Cached, LinkAtName::Replaced});
    ReplaceFile(dir / "new.prn", "fresh\r\n", {Durability::Cached, LinkAtName::Replaced});
    EXPECT_EQ(FileBytes(dir / "old.prn"), "new");
    EXPECT_EQ(fs::status(dir / "old.prn").permissions(), fs::perms(0640));
    EXPECT_EQ(FileBytes(dir / "new.prn"), "fresh\r\n");
    EXPECT_EQ(dir.Names(), (Names{"new.prn", "old.prn"}));
}

TEST(CachedReplace, ReplacesASymbolicLinkItself) {
    TempDir dir;
    WriteBytes(dir / "real.prn", "old");
    fs::create_symlink(dir / "real.prn", dir / "link.prn");
    ReplaceFile(dir / "link.prn", "new", {Durability::Cached, LinkAtName::Replaced});
    EXPECT_FALSE(fs::is_symlink(dir / "link.prn"));
    EXPECT_EQ(FileBytes(dir / "link.prn"), "new");
    EXPECT_EQ(FileBytes(dir / "real.prn"), "old");
}

}  // namespace
}  // namespace pna
