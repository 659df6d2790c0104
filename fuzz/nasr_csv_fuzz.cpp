// The CSV reader and the whole NASR import on any bytes: the input's first part is read as one
// CSV text, then its five parts (separated by lines "@@") are imported as APT_BASE.csv,
// APT_RWY.csv, APT_RWY_END.csv, APT_CON.csv and FRQ.csv. Checked: a record's offset lies inside
// the text and reading again from it gives the same record; an import that succeeds writes
// extract lines of exactly 101 and 117 columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"
#include "data/airport_database.h"
#include "fuzz_support.h"
#include "nasr/csv_reader.h"
#include "nasr/nasr_import.h"

using kestro::fuzz::Require;

namespace {

void CheckReader(std::string_view text) {
  kestro::CsvReader reader(text);
  std::vector<std::string> fields;
  std::vector<std::string> again;
  std::int64_t lastLine = 0;
  for (int records = 0; records < 10000; ++records) {
    const auto status = reader.Next(fields);
    if (status == kestro::CsvReader::Status::kEnd) return;
    Require(reader.recordOffset() < text.size());
    Require(reader.recordLine() > lastLine);
    lastLine = reader.recordLine();
    if (status != kestro::CsvReader::Status::kRecord) continue;
    Require(!fields.empty());
    kestro::CsvReader from(text, reader.recordOffset(), reader.recordLine());
    Require(from.Next(again) == kestro::CsvReader::Status::kRecord && again == fields);
  }
}

void CheckLines(const std::filesystem::path& path, std::size_t columns) {
  const auto lines = kestro::ReadTextLines(path);
  Require(lines.has_value());
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    kestro::SplitTabs((*lines)[i], fields);
    Require(fields.size() == columns);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kestro::fuzz::FuzzFolder folder;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto parts = kestro::fuzz::SplitParts(input, 5);
  CheckReader(parts[0]);

  kestro::nasr::NasrFiles files;
  files.aptBase = {"APT_BASE.csv", std::string(parts[0])};
  files.aptRwy = {"APT_RWY.csv", std::string(parts[1])};
  files.aptRwyEnd = {"APT_RWY_END.csv", std::string(parts[2])};
  files.aptCon = {"APT_CON.csv", std::string(parts[3])};
  files.frq = {"FRQ.csv", std::string(parts[4])};
  folder.Clear();
  kestro::DataFiles store;
  store.DataFolder = folder.DataFolder();
  const auto result = kestro::nasr::ImportNasr(files, store, [](std::string_view) {});
  if (result.ok) {
    CheckLines(store.FacilitiesFile(), 101);
    CheckLines(store.RunwaysFile(), 117);
  }
  return 0;
}
