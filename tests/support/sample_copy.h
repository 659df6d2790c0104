#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "common/ascii_case.h"

namespace kestro::testing {

inline const std::filesystem::path kSampleDataFolder =
    std::filesystem::path(KESTRO_SOURCE_DIR) / "data" / "sample";

// A copy of the sample data folder that a test may change: every file is copied but the chart
// images, which are only read and are linked to save the copying.
inline void CopySampleData(const std::filesystem::path& destination) {
  namespace fs = std::filesystem;
  fs::create_directories(destination);
  for (const fs::directory_entry& entry : fs::directory_iterator(kSampleDataFolder)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = destination / entry.path().filename();
    std::error_code error;
    if (SameTextFolded(entry.path().extension().string(), ".bmp")) {
      fs::create_symlink(entry.path(), target, error);
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
    }
  }
}

}  // namespace kestro::testing
