/*
 * Pulls chart calibration values out of a metadata page and turns its dates into the MapDate form.
 * ReadMetadataPage splits the page into lines and tries each key on each line through
 * MetadataValue. MetadataDateText then normalizes the raw date values.
 */
#include "charts/metadata_page.h"

#include "common/ascii_case.h"
#include "common/date_time.h"
#include "common/line_split.h"

namespace kestro {

std::optional<std::string> MetadataValue(std::string_view line, std::string_view key) {
  const std::string marker = "<em>" + std::string(key) + ":</em>";
  if (line.find(marker) == std::string_view::npos) return std::nullopt;
  constexpr std::string_view kEmEnd = "</em>";
  // This is the line's first "</em>", which may belong to an earlier tag than the marker.
  const std::size_t emEnd = line.find(kEmEnd);  // found: the marker holds one
  const std::size_t start = emEnd + kEmEnd.size();
  const std::size_t dtEnd = line.find("</dt>");
  // With no "</dt>", or one before the value's start, the value runs to the line's end.
  const std::size_t end = dtEnd == std::string_view::npos || dtEnd < start ? line.size() : dtEnd;
  return std::string(Trim(line.substr(start, end - start)));
}

MetadataPage ReadMetadataPage(std::string_view page) {
  MetadataPage values;
  for (std::size_t at = 0; at < page.size();) {
    const TextLine next = NextLine(page, at);
    const std::string_view line = page.substr(next.begin, next.end - next.begin);
    at = next.next;
    // This is a cheap skip for lines that cannot hold any marker.
    if (line.find("<em>") == std::string_view::npos) continue;
    // For single values a later matching line replaces an earlier one; one line may fill several
    // fields.
    if (auto value = MetadataValue(line, "Beginning_Date")) values.beginningDate = std::move(value);
    if (auto value = MetadataValue(line, "Ending_Date")) values.endingDate = std::move(value);
    if (auto value = MetadataValue(line, "Standard_Parallel"))
      values.standardParallels.push_back(std::move(*value));
    if (auto value = MetadataValue(line, "Longitude_of_Central_Meridian"))
      values.centralMeridian = std::move(value);
    if (auto value = MetadataValue(line, "Latitude_of_Projection_Origin"))
      values.originLatitude = std::move(value);
  }
  return values;
}

std::optional<std::string> MetadataDateText(std::string_view value) {
  value = Trim(value);
  if (const auto date = ParseMonthDayYear(value)) return FormatMonthDayYear(*date);
  // Only the first eight characters are used: "20051020000000" gives "10/20/2005".
  if (value.size() < 8) return std::nullopt;
  const std::string text = std::string(value.substr(4, 2)) + "/" + std::string(value.substr(6, 2)) +
                           "/" + std::string(value.substr(0, 4));
  // A month or day out of range, such as "20051340", gives nothing.
  if (!ParseMonthDayYear(text)) return std::nullopt;
  return text;
}

}  // namespace kestro
