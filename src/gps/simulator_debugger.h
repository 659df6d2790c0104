#pragma once

#include <string_view>

namespace kestro {

// The simulator window shows itself at start only under a debugger. On Linux the process's
// status file names the process tracing it: "TracerPid:\t0" when there is none.
[[nodiscard]] bool HasTracer(std::string_view processStatus) noexcept;

// Whether a debugger is attached to this process (false where the system cannot tell).
[[nodiscard]] bool DebuggerAttached();

}  // namespace kestro
