#pragma once

#include <filesystem>

namespace kestro {

// Whether two paths name the same folder. A trailing separator, "." and ".." parts and symbolic
// links make no difference. Existing folders are compared by identity, so letter case follows
// the file system's own rule (a case-insensitive volume treats "Data" and "data" as one); paths
// that do not exist are compared as written once made canonical.
[[nodiscard]] bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kestro
