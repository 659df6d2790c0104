/*
 * Writes a zip archive holding the given name and contents pairs, each entry deflated at the
 * default level, for the chart import tests. APPEND_STATUS_CREATE starts a new archive.
 */
#pragma once

// Zips written for the tests with minizip.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kestro::testing {

// Any failing minizip step fails the test through ASSERT_. That returns from this helper only, and
// the calling test goes on.
inline void WriteZip(const std::filesystem::path& zip,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile file = zipOpen64(zip.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(file, nullptr);
  for (const auto& [name, contents] : entries) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(file, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(file, contents.data(), static_cast<unsigned>(contents.size())),
              ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(file), ZIP_OK);
  }
  ASSERT_EQ(zipClose(file, nullptr), ZIP_OK);
}

}  // namespace kestro::testing
