/*
 * Builds the map from upper-case identifier to first line that lets NameIndexList find an
 * identifier without scanning its lines.
 */
#include "data/name_index.h"

#include "common/ascii_case.h"
#include "data/index_line.h"

namespace kestro {

void NameIndexList::Assign(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  firstLine_.clear();
  firstLine_.reserve(lines_.size());
  for (std::size_t position = 0; position < lines_.size(); ++position) {
    // try_emplace keeps the first position when an identifier repeats; "abc" and "ABC" fold to one
    // key.
    firstLine_.try_emplace(ToUpperAscii(IndexKey(lines_[position])), position);
  }
}

std::optional<std::size_t> NameIndexList::FirstLineOf(std::string_view identifier) const {
  const auto found = firstLine_.find(ToUpperAscii(identifier));
  if (found == firstLine_.end()) return std::nullopt;
  return found->second;
}

}  // namespace kestro
