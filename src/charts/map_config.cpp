/*
 * Loads, saves and checks one chart series' calibration values in MapConfig.ini. Each SeriesValues
 * group maps to a fixed table that pairs INI keys with calibration boxes, and every function walks
 * that table in order. The series section comes from the chart's MapFileName through
 * ChartSeriesName. The folder-level calls open the file afresh each time. Only SaveSeriesValues
 * writes the file to disk, and only after every key was stored in memory.
 */
#include "charts/map_config.h"

#include <span>

#include "charts/chart_catalogue.h"
#include "common/text_file.h"

namespace kestro {
namespace {

// One INI key, the box it fills and the text a load puts in the box when the key is absent.
struct SeriesKey {
  std::string_view key;
  ChartKey box;
  std::string_view missing;
};

constexpr SeriesKey kGridKeys[] = {{"GridLatBottom", ChartKey::MapLatBottom, "0"},
                                   {"GridLonLeft", ChartKey::MapLonLeft, "0"},
                                   {"GridLatTop", ChartKey::MapLatTop, "0"},
                                   {"GridLonRight", ChartKey::MapLonRight, "0"},
                                   {"GridIncrement", ChartKey::GridIncrement, "0.5"}};
constexpr SeriesKey kBoundsKeys[] = {{"LatBottom", ChartKey::MapLatBottom, "0"},
                                     {"LonLeft", ChartKey::MapLonLeft, "0"},
                                     {"LatTop", ChartKey::MapLatTop, "0"},
                                     {"LonRight", ChartKey::MapLonRight, "0"}};
constexpr SeriesKey kScaleKeys[] = {{"Scale", ChartKey::MapScale, "0"},
                                    {"Rotate", ChartKey::MapRotate, "0"}};

// For a value outside the enum the empty span makes every caller's loop do nothing.
[[nodiscard]] std::span<const SeriesKey> KeysOf(SeriesValues which) {
  switch (which) {
    case SeriesValues::Grid:
      return kGridKeys;
    case SeriesValues::Bounds:
      return kBoundsKeys;
    case SeriesValues::ScaleRotate:
      return kScaleKeys;
  }
  return {};
}

}  // namespace

// An empty data folder resolves the file against the current folder.
std::filesystem::path MapConfigPath(const std::string& dataFolder) {
  return ResolveFileName(dataFolder.empty() ? "." : dataFolder, "MapConfig.ini");
}

void LoadSeriesValues(const ProfileFile& file, std::string_view series, SeriesValues which,
                      ChartFileModel& model) {
  // Every key of the group overwrites its box, so a load never leaves an old value in the group.
  for (const SeriesKey& key : KeysOf(which)) {
    model[key.box] = file.ReadString(series, key.key, key.missing);
  }
}

bool StoreSeriesValues(ProfileFile& file, std::string_view series, SeriesValues which,
                       const ChartFileModel& model) {
  for (const SeriesKey& key : KeysOf(which)) {
    // The first failed write stops the loop; keys written before it stay only in memory.
    if (!file.WriteString(series, key.key, model[key.box])) return false;
  }
  return true;
}

void LoadSeriesValues(const std::string& dataFolder, SeriesValues which, ChartFileModel& model) {
  const ProfileFile file(MapConfigPath(dataFolder));
  LoadSeriesValues(file, ChartSeriesName(model[ChartKey::MapFileName]), which, model);
}

std::optional<std::string> MissingSeriesValue(const std::string& dataFolder, SeriesValues which,
                                              const ChartFileModel& model) {
  const ProfileFile file(MapConfigPath(dataFolder));
  const std::string series = ChartSeriesName(model[ChartKey::MapFileName]);
  for (const SeriesKey& key : KeysOf(which)) {
    // GridIncrement is skipped because its load default "0.5" is a usable value, unlike the "0" of
    // the others.
    if (key.box == ChartKey::GridIncrement) continue;
    if (!file.Find(series, key.key)) return std::string(key.key);
  }
  return std::nullopt;
}

std::string SaveSeriesValues(const std::string& dataFolder, SeriesValues which,
                             const ChartFileModel& model) {
  ProfileFile file(MapConfigPath(dataFolder));
  const std::string series = ChartSeriesName(model[ChartKey::MapFileName]);
  if (!StoreSeriesValues(file, series, which, model)) {
    return "The chart name \"" + model[ChartKey::MapFileName] +
           "\" cannot name a section of MapConfig.ini; nothing was saved.";
  }
  // Reached only when every key was stored, so a failed name never writes a partial section.
  return file.Save();
}

}  // namespace kestro
