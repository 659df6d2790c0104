/*
 * Chooses where the settings file lives and where the program runs from, on a system with /proc
 * and POSIX access checks. A file named by the caller comes first, then the program's folder when
 * the process may write there, else a Kestro folder under the user's configuration folder, made on
 * demand.
 */
#include "app/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace kestro {

std::filesystem::path UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute XDG_CONFIG_HOME counts; an empty or relative value falls through to HOME, and
  // to the working folder "." when HOME is unset too.
  if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / "Kestro";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "Kestro";
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder,
                                       const std::optional<std::filesystem::path>& explicitFile) {
  if (explicitFile) return *explicitFile;
  if (::access(programFolder.c_str(), W_OK) == 0) return programFolder / "Kestro.ini";
  const std::filesystem::path folder = UserConfigFolder();
  std::error_code error;
  // A failure to create the folder lands in error and is ignored, so the path is returned whether
  // or not the folder could be made.
  std::filesystem::create_directories(folder, error);
  return folder / "Kestro.ini";
}

std::filesystem::path RunningProgramFolder() {
  std::error_code error;
  // When the executable's link cannot be read, error is set and the working folder stands in for
  // the program's folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace kestro
