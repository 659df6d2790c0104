#pragma once

#include <cstdint>

namespace kestro {

// One version of a file on disk: replacing or rewriting the file gives another stamp, except a
// rewrite within the same clock tick that keeps the size.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t sizeBytes = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

}  // namespace kestro
