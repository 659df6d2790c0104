/*
 * Finds each wanted column name's position in a CSV header once, so a record's fields are then
 * reached by the caller's column number without searching names again.
 */
#include "nasr/csv_columns.h"

#include "common/ascii_case.h"

namespace kestro {
// wanted is kept as a span, so the names must outlive this object for Missing to read them.
CsvColumns::CsvColumns(const std::vector<std::string>& header,
                       std::span<const std::string_view> wanted)
    : positions_(wanted.size(), kAbsent), wanted_(wanted), headerSize_(header.size()) {
  for (std::size_t at = 0; at < header.size(); ++at) {
    // Header names are trimmed here, while the wanted names are compared as given.
    const std::string_view name = Trim(header[at]);
    for (std::size_t column = 0; column < wanted.size(); ++column) {
      // The first column of a name wins.
      if (positions_[column] == kAbsent && SameTextFolded(name, wanted[column])) {
        positions_[column] = at;
      }
    }
  }
}

std::string_view CsvColumns::Get(const std::vector<std::string>& record,
                                 std::size_t column) const noexcept {
  if (column >= positions_.size()) return {};
  const std::size_t at = positions_[column];
  // An absent column and a field past the end of a short record both read as empty; only Has tells
  // a missing column from an empty field.
  if (at == kAbsent || at >= record.size()) return {};
  return Trim(record[at]);
}

bool CsvColumns::Has(std::size_t column) const noexcept {
  return column < positions_.size() && positions_[column] != kAbsent;
}

std::vector<std::string_view> CsvColumns::Missing() const {
  std::vector<std::string_view> missing;
  for (std::size_t column = 0; column < positions_.size(); ++column) {
    if (positions_[column] == kAbsent) missing.push_back(wanted_[column]);
  }
  return missing;
}

}  // namespace kestro
