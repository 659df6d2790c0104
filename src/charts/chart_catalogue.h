#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_file.h"
#include "charts/raster_map.h"

namespace kestro {

// The chart catalogue is the data folder itself: every search scans its chart files afresh.
// Folder listings come in no useful order on Linux, so chart files are taken sorted by name
// (byte order); "the first listed" is the same on every machine.

// The files of the folder whose extension is the given one without regard to letter case
// (".ini", ".bmp"), sorted by file name in byte order.
[[nodiscard]] std::vector<std::filesystem::path> ChartFolderFiles(const std::string& dataFolder,
                                                                  std::string_view extension);

// One chart file as the search reads it: values by name, without regard to section or letter
// case, the first matching line winning.
struct ChartFileSummary {
  std::filesystem::path path;
  std::string name;  // MapFileName; empty for files that are no chart file (MapConfig.ini)
  DateTime date = 0;
  double latBottom = 0;
  double lonLeft = 0;
  double latTop = 0;
  double lonRight = 0;
  bool calibrated = false;  // MapXLeft > 0 and MapYBottom > 0
};
// Throws DataError naming the file when a chart file's bounds or date do not convert.
[[nodiscard]] ChartFileSummary ReadChartFileSummary(const std::filesystem::path& path);
// Every chart file of the folder, in the order the search takes them; files without a name
// are left out. Throws DataError as ReadChartFileSummary.
[[nodiscard]] std::vector<ChartFileSummary> ListChartFiles(const std::string& dataFolder);

// The base name of the chart to show at the position, or empty when none covers it. The chart on
// show stays while the position is strictly inside it and its kind matches the mode (an airport
// diagram in diagram mode, any other chart outside it), unless force is set; otherwise the
// newest covering chart wins, in diagram mode the newest covering diagram, and between equal dates
// the file listed first. Throws DataError (see ListChartFiles); the chart is never changed.
[[nodiscard]] std::string FindChartFor(const std::string& dataFolder, const RasterMap& current,
                                       bool diagramMode, bool force, double lat, double lon);

// What SelectChartFor did.
struct ChartSelection {
  int result =
      -1;  // -1 no chart covers the position, 0 the chart on show, 1 another one made current
  ChartApplyResult apply;  // of the new chart's file, when result is 1
};
// Makes the chart found for the position current: reset, its name into the model, its chart file
// applied. Throws DataError from the search, before anything changed.
ChartSelection SelectChartFor(const std::string& dataFolder, RasterMap& chart,
                              ChartFileModel& model, bool diagramMode, bool force, double lat,
                              double lon);

// The MapConfig.ini section of a chart: an airport diagram ("AD" and one more character at its
// end) is its own series; a terminal area chart is the text up to and with " TAC"; a sectional
// ("place edition North") drops the edition. A name that follows none of these (no blank left of
// its sixth character from the end) is its own series name.
[[nodiscard]] std::string ChartSeriesName(std::string_view name);

// The images of the folder offered for calibration: "X.bmp" whose lower-cased folder + X +
// ".ini" holds " tac ", "south" or "north", and which has no chart file. Sorted by name; each
// entry is the image's file name.
[[nodiscard]] std::vector<std::string> NonConfiguredCharts(const std::string& dataFolder);

}  // namespace kestro
