/*
 * SameFolder decides whether two paths name the same folder on disk, so trailing separators, ".."
 * steps and directory links resolve to the same answer. Different folders, a case-different
 * spelling on this case-sensitive file system, and an empty path do not match.
 */
#include "common/same_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

TEST(SameFolder, FollowsTheFileSystemNotTheSpelling) {
  testing::TempFolder temp;
  fs::create_directories(temp / "data" / "sub");
  // A directory link whose own spelling differs from the data folder but which leads to it.
  fs::create_directory_symlink(temp / "data", temp / "link");
  const std::string data = (temp / "data").string();
  EXPECT_TRUE(SameFolder(data, data + "/"));
  EXPECT_TRUE(SameFolder(data + "/sub/..", data));
  EXPECT_TRUE(SameFolder(temp / "link", data + "/"));
  EXPECT_FALSE(SameFolder(temp / "data" / "sub", data));
  EXPECT_FALSE(SameFolder(temp.path(), data));
  // This file system tells letter case apart, and so does the comparison.
  EXPECT_FALSE(SameFolder(temp / "DATA", data));
  // An empty path never matches a real folder.
  EXPECT_FALSE(SameFolder("", data));
}

}  // namespace
}  // namespace kestro
