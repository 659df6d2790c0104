#include "data/fbo_file.h"

#include <algorithm>
#include <system_error>

#include "common/ascii_case.h"
#include "common/atomic_file.h"
#include "common/number_parse.h"
#include "common/text_file.h"
#include "common/user_messages.h"
#include "data/data_files.h"
#include "data/fbo_fields.h"

namespace kestro {
namespace {

// 100LL fields without a usable price rank behind every real price.
constexpr double kNoPriceRank = 100000.0;

// A line belongs to the airport when its Location, the text before the first comma, blank or
// control character, equals the identifier without regard to case. Testing the line's start
// keeps "ABC" from matching the lines of "ABCD".
[[nodiscard]] bool LineBelongsTo(std::string_view line, std::string_view identifier) noexcept {
  if (!StartsWithFolded(line, identifier)) return false;
  if (line.size() == identifier.size()) return true;
  const char next = line[identifier.size()];
  return next == ',' || static_cast<unsigned char>(next) <= 32;
}

// An identifier that would have to be quoted can never stand unquoted at a line's start.
[[nodiscard]] bool IsSearchableIdentifier(std::string_view identifier) noexcept {
  if (identifier.empty()) return false;
  return std::none_of(identifier.begin(), identifier.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 32 || c == ',' || c == '"';
  });
}

[[nodiscard]] bool CanAnswerOk(const FBOPriceFile& file, const std::string& question) {
  return file.messages == nullptr || file.messages->ConfirmOkCancel(question);
}

void Inform(const FBOPriceFile& file, const std::string& text) {
  if (file.messages != nullptr) file.messages->Information(text);
}

void ReportError(const FBOPriceFile& file, const std::string& text) {
  if (file.messages != nullptr) file.messages->Error(text);
}

[[nodiscard]] FBOFields EmptyFields() {
  return FBOFields(kFBOFieldCount);
}

[[nodiscard]] bool IsComment(std::string_view line) noexcept {
  return line.starts_with("//");
}

// A line break inside a field would survive the quoting but split the record in two when the
// file is read again, so captured text is kept on one line.
std::string OnOneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

}  // namespace

void SortFBOLines(std::vector<std::string>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return CompareTextFolded(a, b) < 0;
  });
}

std::filesystem::path FBOPriceFile::File() const {
  DataFiles files;
  files.DataFolder = dataFolder;
  files.fboBaseName = baseName;
  return files.FboFile();
}

void LoadFBOFile(FBOPriceFile& file, const std::string& dataFolder) {
  file.dataFolder = dataFolder;
  file.FBOLines.clear();
  file.commentLines.clear();
  file.unreadable = false;
  // Without a data folder the file would be looked for, and made, in the working folder.
  if (dataFolder.empty()) return;
  const std::filesystem::path path = file.File();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    // Only a convenience for the user who edits the file by hand; a read-only or missing data
    // folder must not stop the settings from being applied.
    (void)WriteFileAtomic(path, {});
    return;
  }
  auto lines = std::filesystem::is_regular_file(path, error) ? ReadTextLines(path) : std::nullopt;
  if (!lines) {
    // Never create an empty file over one that exists but cannot be read.
    ReportError(file, "Cannot read file " + path.string() + ".");
    file.unreadable = true;
    return;
  }
  for (std::string& line : *lines) {
    if (line.empty()) continue;
    (IsComment(line) ? file.commentLines : file.FBOLines).push_back(std::move(line));
  }
  SortFBOLines(file.FBOLines);
}

long FindFirstFBO(const FBOPriceFile& file, std::string_view identifier) {
  if (!IsSearchableIdentifier(identifier)) return -1;
  const auto& lines = file.FBOLines;
  // Every line that starts with the identifier sorts at or after the identifier itself, and the
  // airport's own lines (identifier, then a comma or a character of code 32 or less) come before
  // those of longer identifiers, so the run starts at the lower bound.
  auto at = std::lower_bound(lines.begin(), lines.end(), identifier,
                             [](const std::string& line, std::string_view key) {
                               return CompareTextFolded(line, key) < 0;
                             });
  // Hand-edited lines such as "ABC!x" can sort just before the run: step over them while they
  // share the identifier and a character no greater than ',' follows it.
  for (; at != lines.end(); ++at) {
    const std::string& line = *at;
    if (LineBelongsTo(line, identifier)) return static_cast<long>(at - lines.begin());
    if (!StartsWithFolded(line, identifier) || line.size() == identifier.size() ||
        static_cast<unsigned char>(line[identifier.size()]) > static_cast<unsigned char>(',')) {
      break;
    }
  }
  return -1;
}

AirportFBOs GetAirportFBOs(const FBOPriceFile& file, std::string_view identifier) {
  AirportFBOs result;
  result.first = FindFirstFBO(file, identifier);
  if (result.first < 0) {
    result.fields = EmptyFields();
    return result;
  }
  const auto& lines = file.FBOLines;
  double bestPrice = kNoPriceRank;
  for (auto i = static_cast<size_t>(result.first);
       i < lines.size() && LineBelongsTo(lines[i], identifier); ++i) {
    ++result.count;
    SplitFBOLine(WithoutDollarSigns(lines[i]), result.fields);
    const double price = ParseDouble(result.fields[kFBO100LL]).value_or(kNoPriceRank);
    if (price < bestPrice) {
      bestPrice = price;
      result.best = static_cast<long>(i);
    }
  }
  if (result.count > 1 && result.best >= 0) {
    SplitFBOLine(WithoutDollarSigns(lines[static_cast<size_t>(result.best)]), result.fields);
  }
  return result;
}

void RemoveAirportFBOs(FBOPriceFile& file, std::string_view identifier) {
  const std::string id(identifier);
  if (!CanAnswerOk(file, "Remove all FBOs at " + id + "?")) return;
  const long first = FindFirstFBO(file, identifier);
  if (first < 0) return;
  auto& lines = file.FBOLines;
  const auto begin = lines.begin() + first;
  const auto end = std::find_if_not(begin, lines.end(), [identifier](const std::string& line) {
    return LineBelongsTo(line, identifier);
  });
  lines.erase(begin, end);
  Inform(file, "All FBOs at " + id + " have been removed");
}

FoundFBORecord FindFBORecord(const FBOPriceFile& file, std::string_view location,
                             std::string_view name) {
  FoundFBORecord found;
  const auto& lines = file.FBOLines;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SplitFBOLine(lines[i], found.fields);
    if (found.fields[kFBOLocation] == location && found.fields[kFBOName] == name) {
      found.index = static_cast<long>(i);
      return found;
    }
  }
  found.fields = EmptyFields();
  return found;
}

bool MergeFBORecord(FBOPriceFile& file, std::string_view location, std::string_view name,
                    const CapturedFBO& captured) {
  std::string locationLine = OnOneLine(std::string(location));
  std::string nameLine = OnOneLine(std::string(name));
  if (IsComment(locationLine)) {
    ReportError(file, "The FBO record \"" + locationLine + "\" cannot be saved: a location " +
                          "starting with \"//\" would be read back as a comment.");
    return false;
  }
  FoundFBORecord record = FindFBORecord(file, locationLine, nameLine);
  const long found = record.index;
  // Only the nine fields of a record are written back; a hand-written line that split into more
  // has its surplus dropped.
  FBOFields fields = std::move(record.fields);
  fields.resize(kFBOFieldCount);
  fields[kFBOLocation] = std::move(locationLine);
  fields[kFBOName] = std::move(nameLine);
  if (captured.contact) fields[kFBOContact] = OnOneLine(*captured.contact);
  if (captured.comment) fields[kFBOComment] = OnOneLine(*captured.comment);
  if (found < 0) fields[kFBOService] = OnOneLine(captured.service);
  fields[kFBO100LL] = OnOneLine(captured.price100LL);
  fields[kFBOJetA] = OnOneLine(captured.priceJetA);
  fields[kFBOMogas] = OnOneLine(captured.priceMogas);
  fields[kFBODate] = OnOneLine(captured.date);
  if (found >= 0) file.FBOLines.erase(file.FBOLines.begin() + found);
  file.FBOLines.push_back(JoinFBOFields(fields));
  return true;
}

bool SaveFBOFile(FBOPriceFile& file, ChartAirports& chart) {
  if (file.unreadable) {
    ReportError(file, "The FBOs were not saved: " + file.File().string() +
                          " could not be read when the data folder was loaded, and saving now "
                          "would replace every record in it. Make the file readable and apply "
                          "the options again.");
    return false;
  }
  SortFBOLines(file.FBOLines);
  const std::string failure =
      WriteFileAtomic(file.File(), JoinLinesCrLf(file.commentLines) + JoinLinesCrLf(file.FBOLines));
  if (!failure.empty()) {
    ReportError(file, failure);
    return false;
  }
  RefreshFBOSummaries(file, chart);
  return true;
}

}  // namespace kestro
