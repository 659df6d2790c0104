/*
 * Decides whether two paths are one folder by making each canonical and comparing file identity,
 * or the canonical paths themselves when identity cannot be checked.
 */
#include "common/same_folder.h"

#include <system_error>

namespace kestro {

namespace {

std::filesystem::path Canonical(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  // When weakly_canonical fails, purely textual normalization is used instead.
  if (error) canonical = path.lexically_normal();
  // "/data/" and "/data" are one folder.
  if (!canonical.has_filename() && canonical.has_parent_path() &&
      canonical != canonical.root_path()) {
    canonical = canonical.parent_path();
  }
  return canonical;
}

}  // namespace

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  // An empty path never matches, not even another empty one.
  if (a.empty() || b.empty()) return false;
  const std::filesystem::path first = Canonical(a);
  const std::filesystem::path second = Canonical(b);
  std::error_code error;
  const bool same = std::filesystem::equivalent(first, second, error);
  if (!error) return same;
  // This is reached when equivalent reports an error, such as for a path that does not exist.
  return first == second;
}

}  // namespace kestro
