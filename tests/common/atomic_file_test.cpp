/*
 * Exercises WriteFileAtomic, which returns an empty string on success and a message naming the
 * path otherwise. The tests cover creating and replacing files, failing in a missing folder or
 * over a folder, writing through symbolic links, and link loops. After each write they count
 * directory entries, so any leftover temporary file shows up as an extra entry. They also compare
 * permission bits, so a replaced file must keep the mode of the file it replaces.
 */
#include "common/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

  // Reads in binary mode so CR LF pairs, NUL and high bytes come back exactly as written.
  [[nodiscard]] std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  [[nodiscard]] size_t EntryCount(const fs::path& folder) const {
    // Counts only the folder's direct entries, not those of subfolders.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
  }
  [[nodiscard]] size_t EntryCount() const { return EntryCount(temp_.path()); }

  testing::TempFolder temp_;
};

TEST_F(AtomicFileTest, CreatesAndReplacesKeepingPermissions) {
  const fs::path file = temp_ / "KSFBO.CSV";
  ASSERT_EQ(WriteFileAtomic(file, "first\r\n"), "");
  EXPECT_EQ(Read(file), "first\r\n");
  // A newly created file is expected to have mode 0644.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);

  // Narrowing to 0600 before the next write checks that a replacement keeps the old file's mode
  // rather than the mode of a new file.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // The explicit length keeps the embedded NUL and 0xFF byte; construction from the bare literal
  // would stop at the NUL.
  const std::string binary("a\0b\xFF", 4);
  ASSERT_EQ(WriteFileAtomic(file, binary), "");
  EXPECT_EQ(Read(file), binary);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Empty content is valid and leaves an existing file of size zero.
  ASSERT_EQ(WriteFileAtomic(file, ""), "");
  EXPECT_EQ(fs::file_size(file), 0U);
  EXPECT_EQ(EntryCount(), 1U) << "a temporary file was left behind";
}

TEST_F(AtomicFileTest, FailsCleanlyInAMissingFolder) {
  const fs::path file = temp_ / "gone" / "KSFBO.CSV";
  // The message must carry both the target path and the system's error text.
  const std::string failure = WriteFileAtomic(file, "data");
  EXPECT_NE(failure.find(file.string()), std::string::npos) << failure;
  EXPECT_NE(failure.find("No such file or directory"), std::string::npos) << failure;
  // The write must not create the missing folder.
  EXPECT_FALSE(fs::exists(temp_ / "gone"));
  EXPECT_EQ(EntryCount(), 0U);
}

TEST_F(AtomicFileTest, FailureOverADirectoryLeavesNoTemporaryFile) {
  const fs::path target = temp_ / "taken";
  fs::create_directory(target);
  fs::create_directory(target / "inside");  // rename over a non-empty folder must fail
  // Any non-empty return means failure. The folder and its contents must survive it.
  EXPECT_NE(WriteFileAtomic(target, "data"), "");
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  // Only the folder itself remains, so the temporary file was removed after the failed rename.
  EXPECT_EQ(EntryCount(), 1U);
}

// A settings or price file linked into a synced folder: the write replaces the file at the end of
// the chain, the links stay links, and the temporary file is made beside the target.
TEST_F(AtomicFileTest, WritesThroughSymbolicLinksToTheirTarget) {
  const fs::path synced = temp_ / "synced";
  const fs::path program = temp_ / "program";
  fs::create_directories(synced / "deeper");
  fs::create_directories(program);
  const fs::path target = synced / "deeper" / "Kestro.ini";
  // Each case lists the links to create in order, each with the text it points to. The link
  // written through is always program/Kestro.ini.
  const struct {
    const char* name;
    bool targetExists;
    // Each link's own text: absolute, relative to its folder, or a chain of both.
    std::vector<std::pair<fs::path, fs::path>> links;  // link -> what it points to
  } cases[] = {
      {"absolute link", true, {{program / "Kestro.ini", target}}},
      {"relative link", true, {{program / "Kestro.ini", "../synced/deeper/Kestro.ini"}}},
      {"chain of links",
       true,
       {{program / "Kestro.ini", "../synced/hop.ini"}, {synced / "hop.ini", "deeper/Kestro.ini"}}},
      {"link to a file not made yet", false, {{program / "Kestro.ini", target}}},
  };
  // Each case starts from a clean slate. The error_code overloads ignore files that do not exist
  // yet.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code error;
    fs::remove(target, error);
    for (const auto& link : c.links) fs::remove(link.first, error);
    if (c.targetExists) {
      // An existing target is first written and narrowed to mode 0600, so the check after the
      // write through the link shows that the target's mode was kept.
      ASSERT_EQ(WriteFileAtomic(target, "old"), "");
      fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    }
    for (const auto& [link, pointsTo] : c.links) fs::create_symlink(pointsTo, link);
    // Counted before the write, so any entry added by the write counts as a leftover.
    const size_t programEntries = EntryCount(program);

    ASSERT_EQ(WriteFileAtomic(program / "Kestro.ini", "new\r\n"), "");

    for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(link.first)) << link.first;
    // symlink_status looks at the target itself, so the target must still be a regular file and
    // not a link that the write put in its place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(Read(target), "new\r\n");
    EXPECT_EQ(Read(program / "Kestro.ini"), "new\r\n");
    if (c.targetExists) {
      EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(EntryCount(program), programEntries) << "a temporary file was left behind";
    // In the case where the target did not exist yet, this also shows that the write created it
    // beside the other files rather than in the program folder.
    EXPECT_EQ(EntryCount(synced / "deeper"), 1U) << "a temporary file was left behind";
  }
}

TEST_F(AtomicFileTest, LinkLoopFailsWithAMessageAndWritesNothing) {
  // a.ini and b.ini point at each other, so following the links never reaches a file.
  fs::create_symlink("b.ini", temp_ / "a.ini");
  fs::create_symlink("a.ini", temp_ / "b.ini");
  const std::string failure = WriteFileAtomic(temp_ / "a.ini", "data");
  EXPECT_NE(failure.find((temp_ / "a.ini").string()), std::string::npos) << failure;
  EXPECT_NE(failure.find("symbolic links"), std::string::npos) << failure;
  EXPECT_TRUE(fs::is_symlink(temp_ / "a.ini"));
  // Only the two links remain; nothing was created beside them.
  EXPECT_EQ(EntryCount(), 2U);
}

}  // namespace
}  // namespace kestro
