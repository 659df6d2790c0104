#pragma once

// What the fuzz targets share: a check that stops the run, one temporary folder per fuzzing
// process, and the split of one input into the files of a folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::fuzz {

// A property the target checks; a failure stops the run with the input kept.
inline void Require(bool condition) {
  if (!condition) std::abort();
}

class FuzzFolder {
 public:
  FuzzFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestro-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  // Empties the folder.
  void Clear() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
      std::filesystem::remove_all(entry.path(), error);
    }
  }
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // The folder as the program's data folder, ending in "/".
  [[nodiscard]] std::string DataFolder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// The parts of an input separated by a line "@@" (the files of a data folder in one input).
inline std::vector<std::string_view> SplitParts(std::string_view input, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t at = input.find("\n@@\n");
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at + 1));
    input.remove_prefix(at + 4);
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

}  // namespace kestro::fuzz
