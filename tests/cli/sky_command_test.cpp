/*
 * Runs the command-line sky command through a helper that returns its exit status, standard output
 * and standard error. It checks the four tab-separated label lines printed for one place and
 * instant. It also checks that malformed arguments end with status 2 and a message.
 */
#include <gtest/gtest.h>

#include "support/cli_run.h"

namespace kestro {
namespace {

using testing::RunCliCommand;

TEST(SkyCommand, PrintsTheFourLabelsTheSameInUtcAndShifted) {
  const auto utc = RunCliCommand({"sky", "38.75", "-90.37", "--time", "2024-06-01T14:00:00"});
  ASSERT_EQ(utc.status, 0) << utc.err;
  EXPECT_EQ(utc.out,
            "SunTitleLabel\tDark in\nSunLabel\t12:09\nMoonTitleLabel\t29% full moonset in\n"
            "MoonLabel\t06:04\n");
  // A local 08:00 with a shift of -6 hours is the same instant as 14:00 UTC, so the output must
  // match the UTC run byte for byte.
  const auto central =
      RunCliCommand({"sky", "38.75", "-90.37", "--time", "2024-06-01T08:00:00", "--shift", "-6"});
  EXPECT_EQ(central.out, utc.out);
}

TEST(SkyCommand, RejectsBadArguments) {
  // The four cases are: no --time at all, a first coordinate of 95, a time that is not a date, and
  // a shift that is not a number.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"sky", "38.75", "-90.37"},
        std::vector<std::string>{"sky", "95", "0", "--time", "2024-06-01"},
        std::vector<std::string>{"sky", "38", "-90", "--time", "yesterday"},
        std::vector<std::string>{"sky", "38", "-90", "--time", "2024-06-01", "--shift", "x"}}) {
    const auto run = RunCliCommand(arguments);
    EXPECT_EQ(run.status, 2) << arguments.size();
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace kestro
