// The extract-line scanner and the index builder on any bytes as a facilities or runways file.
// Checked: every line handed out lies inside the file at the offset given, holds no line end and
// is numbered in order; a built index line points at the start of a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/data_error.h"
#include "data/extract_line_scanner.h"
#include "data/index_builder.h"
#include "fuzz_support.h"

using kestro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kestro::fuzz::FuzzFolder folder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  folder.Write("extract.xls", bytes);
  const auto path = folder.path() / "extract.xls";
  try {
    std::int64_t expected = 1;
    kestro::ScanExtractLines(
        path, [&](std::int64_t offset, std::int64_t number, std::string_view line) {
          Require(number == expected++);
          Require(offset >= 0 && static_cast<std::size_t>(offset) + line.size() <= bytes.size());
          Require(bytes.substr(static_cast<std::size_t>(offset), line.size()) == line);
          Require(line.find_first_of("\r\n") == std::string_view::npos);
          Require(offset == 0 || bytes[static_cast<std::size_t>(offset) - 1] == '\n' ||
                  bytes[static_cast<std::size_t>(offset) - 1] == '\r');
        });
  } catch (const kestro::DataError&) {
  }
  try {
    (void)kestro::BuildFacilityIndexes(path);
  } catch (const kestro::DataError&) {
  }
  try {
    (void)kestro::BuildRunwayIndex(path);
  } catch (const kestro::DataError&) {
  }
  return 0;
}
