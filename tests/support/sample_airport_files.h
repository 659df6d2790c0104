#pragma once

#include <filesystem>
#include <string>

namespace kestro::testing {

// Copies the sample data folder's airport and FBO files (not its charts) into a folder, for
// tests that write into their data folder.
inline void CopySampleAirportFiles(const std::filesystem::path& folder) {
  const std::filesystem::path sample = std::filesystem::path(KESTRO_SOURCE_DIR) / "data/sample";
  for (const char* name :
       {"NfdcFacilities.xls", "NfdcFacilities.NameIndex.txt", "NfdcFacilities.LonIndex.txt",
        "NfdcRunways.xls", "NfdcRunways.IDIndex.txt", "KSFBO.CSV"}) {
    std::filesystem::copy_file(sample / name, folder / name);
  }
}

}  // namespace kestro::testing
