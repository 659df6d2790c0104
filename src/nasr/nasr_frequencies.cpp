/*
 * Builds a table of CTAF and UNICOM frequencies per airport from the FRQ.csv rows. ReadFrequencies
 * visits each record, keeps only rows whose FREQ_USE names CTAF or UNICOM as a whole word, and
 * normalises the leading megahertz with FrequencyText. It files each value under the upper-cased
 * serviced facility, or under the facility column when that is blank. A row with an unreadable
 * frequency is counted in the tally as unparsed. UnicomText later joins one airport's collected
 * UNICOMs into a single text.
 */
#include "nasr/nasr_frequencies.h"

#include <algorithm>
#include <array>

#include "common/ascii_case.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "nasr/nasr_columns.h"

namespace kestro::nasr {
namespace {

[[nodiscard]] bool IsWordCharacter(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// True when the text holds the word on its own ("CTAF", "CTAF/UNICOM", "UNICOM; CTAF").
[[nodiscard]] bool HasWord(std::string_view text, std::string_view word) noexcept {
  // Runs of letters and digits are compared whole. "CTAF/UNICOM" splits into "CTAF" and "UNICOM",
  // while "CTAFX" never matches "CTAF". Because the comparison is folded, "ctaf" matches too.
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && !IsWordCharacter(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    if (end > at && SameTextFolded(text.substr(at, end - at), word)) return true;
    at = end;
  }
  return false;
}

// The megahertz at the start of FREQ ("122.9", "122.8 (NON-STD)"), as "%.3f".
[[nodiscard]] std::optional<std::string> FrequencyText(std::string_view value) {
  value = Trim(value);
  std::size_t end = 0;
  // Only digits and dots are taken, so "122.8 (NON-STD)" stops at the blank and yields "122.8",
  // which is formatted as "122.800".
  while (end < value.size() && ((value[end] >= '0' && value[end] <= '9') || value[end] == '.'))
    ++end;
  const auto megahertz = ParseDouble(value.substr(0, end));
  // An empty or unparseable prefix is rejected, and so is zero or any value of 10000 and above.
  if (!megahertz || *megahertz <= 0 || *megahertz >= 10000) return std::nullopt;
  return Format("%.3f", *megahertz);
}

constexpr std::array<std::size_t, 3> kRequired{Frq::kServicedFacility, Frq::kFreq, Frq::kFreqUse};

}  // namespace

std::string AirportFrequencies::UnicomText() const {
  std::string text;
  for (const std::string& unicom : unicoms) {
    if (!text.empty()) text += ' ';
    text += unicom;
  }
  return text;
}

FrequencyTable ReadFrequencies(const CsvFile& file, ImportTally& tally) {
  FrequencyTable table;
  (void)VisitCsvRecords(file, Frq::kNames, kRequired, tally, [&](const CsvRecord& record) {
    const std::string_view use = record.Get(Frq::kFreqUse);
    const bool ctaf = HasWord(use, "CTAF");
    const bool unicom = HasWord(use, "UNICOM");
    if (!ctaf && !unicom) return;
    std::string_view airport = record.Get(Frq::kServicedFacility);
    if (airport.empty()) airport = record.Get(Frq::kFacility);
    if (airport.empty()) return;
    const auto frequency = FrequencyText(record.Get(Frq::kFreq));
    if (!frequency) {
      tally.Skip(kUnparsedRows, record.Where(file.name) + ": the frequency " +
                                    std::string(record.Get(Frq::kFreq)) + " is not a number");
      return;
    }
    // Upper-casing the key lets lookups by identifier match whatever case FRQ uses.
    AirportFrequencies& entry = table[ToUpperAscii(airport)];
    // Only the first CTAF row of an airport counts, and later CTAF rows are ignored.
    if (ctaf && entry.ctaf.empty()) entry.ctaf = *frequency;
    // A UNICOM value already listed is dropped, so "122.800" from two rows appears once.
    if (unicom &&
        std::find(entry.unicoms.begin(), entry.unicoms.end(), *frequency) == entry.unicoms.end()) {
      entry.unicoms.push_back(*frequency);
    }
  });
  return table;
}

}  // namespace kestro::nasr
