#include "charts/chart_metadata.h"

#include <algorithm>

#include "common/date_time.h"
#include "common/number_parse.h"
#include "common/text_file.h"

namespace kestro {
namespace {

[[nodiscard]] std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

[[nodiscard]] bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "mm/dd/yyyy" as it stands, or eight digits year, month, day turned round; anything else is
// left for the user to see in the box (Save then names it).
[[nodiscard]] std::string DateText(const std::string& value) {
  if (const auto date = ParseMonthDayYear(value)) return FormatMonthDayYear(*date);
  if (value.size() == 8 && AllDigits(value)) {
    return value.substr(4, 2) + "/" + value.substr(6, 2) + "/" + value.substr(0, 4);
  }
  return value;
}

}  // namespace

std::string MetadataValue(std::string_view line) {
  const std::size_t em = line.find("</em>");
  if (em == std::string_view::npos) return {};
  const std::size_t begin = em + 5;
  const std::size_t dt = line.find("</dt>");
  // A line whose "</dt>" is missing or comes first gives the rest of the line.
  const std::size_t end = (dt == std::string_view::npos || dt < begin) ? line.size() : dt;
  return std::string(Trimmed(line.substr(begin, end - begin)));
}

MetadataImport ImportChartMetadata(const std::vector<std::string>& lines, ChartFileModel& model) {
  for (const std::string& line : lines) {
    if (line.find("<em>Ending_Date:</em>") != std::string::npos) {
      model[ChartKey::MapDate] = DateText(MetadataValue(line));
    }
    if (line.find("<em>Standard_Parallel:</em>") != std::string::npos) {
      const std::string& first = model[ChartKey::MapSTP1];
      const auto value = ParseDouble(first);
      if (!value) {
        return {false, "'" + first +
                           "' in Std Parallel 1 is not a number; the import stopped there. "
                           "Put 0 into Std Parallel 1 and Std Parallel 2, press Save and Load "
                           "again."};
      }
      model[*value != 0 ? ChartKey::MapSTP2 : ChartKey::MapSTP1] = MetadataValue(line);
    }
    if (line.find("<em>Longitude_of_Central_Meridian:</em>") != std::string::npos) {
      model[ChartKey::MapCMer] = MetadataValue(line);
    }
    if (line.find("<em>Latitude_of_Projection_Origin:</em>") != std::string::npos) {
      model[ChartKey::MapLOPO] = MetadataValue(line);
    }
  }
  return {};
}

MetadataImport ImportChartMetadataFile(const std::string& dataFolder, ChartFileModel& model) {
  const std::string& name = model[ChartKey::MapFileName];
  const std::filesystem::path path = ChartFilePath(dataFolder, name, ".htm");
  const auto lines =
      IsUsableChartName(name) ? ReadTextLines(path) : std::optional<std::vector<std::string>>();
  if (!lines) return {false, "The metadata page " + path.string() + " cannot be read."};
  return ImportChartMetadata(*lines, model);
}

}  // namespace kestro
