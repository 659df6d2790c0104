#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "nasr/csv_file.h"

namespace kestro::nasr {

// The five files an import reads, in memory.
struct NasrFiles {
  CsvFile aptBase;
  CsvFile aptRwy;
  CsvFile aptRwyEnd;
  CsvFile aptCon;
  CsvFile frq;
};

// Largest CSV file taken (the national APT_RWY_END.csv is some tens of megabytes).
inline constexpr std::uintmax_t kMaxNasrFileBytes = std::uintmax_t{1} << 30;

// The files from a folder, each found by its exact name or one differing in letter case. Throws
// DataError naming the file that is missing, too large or unreadable.
[[nodiscard]] NasrFiles ReadNasrFolder(const std::filesystem::path& folder);

// The files from the APT and FRQ zips as the FAA ships them (in either order); each is taken
// from the zip entry of its name in any folder of the zip, without regard to case. Throws
// DataError naming the zip or the file that is missing, damaged or too large.
[[nodiscard]] NasrFiles ReadNasrZips(const std::vector<std::filesystem::path>& zips);

// The contents of the entry whose file name (after its last "/") equals name without regard to
// case; nothing when the zip has none. Throws DataError when the zip or the entry is damaged or
// the entry is larger than maxBytes.
[[nodiscard]] std::optional<std::string> ReadZipEntry(const std::filesystem::path& zip,
                                                      std::string_view name,
                                                      std::uintmax_t maxBytes);

}  // namespace kestro::nasr
