// kestro-cli capture: saved pages read by the real browser engine off screen, captured as if they
// had loaded from the address given, printed and merged into the data folder's KSFBO.CSV.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "support/cli_run.h"
#include "support/sample_airport_files.h"
#include "support/temp_folder.h"
#include "web/ui/page_server.h"

namespace kestro {
namespace {

using kestro::testing::CliRun;

constexpr const char* kService = "https://www.airnav.com";
constexpr const char* kAirportGrid =
    "Name\tContact\tComment\tService\t100LL\tJet A\tMogas\tDate\n"
    "Joe's Air Center\t415-555-0101,\tCourtesy car, hangars.\tFS\t$6.99\t$5.89\t\t01/03/2024\n"
    "Bay & Sky Aviation\t415-555-0199\tNo info\tSS\t$12.49\t\t\t05/17/2024\n";

std::string Fixture(const char* name) {
  QFile file(QStringLiteral(KESTRO_WEB_PAGES) + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "missing fixture";
}

class CaptureCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::CopySampleAirportFiles(data_.path()); }

  CliRun Capture(const std::string& page, const std::string& address, bool save = false) {
    std::vector<std::string> arguments{
        "capture", (pages_ / page).string(), "--address", address,
        "--data",  data_.DataFolder(),       "--now",     "2024-05-17T12:00:00"};
    if (save) arguments.emplace_back("--save");
    return testing::RunCliCommand(arguments);
  }

  [[nodiscard]] std::vector<std::string> FileLinesOf(std::string_view airport) const {
    std::vector<std::string> lines =
        ReadTextLines(data_ / "KSFBO.CSV").value_or(std::vector<std::string>{});
    std::erase_if(lines, [&](const std::string& line) {
      return !line.starts_with(std::string(airport) + ",");
    });
    return lines;
  }

  testing::TempFolder data_;
  testing::TempFolder pages_;
};

// The page is saved from ".../airport/KSUS"; the index knows the airport as SUS, which the rows
// are stored under. Saving twice replaces the rows instead of adding them again.
TEST_F(CaptureCommandTest, AirportPageIsPrintedAndSavedUnderTheIndexIdentifier) {
  pages_.Write("KSUS.html", Fixture("airport.html"));
  const std::vector<std::string> before = FileLinesOf("SUS");

  const CliRun printed = Capture("KSUS.html", std::string(kService) + "/airport/KSUS");
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_EQ(printed.out, kAirportGrid);
  EXPECT_EQ(FileLinesOf("SUS"), before) << "nothing is saved without --save";

  for (int time = 0; time < 2; ++time) {
    const CliRun saved = Capture("KSUS.html", std::string(kService) + "/airport/KSUS?x=1", true);
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, kAirportGrid);
    EXPECT_NE(saved.err.find("saved 2 FBOs of SUS into"), std::string::npos) << saved.err;
  }
  const std::vector<std::string> after = FileLinesOf("SUS");
  EXPECT_EQ(after.size(), before.size() + 2);
  EXPECT_EQ(std::count_if(after.begin(), after.end(),
                          [](const std::string& line) {
                            return line.starts_with("SUS,\"Bay & Sky Aviation\"") &&
                                   line.ends_with("$12.49,,,05/17/2024");
                          }),
            1);
  EXPECT_TRUE(FileLinesOf("KSUS").empty());
}

TEST_F(CaptureCommandTest, LocalFuelResultListIsPrintedWithItsAirports) {
  pages_.Write("local.html", Fixture("local_results.html"));
  const CliRun run = Capture("local.html", std::string(kService) + "/fuel/local.html");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Airport\tName\tService\t100LL\tJet A\tMogas\tDate\n"
            "SUS\tRiver City FBO\tFS\t$5.79\t$5.10\t\t02/14/2024\n"
            "1H0\tCreve Flyers\tSS\t$5.25\t\t$4.75\t05/17/2024\n");
}

// A saved page keeps its scripts and its addresses on the web. Neither runs nor is fetched: the
// script that would empty the page leaves the table, and the server behind the style sheet, the
// picture and the frame sees no request. The page is over 2 MB, more than a page handed over as
// text may hold.
TEST_F(CaptureCommandTest, SavedPageRunsNoScriptFetchesNothingAndMayBeLarge) {
  testing::PageServer server([](const QString&) {
    return testing::PageServer::Answer{200, "x", {}, false};
  });
  const std::string remote = server.Address().toStdString();
  std::string page = Fixture("airport.html");
  const std::string head = "<link rel=\"stylesheet\" href=\"" + remote +
                           "/style.css\"><script src=\"" + remote + "/page.js\"></script>";
  page.insert(page.find("</head>"), head);
  const std::string body = "<img src=\"" + remote + "/logo.gif\"><iframe src=\"" + remote +
                           "/frame.html\"></iframe><!--" + std::string(3'000'000, 'x') +
                           "--><script>document.body.innerHTML = '';</script>";
  page.insert(page.find("</body>"), body);
  pages_.Write("saved.html", page);

  const CliRun run = Capture("saved.html", std::string(kService) + "/airport/KSUS");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kAirportGrid);
  EXPECT_TRUE(server.Requests().isEmpty()) << server.Requests().join(' ').toStdString();
}

// Pages that hold nothing to capture, and commands that cannot run, end with a message and a
// status, and leave the fuel-price file as it was.
TEST_F(CaptureCommandTest, NothingToCaptureEndsWithAMessage) {
  pages_.Write("form.html", Fixture("local_form.html"));
  pages_.Write("airport.html", Fixture("airport.html"));
  pages_.Write("plain.html", "<html><body><table><tr><td>Runways</td></tr></table></body></html>");
  const std::string fuel = std::string(kService) + "/fuel/local.html";
  const std::string header = "Name\tContact\tComment\tService\t100LL\tJet A\tMogas\tDate\n";
  const struct {
    const char* page;
    std::string address;
    int status;
    std::string out;
    const char* message;
  } cases[] = {
      {"form.html", fuel, 1, "", "local fuel search form"},
      {"plain.html", std::string(kService) + "/airport/SUS", 1, header, "holds no FBO table"},
      {"airport.html", "https://example.com/airport/SUS", 2, "", "neither an airport page"},
      {"missing.html", std::string(kService) + "/airport/SUS", 1, "", "not found"},
  };
  const auto before = ReadTextLines(data_ / "KSFBO.CSV");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const CliRun run = Capture(c.page, c.address, true);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadTextLines(data_ / "KSFBO.CSV"), before);
}

}  // namespace
}  // namespace kestro
