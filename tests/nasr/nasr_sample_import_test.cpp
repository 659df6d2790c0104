// The sample data folder written as NASR CSV files and imported again, from a folder and from
// zips: the command line prints on the imported folder exactly what it prints on the sample.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "data/airport_database.h"
#include "nasr_csv_writer.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace kestro::nasr {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCliCommand;

// The sample folder is located in the source tree through the KESTRO_SOURCE_DIR macro, so the
// tests read the checked-in sample data.
fs::path SampleFolder() {
  return fs::path(KESTRO_SOURCE_DIR) / "data" / "sample";
}

// Puts files into a zip under the given folder inside it.
void WriteZip(const fs::path& zip, const std::string& folder,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  // APT_STATUS_CREATE starts a new archive; a failed ASSERT in this void helper returns only from
  // the helper, not from the calling test.
  zipFile file = zipOpen64(zip.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(file, nullptr);
  for (const auto& [name, contents] : entries) {
    zip_fileinfo info{};
    // The folder is a prefix joined with no separator, so it must be empty or end in '/'; the APT
    // zip passes "" for root entries and the FRQ zip passes "FRQ_CSV/".
    const std::string path = folder + name;
    // The zeroed zip_fileinfo gives each entry no date or attributes, and the final 1 asks minizip
    // for zip64 headers.
    ASSERT_EQ(zipOpenNewFileInZip64(file, path.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1),
              ZIP_OK);
    // The whole entry is written in one call, with its size cast to unsigned.
    ASSERT_EQ(zipWriteInFileInZip(file, contents.data(), static_cast<unsigned>(contents.size())),
              ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(file), ZIP_OK);
  }
  ASSERT_EQ(zipClose(file, nullptr), ZIP_OK);
}

std::string FileText(const fs::path& path) {
  // A missing or unreadable file reads as empty text, so a comparison against absent output fails
  // on its contents.
  return ReadWholeFile(path).value_or("");
}

class NasrSampleImportTest : public ::testing::Test {
 protected:
  const fs::path sample_ = SampleFolder();

  void SetUp() override {
    // SetUp only writes the CSV files and prepares the target folder; each test runs import-nasr
    // itself.
    kestro::nasr_csv::WriteNasrCsv(sample_, csv_);
    fs::create_directories(imported_);
    // The copy gives the imported folder the sample's FBO price file, so the fuel and plan
    // commands compare against the same prices.
    fs::copy_file(sample_ / "KSFBO.CSV", imported_ / "KSFBO.CSV");
  }

  // kestro-cli on a data folder with the sample's settings.
  CliRun On(const fs::path& folder, std::vector<std::string> arguments) {
    // Every call rewrites the same Kestro.ini, so the sample and imported runs differ only in
    // DataPath, which is always written with a trailing '/'.
    const fs::path settings = temp_ / "Kestro.ini";
    temp_.Write("Kestro.ini", "[Options]\r\nDataPath=" + folder.string() +
                                  "/\r\nSpeed=120\r\nGPH=10\r\nFOB=50\r\n"
                                  "StopCost=20\r\nRouteRange=30\r\n");
    // The settings option goes after the command's own arguments.
    arguments.push_back("--settings");
    arguments.push_back(settings.string());
    return RunCliCommand(arguments);
  }

  void ExpectSameAnswers() {
    // The fuel commands pin --now so that both runs read prices against the same day.
    const std::vector<std::vector<std::string>> commands = {
        {"leg", "SUS", "TUL"},
        {"route", "SUS", "TUL"},
        {"fuel", "SUS", "TUL", "--now", "2026-12-11"},
        {"plan", "SUS", "TUL"},
        {"route", "SUS", "ORD"},
        {"fuel", "OMA", "BNA", "--now", "2026-12-11"},
        {"plan", "MKC", "IND"},
        {"route", "LIT", "DSM"},
    };
    for (const auto& command : commands) {
      const CliRun sample = On(sample_, command);
      const CliRun imported = On(imported_, command);
      // A failing sample run stops the loop, since comparing against it would mean nothing; an
      // imported failure only EXPECTs, so later commands are still compared.
      ASSERT_EQ(sample.status, 0) << command[0] << " " << sample.err;
      EXPECT_EQ(imported.status, 0) << imported.err;
      EXPECT_EQ(imported.out, sample.out) << command[0] << " " << command[1] << " " << command[2];
    }
  }

  testing::TempFolder temp_;
  // csv_ and imported_ are built from temp_, so they must stay declared after it.
  fs::path csv_ = temp_ / "csv";
  fs::path imported_ = temp_ / "data";
};

TEST_F(NasrSampleImportTest, TheImportedFolderGivesTheSampleFoldersAnswers) {
  // The import reads the CSV folder written in SetUp and fills imported_, the folder that
  // ExpectSameAnswers reads.
  const CliRun run = RunCliCommand({"import-nasr", csv_.string(), imported_.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the start of the summary is matched, so the wording after "runways and " is free to
  // change.
  EXPECT_NE(run.out.find("Wrote 369 airports, 629 runways and "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Nothing was left out."), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("reopen the Options window"), std::string::npos);
  // Progress text goes to stderr and the summary to stdout.
  EXPECT_NE(run.err.find("Building the indexes"), std::string::npos);
  ExpectSameAnswers();
}

TEST_F(NasrSampleImportTest, TheZipsAsDownloadedGiveTheSameFolder) {
  // The first import is the reference folder that the zip import must match byte for byte.
  ASSERT_EQ(RunCliCommand({"import-nasr", csv_.string(), imported_.string()}).status, 0);
  const std::string facilities = FileText(imported_ / "NfdcFacilities.xls");
  const std::string runways = FileText(imported_ / "NfdcRunways.xls");

  std::vector<std::pair<std::string, std::string>> apt;
  for (const char* name : {"APT_BASE.csv", "APT_RWY.csv", "APT_RWY_END.csv", "APT_CON.csv"}) {
    apt.emplace_back(name, FileText(csv_ / name));
  }
  // The structure file carries only its header line and sits next to the four APT tables.
  apt.emplace_back("APT_CSV_DATA_STRUCTURE.csv", "\"CSV_FILE\",\"COLUMN_NAME\"\r\n");
  // The APT entries lie at the zip's root and FRQ.csv lies inside FRQ_CSV/, so the import must
  // find files at both depths.
  WriteZip(temp_ / "06_Aug_2026_APT_CSV.zip", "", apt);
  WriteZip(temp_ / "06_Aug_2026_FRQ_CSV.zip", "FRQ_CSV/",
           {{"FRQ.csv", FileText(csv_ / "FRQ.csv")}});
  const fs::path zipped = temp_ / "zipped";
  // The two zips in either order.
  const CliRun run = RunCliCommand({"import-nasr", (temp_ / "06_Aug_2026_FRQ_CSV.zip").string(),
                                    (temp_ / "06_Aug_2026_APT_CSV.zip").string(), zipped.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FileText(zipped / "NfdcFacilities.xls"), facilities);
  EXPECT_EQ(FileText(zipped / "NfdcRunways.xls"), runways);

  // The APT zip alone must fail, because FRQ.csv is missing; the target is a folder that nothing
  // else writes.
  const CliRun aptOnly = RunCliCommand(
      {"import-nasr", (temp_ / "06_Aug_2026_APT_CSV.zip").string(), temp_.DataFolder() + "x"});
  EXPECT_NE(aptOnly.status, 0);
  EXPECT_NE(aptOnly.err.find("No FRQ.csv in"), std::string::npos) << aptOnly.err;
}

// Every column the NASR files carry comes back as the sample has it.
TEST_F(NasrSampleImportTest, EveryColumnTheCsvCarriesComesBack) {
  ASSERT_EQ(RunCliCommand({"import-nasr", csv_.string(), imported_.string()}).status, 0);
  // Columns the CSV files do not carry: the boundary ARTCC, emergency status, arresting gear,
  // operations counts.
  const std::set<std::size_t> facilitiesGone = {36, 37, 38, 61, 62, 79, 80, 81, 82, 83,
                                                84, 85, 86, 87, 88, 89, 90, 91, 92};
  const std::set<std::size_t> runwaysGone = {19, 54};
  for (const auto& [name, gone] : {std::pair{"NfdcFacilities.xls", facilitiesGone},
                                   std::pair{"NfdcRunways.xls", runwaysGone}}) {
    const auto sample = SplitTextLines(FileText(sample_ / name));
    const auto imported = SplitTextLines(FileText(imported_ / name));
    // Line counts must match before the line-by-line walk, which indexes imported with the
    // sample's line numbers.
    ASSERT_EQ(imported.size(), sample.size()) << name;
    int differences = 0;
    std::vector<std::string> a;
    std::vector<std::string> b;
    // The cap is checked per line, so reporting stops after the line in which the tenth difference
    // for this file appears.
    for (std::size_t line = 0; line < sample.size() && differences < 10; ++line) {
      SplitTabs(sample[line], a);
      SplitTabs(imported[line], b);
      // Both rows are padded to the longer width with empty strings, so a short row shows up
      // column by column.
      a.resize(std::max(a.size(), b.size()));
      b.resize(a.size());
      for (std::size_t column = 0; column < a.size(); ++column) {
        // Column numbers count from zero, as SplitTabs yields them.
        if (gone.contains(column) || a[column] == b[column]) continue;
        ADD_FAILURE() << name << " line " << line + 1 << " column " << column << ": \"" << b[column]
                      << "\", the sample has \"" << a[column] << "\"";
        ++differences;
      }
    }
  }
}

}  // namespace
}  // namespace kestro::nasr
