#pragma once

// kestro-cli driven through its entry function, its output and status kept for the test.
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_app.h"

namespace kestro::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun RunCliCommand(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = cli::RunCli(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace kestro::testing
