/*
 * Turns the five NASR files into the facilities and runways extracts and their three index files,
 * then puts all of them into the data folder. BuildExtracts first reads FRQ, APT_CON and
 * APT_RWY_END into lookup tables. It then maps each APT_BASE row to a facilities line and each
 * APT_RWY row to a runways line, dropping runways whose site was not written. ImportNasr writes
 * both extracts to ".new" files and builds the indexes from those pending files. It then writes
 * the index files and only after that renames every file into place. PendingFile deletes a written
 * but unplaced file when it is destroyed.
 */
#include "nasr/nasr_import.h"

#include <array>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "common/atomic_file.h"
#include "common/data_error.h"
#include "common/text_file.h"
#include "data/extract_column_names.h"
#include "data/index_builder.h"
#include "nasr/nasr_columns.h"
#include "nasr/nasr_contacts.h"
#include "nasr/nasr_facility.h"
#include "nasr/nasr_frequencies.h"
#include "nasr/nasr_runway.h"

namespace kestro::nasr {
namespace {

// A progress message is sent once every 5000 rows of each visited file.
constexpr std::size_t kProgressEvery = 5000;

constexpr std::array<std::size_t, 12> kRequiredBase{
    AptBase::kSiteNo,  AptBase::kSiteTypeCode, AptBase::kArptId, AptBase::kArptName,
    AptBase::kLatDeg,  AptBase::kLatMin,       AptBase::kLatSec, AptBase::kLongDeg,
    AptBase::kLongMin, AptBase::kLongSec,      AptBase::kElev,   AptBase::kTwrTypeCode};
constexpr std::array<std::size_t, 5> kRequiredRunway{AptRwy::kSiteNo, AptRwy::kSiteTypeCode,
                                                     AptRwy::kRwyId, AptRwy::kRwyLen,
                                                     AptRwy::kSurfaceTypeCode};

template <std::size_t N>
void AppendLine(std::string& text, const std::array<std::string_view, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) text += '\t';
    text += fields[i];
  }
  // Every line, including the header line, ends in CR LF.
  text += "\r\n";
}

void AppendLine(std::string& text, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += '\t';
    text += fields[i];
  }
  text += "\r\n";
}

// A file written beside its final name, put in place only when everything is ready, and removed
// again when the import stops before.
class PendingFile {
 public:
  PendingFile(std::filesystem::path target, std::string contents)
      : target_(std::move(target)), pending_(target_), contents_(std::move(contents)) {
    // The pending path is the target with ".new" appended, so "x.txt" is staged as "x.txt.new".
    pending_ += ".new";
  }
  ~PendingFile() {
    std::error_code ignored;
    // Only a file that was written and never renamed is removed. A failed write leaves written_
    // false, so nothing is removed in that case.
    if (written_ && !placed_) std::filesystem::remove(pending_, ignored);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // Taking other's written_ and resetting it to false stops the moved-from object's destructor
  // from deleting the file that this object now owns.
  PendingFile(PendingFile&& other) noexcept
      : target_(std::move(other.target_)),
        pending_(std::move(other.pending_)),
        contents_(std::move(other.contents_)),
        written_(std::exchange(other.written_, false)),
        placed_(other.placed_) {}
  PendingFile& operator=(PendingFile&&) = delete;

  // An empty text on success, else why not.
  [[nodiscard]] std::string Write() {
    std::string failure = WriteFileAtomic(pending_, contents_);
    written_ = failure.empty();
    // The text is dropped after the first attempt, whether or not it succeeded, so each file's
    // Write is called once.
    contents_.clear();
    contents_.shrink_to_fit();
    return failure;
  }
  [[nodiscard]] std::string Place() {
    std::error_code error;
    // A successful rename replaces any existing target of that name.
    std::filesystem::rename(pending_, target_, error);
    if (error)
      return "Cannot rename " + pending_.string() + " to " + target_.string() + ". " +
             error.message();
    placed_ = true;
    return {};
  }
  [[nodiscard]] const std::filesystem::path& pending() const noexcept { return pending_; }
  [[nodiscard]] const std::filesystem::path& target() const noexcept { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path pending_;
  std::string contents_;
  bool written_ = false;
  bool placed_ = false;
};

struct Extracts {
  std::string facilities;
  std::string runways;
};

Extracts BuildExtracts(const NasrFiles& files, NasrImportResult& result,
                       const NasrProgress& progress) {
  ImportTally& tally = result.skipped;
  progress("Reading " + files.frq.name);
  // The three tables must exist before APT_BASE and APT_RWY are visited. MapFacility looks up
  // contacts and frequencies, and MapRunway reads the ends.
  const FrequencyTable frequencies = ReadFrequencies(files.frq, tally);
  progress("Reading " + files.aptCon.name);
  const ContactTable contacts = ReadContacts(files.aptCon, tally);
  progress("Reading " + files.aptRwyEnd.name);
  RunwayEnds ends(files.aptRwyEnd, tally);

  Extracts extracts;
  AppendLine(extracts.facilities, kFacilitiesColumnNames);
  // This holds the site keys of the facilities actually written. The runway pass uses it to drop
  // runways whose site was skipped.
  std::unordered_set<std::string> sites;
  std::size_t rows = 0;
  (void)VisitCsvRecords(
      files.aptBase, AptBase::kNames, kRequiredBase, tally, [&](const CsvRecord& record) {
        if (++rows % kProgressEvery == 0)
          progress(files.aptBase.name + ": " + std::to_string(rows) + " sites");
        FacilityLine line = MapFacility(record, contacts, frequencies);
        switch (line.outcome) {
          case FacilityLine::Outcome::kOtherHemisphere:
            tally.Skip(kOtherHemisphereSites, line.identifier);
            return;
          case FacilityLine::Outcome::kUnparsed:
            tally.Skip(kUnparsedRows, record.Where(files.aptBase.name) + ": " + line.problem);
            return;
          case FacilityLine::Outcome::kWritten:
            break;
        }
        AppendLine(extracts.facilities, line.fields);
        sites.insert(line.siteKey);
        ++result.airports;
        result.frequencies += line.frequencies;
      });
  progress(files.aptBase.name + ": " + std::to_string(result.airports) + " sites written");

  AppendLine(extracts.runways, kRunwaysColumnNames);
  // The counter is reset so that runway progress counts from zero.
  rows = 0;
  (void)VisitCsvRecords(
      files.aptRwy, AptRwy::kNames, kRequiredRunway, tally, [&](const CsvRecord& record) {
        if (++rows % kProgressEvery == 0)
          progress(files.aptRwy.name + ": " + std::to_string(rows) + " runways");
        RunwayLine line = MapRunway(record, ends);
        if (line.fields.empty()) {
          tally.Skip(kUnparsedRows, record.Where(files.aptRwy.name) + ": " + line.problem);
          return;
        }
        if (!sites.contains(line.siteKey)) {
          // fields[2] holds the runway identifier, copied from RWY_ID.
          tally.Skip(kRunwaysOfSkippedSites, line.siteKey + " " + line.fields[2]);
          return;
        }
        AppendLine(extracts.runways, line.fields);
        ++result.runways;
      });
  progress(files.aptRwy.name + ": " + std::to_string(result.runways) + " runways written");
  return extracts;
}

}  // namespace

NasrImportResult ImportNasr(const NasrFiles& files, const DataFiles& store,
                            const NasrProgress& progress) {
  NasrImportResult result;
  Extracts extracts;
  try {
    extracts = BuildExtracts(files, result, progress);
  } catch (const DataError& failure) {
    result.message = failure.what();
    return result;
  }
  // Files that hold no usable airport are not the FAA's; they must not replace a working folder.
  if (result.airports == 0) {
    result.message = files.aptBase.name + " holds no airport that could be read.";
    return result;
  }

  // An empty DataFolder means the current directory.
  const std::filesystem::path folder = store.DataFolder.empty() ? "." : store.DataFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    result.message = "Cannot create the data folder " + folder.string() + ". " + error.message();
    return result;
  }

  // The extract files first, so the indexes can be built from them as they will stand.
  std::vector<PendingFile> pending;
  // The reserve covers all five files, so the emplace_back calls below never reallocate.
  // pending[0] stays the facilities file and pending[1] the runways file.
  pending.reserve(5);
  pending.emplace_back(store.FacilitiesFile(), std::move(extracts.facilities));
  pending.emplace_back(store.RunwaysFile(), std::move(extracts.runways));
  for (PendingFile& file : pending) {
    std::string failure = file.Write();
    if (!failure.empty()) {
      result.message = std::move(failure);
      return result;
    }
  }
  progress("Building the indexes");
  try {
    // The indexes are built from the ".new" files, which hold exactly the text that will be
    // placed.
    FacilityIndexes facilities = BuildFacilityIndexes(pending[0].pending());
    std::vector<std::string> runways = BuildRunwayIndex(pending[1].pending());
    pending.emplace_back(store.NameIndexFile(), JoinLinesCrLf(facilities.nameIndex));
    pending.emplace_back(store.LonIndexFile(), JoinLinesCrLf(facilities.lonIndex));
    pending.emplace_back(store.RunwayIndexFile(), JoinLinesCrLf(runways));
  } catch (const DataError& failure) {
    result.message = failure.what();
    return result;
  }
  // The loop starts at 2 because the two extracts were already written above.
  for (std::size_t i = 2; i < pending.size(); ++i) {
    std::string failure = pending[i].Write();
    if (!failure.empty()) {
      result.message = std::move(failure);
      return result;
    }
  }
  // Files are renamed in the order they were added. result.written lists only the files renamed
  // before any failure.
  for (PendingFile& file : pending) {
    std::string failure = file.Place();
    if (!failure.empty()) {
      result.message = std::move(failure);
      return result;
    }
    result.written.push_back(file.target());
  }
  result.ok = true;
  return result;
}

}  // namespace kestro::nasr
