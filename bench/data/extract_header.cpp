/*
 * Builds the tab-separated header lines of the facilities and runways extract files from the
 * program's own column-name lists, with single tabs between names and none trailing.
 */
#include "extract_header.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/extract_column_names.h"

namespace kestro::bench {
namespace {

std::string JoinTabs(std::span<const std::string_view> names) {
  std::string line;
  for (const std::string_view name : names) {
    if (!line.empty()) line += '\t';
    line += name;
  }
  return line;
}

}  // namespace

std::string FacilitiesHeaderLine() {
  return JoinTabs(kFacilitiesColumnNames);
}

std::string RunwaysHeaderLine() {
  return JoinTabs(kRunwaysColumnNames);
}

}  // namespace kestro::bench
