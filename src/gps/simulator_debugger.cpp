/*
 * Tells whether a debugger is attached on Linux by reading the process's own status file and
 * looking for a nonzero TracerPid line.
 */
#include "gps/simulator_debugger.h"

#include "common/line_split.h"
#include "common/number_parse.h"
#include "common/text_file.h"

namespace kestro {

bool HasTracer(std::string_view processStatus) noexcept {
  constexpr std::string_view kKey = "TracerPid:";
  for (size_t start = 0; start < processStatus.size();) {
    const TextLine line = NextLine(processStatus, start);
    const std::string_view text = processStatus.substr(line.begin, line.end - line.begin);
    if (text.substr(0, kKey.size()) == kKey) {
      const auto pid = ParseInt(text.substr(kKey.size()));
      // Only the first TracerPid line counts; a value that does not read as a number gives false.
      return pid && *pid != 0;
    }
    // Stops when NextLine makes no progress, so the loop cannot spin.
    if (line.next == start) break;
    start = line.next;
  }
  return false;
}

bool DebuggerAttached() {
  const auto status = ReadWholeFile("/proc/self/status");
  return status && HasTracer(*status);
}

}  // namespace kestro
