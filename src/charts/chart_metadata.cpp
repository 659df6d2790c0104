/*
 * Fills calibration boxes from the lines of a chart's metadata page. Each line is checked against
 * four keys by MetadataValue, and a match overwrites the matching text in the model. A
 * Standard_Parallel value is routed by the number already in Std Parallel 1.
 * ImportChartMetadataFile finds the page beside the chart file and runs the same import on its
 * lines.
 */
#include "charts/chart_metadata.h"

#include <utility>

#include "charts/metadata_page.h"
#include "common/number_parse.h"
#include "common/text_file.h"

namespace kestro {
namespace {

// "mm/dd/yyyy" as it stands, or eight digits year, month, day turned round; anything else is
// left for the user to see in the box (Save then names it).
[[nodiscard]] std::string DateText(const std::string& value) {
  return MetadataDateText(value).value_or(value);
}

}  // namespace

MetadataImport ImportChartMetadata(const std::vector<std::string>& lines, ChartFileModel& model) {
  for (const std::string& line : lines) {
    if (auto date = MetadataValue(line, "Ending_Date")) model[ChartKey::MapDate] = DateText(*date);
    if (auto parallel = MetadataValue(line, "Standard_Parallel")) {
      const std::string& first = model[ChartKey::MapSTP1];
      const auto value = ParseDouble(first);
      if (!value) {
        return {false, "'" + first +
                           "' in Std Parallel 1 is not a number; the import stopped there. "
                           "Put 0 into Std Parallel 1 and Std Parallel 2, press Save and Load "
                           "again."};
      }
      // With MapSTP1 "0", a first Standard_Parallel of "33" goes into MapSTP1; the next one finds
      // 33 there and goes into MapSTP2, and any later ones overwrite MapSTP2 again.
      model[*value != 0 ? ChartKey::MapSTP2 : ChartKey::MapSTP1] = std::move(*parallel);
    }
    if (auto meridian = MetadataValue(line, "Longitude_of_Central_Meridian")) {
      model[ChartKey::MapCMer] = std::move(*meridian);
    }
    if (auto origin = MetadataValue(line, "Latitude_of_Projection_Origin")) {
      model[ChartKey::MapLOPO] = std::move(*origin);
    }
  }
  return {};
}

MetadataImport ImportChartMetadataFile(const std::string& dataFolder, ChartFileModel& model) {
  const std::string& name = model[ChartKey::MapFileName];
  const std::filesystem::path path = ChartFilePath(dataFolder, name, ".htm");
  // An unusable name reads nothing and is reported as an unreadable page, with the path built from
  // that name.
  const auto lines =
      IsUsableChartName(name) ? ReadTextLines(path) : std::optional<std::vector<std::string>>();
  if (!lines) return {false, "The metadata page " + path.string() + " cannot be read."};
  return ImportChartMetadata(*lines, model);
}

}  // namespace kestro
