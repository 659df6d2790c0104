#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "charts/raster_map.h"

namespace kestro {

// The chart file "<name>.ini" is the saved state of the calibration window's edit boxes: section
// [MapInfo], one key per box, in this order in a new file. The engine holds the boxes' texts; the
// calibration window displays them.
enum class ChartKey : std::size_t {
  MapFileName,
  MapDate,
  MapHeight,
  MapWidth,
  MapSTP1,
  MapSTP2,
  MapCMer,
  MapLOPO,
  MapLatBottom,
  MapLonLeft,
  MapLatTop,
  MapLonRight,
  GridIncrement,
  MapYBottom,
  MapXLeft,
  MapYTop,
  MapXRight,
  MapScale,
  MapRotate,
};
inline constexpr std::size_t kChartKeyCount = 19;
inline constexpr std::array<std::string_view, kChartKeyCount> kChartKeyNames = {
    "MapFileName", "MapDate",     "MapHeight",     "MapWidth",     "MapSTP1",
    "MapSTP2",     "MapCMer",     "MapLOPO",       "MapLatBottom", "MapLonLeft",
    "MapLatTop",   "MapLonRight", "GridIncrement", "MapYBottom",   "MapXLeft",
    "MapYTop",     "MapXRight",   "MapScale",      "MapRotate"};
inline constexpr std::string_view kChartFileSection = "MapInfo";

// The boxes' texts, and whether the chart on show took all of them when they were last applied.
struct ChartFileModel {
  std::array<std::string, kChartKeyCount> texts;
  bool appliedWhole = true;

  ChartFileModel();  // every box empty but GridIncrement ("0.5"), as the chart window starts them
  [[nodiscard]] std::string& operator[](ChartKey key) {
    return texts[static_cast<std::size_t>(key)];
  }
  [[nodiscard]] const std::string& operator[](ChartKey key) const {
    return texts[static_cast<std::size_t>(key)];
  }
};

// A name a chart may carry: not empty, and no folder in it. A chart's name is a base name in the
// data folder, never a path elsewhere, whatever a chart file holds.
[[nodiscard]] bool IsUsableChartName(std::string_view name) noexcept;

// A file of a chart in the data folder: the exact name first, then one that differs only in
// letter case. extension is ".bmp", ".ini" or ".htm".
[[nodiscard]] std::filesystem::path ChartFilePath(const std::string& dataFolder,
                                                  const std::string& name,
                                                  std::string_view extension);

// Reads the keys the file holds into the texts; a key the file lacks keeps its text.
void LoadChartFile(const std::filesystem::path& path, ChartFileModel& model);
// Writes every text to the file, keeping its other keys, comments and sections. An empty text on
// success, else the message of the failed write.
[[nodiscard]] std::string SaveChartFile(const std::filesystem::path& path,
                                        const ChartFileModel& model);

// What ApplyChartFile did: whole, or stopped at the first text that did not convert.
struct ChartApplyResult {
  bool whole = true;
  std::string message;  // names the file and the key when it stopped
};

// Loads the chart file of the name in MapFileName when it exists (and the name is usable), then
// copies the texts into the
// chart in order, stopping at the first one that does not convert; the fields after it keep their
// values. A model that did not apply whole is never written back by ShowChartValues.
ChartApplyResult ApplyChartFile(const std::string& dataFolder, ChartFileModel& model,
                                RasterMap& chart);

// Copies the chart into the texts in the file's formats and reads Scale and Rotate back from
// their six-decimal texts; writes nothing.
void ChartValuesToTexts(RasterMap& chart, ChartFileModel& model);

// The first box, in the order ApplyChartFile takes them, whose text does not convert; nothing
// when all do. Save names it instead of writing a file that would stop every later apply.
[[nodiscard]] std::optional<ChartKey> FirstUnconvertibleText(const ChartFileModel& model);

// Copies the chart into the texts in the file's formats, reads Scale and Rotate back from their
// six-decimal texts (so the georeferencing in use is the one the file will give after a
// restart), and writes the file when the name is not empty. Does nothing while the model holds
// texts that did not apply: the user corrects them and saves. A name that is not usable is never
// written. An empty text on success, else
// the message of the failed write.
[[nodiscard]] std::string ShowChartValues(const std::string& dataFolder, RasterMap& chart,
                                          ChartFileModel& model);

}  // namespace kestro
