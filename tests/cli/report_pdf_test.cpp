// kestro-cli trip and chartpage end to end: the PDF files they write, read back with poppler-utils
// (pdfinfo, pdftotext), a test dependency listed in scripts/packages.txt.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace kestro::cli {
namespace {

constexpr const char* kSample = KESTRO_SOURCE_DIR "/data/sample";

// The standard output of a shell command.
std::string Output(const std::string& command) {
  // pclose closes the pipe when the pointer goes out of scope, on every return path. A failed
  // popen leaves the pointer null and gives empty text.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return {};
  std::string text;
  char buffer[4096];
  // fread returns 0 at the end of the output, which ends the loop.
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
    text.append(buffer, read);
  }
  return text;
}

// The PDF's text with every run of white space made one blank: turned labels come out a word a
// line.
std::string PdfText(const std::filesystem::path& pdf) {
  // -raw writes the text in content-stream order, '-' sends it to standard output, and errors are
  // discarded.
  const std::string raw = Output("pdftotext -raw '" + pdf.string() + "' - 2>/dev/null");
  std::string text;
  // Leading white space is dropped and each later run becomes one blank, so "a\n\nb" reads "a b".
  // A trailing run still leaves one blank at the end.
  for (const char c : raw) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    if (!blank) {
      text += c;
    } else if (!text.empty() && text.back() != ' ') {
      text += ' ';
    }
  }
  return text;
}
std::string PdfPages(const std::filesystem::path& pdf) {
  // sed prints only what follows "Pages:" and its spaces, so a two-page file reads "2\n".
  return Output("pdfinfo '" + pdf.string() + "' 2>/dev/null | sed -n 's/^Pages: *//p'");
}

class ReportPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // command -v prints a line for each tool it finds, so empty output means neither is installed.
    // The failed assertion in SetUp stops the test before its body runs.
    ASSERT_FALSE(Output("command -v pdftotext pdfinfo").empty())
        << "poppler-utils is missing: bash scripts/install-deps installs it";
  }
  testing::TempFolder temp_;
};

// The leg from COU to TBN crosses from one chart to the next. The text must hold the leg's heading
// line, a panel line, the arrival, and a caption naming each chart with its date and a number.
TEST_F(ReportPdfTest, TripWritesTwoPanelsAPageAlongTheLegAcrossTwoCharts) {
  const auto pdf = temp_ / "trip.pdf";
  const testing::CliRun run = testing::RunCliCommand(
      {"trip", "COU", "TBN", "--data", kSample, "--speed", "120", "--pdf", pdf.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PdfPages(pdf), "2\n");
  const std::string text = PdfText(pdf);
  for (const char* expected :
       {"COU - TBN 64.6nm - ETE 32 min - Hdg 177", "DT 21.5nm : FT 11 min - DR 43.1nm : ETA 21 min",
        "Arrive TBN Hdg 177", "St Louis 102 North - 11/26/2026 - 1",
        "St Louis 102 South - 11/26/2026 - 4"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

// trip refuses a zero cruise speed with status 3, apart from usage (2) and not found (1), and must
// leave no PDF behind.
TEST_F(ReportPdfTest, TripRefusesACruiseSpeedOfZeroAndWritesNothing) {
  temp_.Write("Kestro.ini", std::string("[Options]\r\nDataPath=") + kSample +
                                "/\r\nSpeed=0\r\nGPH=9\r\nFOB=48\r\n");
  const auto pdf = temp_ / "trip.pdf";
  const testing::CliRun run = testing::RunCliCommand(
      {"trip", "COU", "TBN", "--settings", (temp_ / "Kestro.ini").string(), "--pdf", pdf.string()});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("cruise speed is 0"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ReportPdfTest, ChartPageWritesOnePageWithTheChartsNameAndDate) {
  const auto pdf = temp_ / "page.pdf";
  const testing::CliRun run = testing::RunCliCommand(
      {"chartpage", "39.5", "-92", "--data", kSample, "--pdf", pdf.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PdfPages(pdf), "1\n");
  EXPECT_NE(PdfText(pdf).find("St Louis 102 North - 11/26/2026"), std::string::npos);
}

}  // namespace
}  // namespace kestro::cli
