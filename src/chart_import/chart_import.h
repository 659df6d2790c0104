#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart_import/chart_geometry.h"

namespace kestro {

struct ChartImportOptions {
  std::optional<std::string> name;  // the chart's name; made from the image's name when not set
  std::optional<ChartBox> box;      // the chart box; the largest 0.5-degree box inside otherwise
};

struct ChartImportResult {
  bool ok = false;
  std::string message;  // why nothing was written, when not ok
  std::string name;
  std::string seriesName;  // the MapConfig.ini section the chart's editions share
  std::string date;        // MapDate
  ChartBox box;
  bool boxFromGrid = false;  // the box was worked out, not given
  RasterMap chart;           // the calibration written
  double modelErrorPixels = 0;
  std::vector<std::string> warnings;
  std::vector<std::filesystem::path> written;
};

// Grid step of the box worked out when none is given, in degrees.
inline constexpr double kChartBoxStep = 0.5;

// The name a chart gets from its image's name and edition: "<place> TAC <YYYYMMDD>" for a
// terminal area chart ("Seattle TAC.tif"), "<place> SEC <YYYYMMDD> Chart" for a sectional or any
// other image. The place keeps its letter case. edition is eight digits.
[[nodiscard]] std::string ChartNameFor(std::string_view imageName, std::string_view edition);

// Why a name cannot be a chart's, or empty: it must be a usable file base name and must not hold
// an upper-case "AD", which marks an airport diagram.
[[nodiscard]] std::string ChartNameProblem(std::string_view name);

// Adds an FAA GeoTIFF chart (a ".tif", or the zip it comes in) to the data folder: the image as
// an 8-bit bitmap with the file's own colours, the metadata page beside it, and the chart file,
// calibrated from the file's projection and georeferencing. The date is the metadata page's
// Ending_Date. Every file is written under a temporary name and renamed into place only when all
// are complete; a file that cannot be used leaves nothing behind. Other files of the folder
// (MapConfig.ini included) are not touched.
[[nodiscard]] ChartImportResult ImportChart(const std::filesystem::path& tifOrZip,
                                            const std::string& dataFolder,
                                            const ChartImportOptions& options);

}  // namespace kestro
