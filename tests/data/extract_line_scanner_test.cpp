#include "data/extract_line_scanner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airport_test_fixture.h"
#include "common/data_error.h"
#include "data/airport_database.h"

namespace kestro {
namespace {

struct Visited {
  std::int64_t offset;
  std::int64_t number;
  size_t length;
  bool operator==(const Visited&) const = default;
};

std::vector<Visited> Scan(const std::filesystem::path& path) {
  std::vector<Visited> lines;
  ScanExtractLines(path, [&](std::int64_t offset, std::int64_t number, std::string_view line) {
    lines.push_back({offset, number, line.size()});
  });
  return lines;
}

// The longest line the reader returns, starting on a block boundary of the scanner, with each
// line end: the CR of CR LF (or a lone CR) is the last byte of a block, and the scanner must not
// count it as part of the line's length.
TEST(ExtractLineScannerTest, LongestLineIsAcceptedWithEveryLineEnd) {
  const test::TempFolder folder;
  constexpr size_t kBlock = size_t{64} * 1024;
  const size_t longest = kMaxLineBytes - 1;
  for (const std::string end : {"\r\n", "\r", "\n"}) {
    const std::string first(kBlock - 2, 'a');  // with CR LF the second line starts at kBlock
    test::WriteBytes(folder.path() / "long.xls",
                     first + "\r\n" + std::string(longest, 'b') + end + "next" + end);
    const std::vector<Visited> expected = {
        {0, 1, first.size()},
        {static_cast<std::int64_t>(kBlock), 2, longest},
        {static_cast<std::int64_t>(kBlock + longest + end.size()), 3, 4}};
    EXPECT_EQ(Scan(folder.path() / "long.xls"), expected) << end.size();
  }
}

TEST(ExtractLineScannerTest, LongerLineIsRefusedNamingIt) {
  const test::TempFolder folder;
  test::WriteBytes(folder.path() / "long.xls", "x\r\n" + std::string(kMaxLineBytes, 'b') + "\r\n");
  EXPECT_THAT([&] { (void)Scan(folder.path() / "long.xls"); },
              ::testing::ThrowsMessage<DataError>(::testing::HasSubstr("Line 2 of")));
}

}  // namespace
}  // namespace kestro
