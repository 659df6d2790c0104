#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "charts/chart_file.h"
#include "common/profile_file.h"

namespace kestro {

// "MapConfig.ini" in the data folder keeps calibration values per chart series (one section per
// ChartSeriesName), so a new edition of a chart starts from the values of the previous one. The
// values are the calibration boxes' texts as they stand.

enum class SeriesValues {
  Grid,        // GridLatBottom, GridLonLeft, GridLatTop, GridLonRight, GridIncrement
  Bounds,      // LatBottom, LonLeft, LatTop, LonRight
  ScaleRotate  // Scale, Rotate
};

[[nodiscard]] std::filesystem::path MapConfigPath(const std::string& dataFolder);

// Reads the group's keys of the section into the boxes: "0" for a missing key, "0.5" for a
// missing GridIncrement.
void LoadSeriesValues(const ProfileFile& file, std::string_view series, SeriesValues which,
                      ChartFileModel& model);
// Writes the group's boxes into the section; false when the section name cannot be stored.
bool StoreSeriesValues(ProfileFile& file, std::string_view series, SeriesValues which,
                       const ChartFileModel& model);

// The same on the data folder's MapConfig.ini, for the chart named in MapFileName. The save
// returns an empty text or the message of the failed write.
void LoadSeriesValues(const std::string& dataFolder, SeriesValues which, ChartFileModel& model);
[[nodiscard]] std::string SaveSeriesValues(const std::string& dataFolder, SeriesValues which,
                                           const ChartFileModel& model);

// The first key of the group that the chart's section of MapConfig.ini lacks (GridIncrement,
// which has a default of its own, aside); nothing when the section holds them all. The Quick
// steps load and save in one go, and must not save the "0" that stands for a missing key.
[[nodiscard]] std::optional<std::string> MissingSeriesValue(const std::string& dataFolder,
                                                            SeriesValues which,
                                                            const ChartFileModel& model);

}  // namespace kestro
