// kestro-cli driven through its entry function on the sample data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/cli/cli_app.h"
#include "common/text_file.h"
#include "support/cli_run.h"
#include "support/known_plan_folder.h"
#include "support/temp_folder.h"

namespace kestro::cli {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(KESTRO_SOURCE_DIR) + "/data/sample";

using kestro::testing::CliRun;

// Each test gets a fresh temporary folder holding a settings file. The file points DataPath at the
// sample data and fixes speed, fuel burn, fuel on board, stop cost and search range.
class CliTest : public ::testing::Test {
 protected:
  // DataPath ends with a slash, and each line ends in CRLF.
  void SetUp() override {
    temp_.Write("Kestro.ini", "[Options]\r\nDataPath=" + kSample +
                                  "/\r\nSpeed=120\r\nGPH=10\r\nFOB=50\r\n"
                                  "StopCost=20\r\nRouteRange=30\r\n");
  }

  static CliRun Cli(const std::vector<std::string>& arguments) {
    return kestro::testing::RunCliCommand(arguments);
  }

  // temp_ is declared before folder_ and settings_, so it is built first and both can be
  // initialised from it. Declaring it below them would read it before construction.
  kestro::testing::TempFolder temp_;
  fs::path folder_ = temp_.path();
  std::string settings_ = (temp_ / "Kestro.ini").string();
};

// Each command must appear on its own help line, indented two spaces and followed by a blank.
TEST_F(CliTest, HelpListsEveryCommand) {
  const CliRun run = Cli({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* command : {"index", "leg", "route", "fuel", "plan"}) {
    EXPECT_NE(run.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  }
}

TEST_F(CliTest, LegPrintsTheFourReadouts) {
  const CliRun run = Cli({"leg", "sus", "TUL", "--settings", settings_});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = SplitTextLines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bearing\t241");
  EXPECT_EQ(lines[1], "Distance\t290 NM");
  EXPECT_EQ(lines[2].rfind("Time\t2h 2", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("Fuel\t24.", 0), 0u) << lines[3];
}

// At 145 knots the leg takes 290 / 145 = 2.0 h, and at 12 GPH that burns 24.0 gallons, so both
// flags must replace the settings.
TEST_F(CliTest, OptionsOverrideTheSettings) {
  const CliRun run =
      Cli({"leg", "SUS", "TUL", "--settings", settings_, "--speed", "145", "--gph", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Time\t2h 0m\nFuel\t24.0 Gal\n"), std::string::npos) << run.out;
  // A speed of 0 from a hand-edited settings file still reads as it always did: no time, no fuel.
  temp_.Write("Zero.ini", "[Options]\r\nDataPath=" + kSample + "/\r\nSpeed=0\r\nGPH=10\r\n");
  const CliRun zero = Cli({"leg", "SUS", "TUL", "--settings", (temp_ / "Zero.ini").string()});
  ASSERT_EQ(zero.status, 0) << zero.err;
  EXPECT_NE(zero.out.find("Time\t-\nFuel\t-\n"), std::string::npos) << zero.out;
}

// Every bad figure is a usage error, status 2, with nothing on standard output and the allowed
// range named on standard error. Speed and fuel burn take decimals, range takes only whole
// numbers, and stop cost may be 0.
TEST_F(CliTest, FiguresOutsideTheOptionsRangesAreRefusedWithTheRange) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"leg", "SUS", "TUL", "--speed", "0"}, "--speed needs a number from 1 to 999 (knots)"},
      {{"leg", "SUS", "TUL", "--speed", "-120"}, "--speed needs a number from 1 to 999"},
      {{"fuel", "SUS", "TUL", "--gph", "0"}, "--gph needs a number from 1 to 999"},
      {{"leg", "SUS", "TUL", "--gph", "-9.5"}, "--gph needs a number from 1 to 999"},
      {{"route", "SUS", "TUL", "--range", "100"}, "--range needs a whole number from 1 to 99"},
      {{"route", "SUS", "TUL", "--range", "0"}, "--range needs a whole number from 1 to 99"},
      {{"plan", "SUS", "TUL", "--capacity", "0"}, "--capacity needs a number from 1 to 9999"},
      {{"plan", "SUS", "TUL", "--stop-cost", "-5"}, "--stop-cost needs a number from 0 to 9999"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--settings", settings_});
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_TRUE(run.out.empty()) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// A settings file that names no range could only ever print an empty report, and exit 0.
TEST_F(CliTest, SearchRangeOfAHundredOrMoreIsRefusedWithTheReason) {
  // A range of exactly 100 and a larger one are both refused by all three searching commands, and
  // the message repeats the value read from the file.
  for (const char* range : {"100", "250"}) {
    temp_.Write("Wide.ini", "[Options]\r\nDataPath=" + kSample +
                                "/\r\nSpeed=120\r\nGPH=10\r\nRouteRange=" + range + "\r\n");
    for (const char* command : {"route", "fuel", "plan"}) {
      const CliRun run = Cli({command, "SUS", "TUL", "--settings", (temp_ / "Wide.ini").string()});
      EXPECT_EQ(run.status, 2) << command << " " << range;
      EXPECT_TRUE(run.out.empty());
      EXPECT_NE(run.err.find("Route Search Range of " + std::string(range) + " NM is too large"),
                std::string::npos)
          << run.err;
    }
  }
  // 99, the top of the allowed range, still runs and prints a route.
  const CliRun widest = Cli({"route", "SUS", "TUL", "--settings", settings_, "--range", "99"});
  EXPECT_EQ(widest.status, 0) << widest.err;
  EXPECT_FALSE(widest.out.empty());
}

// An older or hand-written Kestro.ini that lacks keys gets the options window's defaults for
// them (range 30, cost to stop $20), never the text "Entry" read as no number.
TEST_F(CliTest, KeysMissingFromTheSettingsTakeTheDefaults) {
  // This file lacks the RouteRange, StopCost and FOB keys.
  temp_.Write("Old.ini", "[Options]\r\nDataPath=" + kSample + "/\r\nSpeed=120\r\nGPH=10\r\n");
  const std::string old = (temp_ / "Old.ini").string();
  const auto out = [&](std::vector<std::string> arguments) {
    const CliRun run = Cli(std::move(arguments));
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  };
  // Each default is compared with the same figure given explicitly. A different figure is also
  // checked to change the output, so the equality cannot come from a command that ignores the
  // setting.
  const std::string route = out({"route", "SUS", "TUL", "--settings", old});
  EXPECT_EQ(route, out({"route", "SUS", "TUL", "--settings", settings_, "--range", "30"}));
  EXPECT_NE(route, out({"route", "SUS", "TUL", "--settings", settings_, "--range", "15"}));
  const std::string plan = out({"plan", "SUS", "TUL", "--settings", old});
  EXPECT_EQ(plan, out({"plan", "SUS", "TUL", "--settings", settings_, "--stop-cost", "20"}));
  EXPECT_NE(plan, out({"plan", "SUS", "TUL", "--settings", settings_, "--stop-cost", "0"}));
}

// Without a data folder the command line used to load its own folder, creating an empty
// KSFBO.CSV there, and then report the airport as not found.
TEST_F(CliTest, NoDataFolderSaysHowToSetOneAndCreatesNothing) {
  std::error_code error;
  // On Linux, /proc/self/exe names the running executable, and its folder is where the price file
  // would have been created.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  ASSERT_FALSE(error);
  // An empty price file there can only be left over from that fault.
  if (fs::exists(programFolder / "KSFBO.CSV") && fs::file_size(programFolder / "KSFBO.CSV") == 0) {
    fs::remove(programFolder / "KSFBO.CSV");
  }
  // Three settings files with no usable data folder: an empty file, one without a DataPath key,
  // and one with DataPath empty.
  for (const char* contents : {"", "[Options]\r\nSpeed=120\r\nGPH=10\r\nFOB=50\r\n",
                               "[Options]\r\nDataPath=\r\nSpeed=120\r\nGPH=10\r\n"}) {
    temp_.Write("NoData.ini", contents);
    const CliRun run = Cli({"leg", "SUS", "TUL", "--settings", (temp_ / "NoData.ini").string()});
    EXPECT_EQ(run.status, 2) << contents;
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("no data folder is set"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--data DIR"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
  }
  // Neither the program's folder nor the test folder may gain a price file.
  EXPECT_FALSE(fs::exists(programFolder / "KSFBO.CSV"));
  EXPECT_FALSE(fs::exists(folder_ / "KSFBO.CSV"));
  // --data alone is enough.
  temp_.Write("NoData.ini", "");
  const CliRun run =
      Cli({"leg", "SUS", "TUL", "--settings", (temp_ / "NoData.ini").string(), "--data", kSample});
  EXPECT_EQ(run.status, 0) << run.err;
}

// An unknown airport gives 1. Status 2 comes from a missing argument, a word for a speed, a
// month/day/year --now (year-month-day is accepted below), a fractional start fuel, or an unknown
// command.
TEST_F(CliTest, ExitStatusTellsNotFoundFromUsage) {
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"leg", "SUS", "NOPE"}, 1},
      {{"leg", "SUS"}, 2},
      {{"leg", "SUS", "TUL", "--speed", "fast"}, 2},
      {{"fuel", "SUS", "TUL", "--now", "12/11/2026"}, 2},
      {{"frobnicate"}, 2},
      {{"plan", "SUS", "TUL", "--start-fuel", "10.5"}, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--settings", settings_});
    // The unknown command runs with no other arguments, so only its name can cause the refusal.
    if (arguments.front() == "frobnicate") arguments.resize(1);
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, c.status) << arguments[0] << " " << arguments[1];
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
}

// The last line gives the best choice after "best: " and must repeat one of the priced lines above
// it exactly. Each priced line has its dollar sign at column 9.
TEST_F(CliTest, FuelListsPricedLinesThenTheBestOne) {
  const CliRun run = Cli({"fuel", "SUS", "TUL", "--settings", settings_, "--now", "2026-12-11"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = SplitTextLines(run.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back().rfind("best: ", 0), 0u);
  const std::string best = lines.back().substr(6);
  EXPECT_NE(std::find(lines.begin(), lines.end() - 1, best), lines.end() - 1);
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].substr(9, 1), "$");
  // Ages count from the given clock, so the output is repeatable.
  EXPECT_EQ(Cli({"fuel", "SUS", "TUL", "--settings", settings_, "--now", "2026-12-11"}).out,
            run.out);
}

// Each plan is one line that begins with a dollar cost and names TUL after a colon, with at most
// five plans.
TEST_F(CliTest, PlanPrintsUpToFivePlansOrNoSolution) {
  const CliRun run = Cli({"plan", "SUS", "TUL", "--settings", settings_});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = SplitTextLines(run.out);
  ASSERT_GE(lines.size(), 1u);
  EXPECT_LE(lines.size(), 5u);
  for (const auto& line : lines) {
    EXPECT_EQ(line[0], '$');
    EXPECT_NE(line.find(": TUL("), std::string::npos) << line;
  }
  // Far more fuel than the trip needs leaves no number of stops to search.
  const CliRun none = Cli({"plan", "SUS", "TUL", "--settings", settings_, "--start-fuel", "200"});
  EXPECT_EQ(none.out, "No Solution\n");
}

// The folder is built to have known answers. Its settings text is appended after the DataPath
// line, and the output must equal the expected plans line for line.
TEST_F(CliTest, PlanFindsTheKnownPlans) {
  const kestro::testing::KnownPlanFolder known;
  temp_.Write("Known.ini", std::string("[Options]\r\nDataPath=") + known.DataFolder() + "\r\n" +
                               kestro::testing::KnownPlanFolder::kSettings);
  const CliRun run = Cli({"plan", "DEP", "DST", "--settings", (temp_ / "Known.ini").string(),
                          "--start-fuel", "10", "--end-fuel", "25", "--land-fuel", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SplitTextLines(run.out), kestro::testing::KnownPlanFolder::kPlans);
}

TEST_F(CliTest, IndexRebuildsTheSampleIndexesByteForByte) {
  // Only the two spreadsheet files are copied, so any index file in the copy was written by the
  // command. Each must match the sample's own index byte for byte.
  const fs::path copy = folder_ / "data";
  fs::create_directories(copy);
  for (const char* name : {"NfdcFacilities.xls", "NfdcRunways.xls"}) {
    fs::copy_file(fs::path(kSample) / name, copy / name);
  }
  const CliRun run = Cli({"index", copy.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name :
       {"NfdcFacilities.NameIndex.txt", "NfdcFacilities.LonIndex.txt", "NfdcRunways.IDIndex.txt"}) {
    EXPECT_EQ(ReadWholeFile(copy / name), ReadWholeFile(fs::path(kSample) / name)) << name;
  }
}

}  // namespace
}  // namespace kestro::cli
