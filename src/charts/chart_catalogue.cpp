/*
 * Scans the data folder for chart files and chart images and chooses charts from them, keeping
 * nothing between calls. ChartFolderFiles lists files of one extension sorted by name;
 * ReadChartFileSummary reads each .ini loosely into bounds, date and a calibration flag.
 * ListChartFiles and FindChartFor walk those summaries, and SelectChartFor applies FindChartFor's
 * choice to the chart and its model. ChartSeriesName and NonConfiguredCharts derive section names
 * and the images still waiting for calibration.
 */
#include "charts/chart_catalogue.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/number_parse.h"
#include "common/text_file.h"

namespace kestro {
namespace {

// The earliest date any chart may carry; a chart must be later to become the best.
const DateTime kNoDate = EncodeDate(1000, 1, 1);

// The value of the first line "name=value" whose name equals the wanted one without regard to
// case, in any section.
[[nodiscard]] std::optional<std::string_view> ValueOf(const std::vector<std::string>& lines,
                                                      std::string_view wanted) {
  // Lines without '=' (section headers among them) are skipped; the first matching line wins.
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Both sides are trimmed and folded, so " mapLatTop = 45" answers "MAPLATTOP" with "45".
    if (SameTextFolded(Trim(std::string_view(line).substr(0, equals)), wanted)) {
      return Trim(std::string_view(line).substr(equals + 1));
    }
  }
  return std::nullopt;
}

[[nodiscard]] DataError ConversionError(const std::filesystem::path& path, std::string_view key,
                                        std::string_view text) {
  return DataError("'" + std::string(text) + "' is not a valid value for " + std::string(key) +
                   " in the chart file " + path.string() + ".");
}

[[nodiscard]] double NumberOf(const std::vector<std::string>& lines,
                              const std::filesystem::path& path, std::string_view key) {
  // A missing key becomes empty text, which fails to parse and throws with an empty value quoted.
  const std::string_view text = ValueOf(lines, key).value_or("");
  const auto value = ParseDouble(text);
  if (!value) throw ConversionError(path, key, text);
  return *value;
}

// ASCII letters only; other bytes are kept as they are.
[[nodiscard]] std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::vector<std::filesystem::path> ChartFolderFiles(const std::string& dataFolder,
                                                    std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // An empty data folder means the working directory.
  const std::filesystem::path folder = dataFolder.empty() ? "." : dataFolder;
  // Any listing error ends the walk quietly, keeping the files found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    // A name no longer than the extension, such as ".ini" itself, has no base name and is skipped.
    if (name.size() <= extension.size()) continue;
    if (!SameTextFolded(std::string_view(name).substr(name.size() - extension.size()), extension)) {
      continue;
    }
    files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return a.filename().string() < b.filename().string();
  });
  return files;
}

ChartFileSummary ReadChartFileSummary(const std::filesystem::path& path) {
  ChartFileSummary summary;
  summary.path = path;
  // An unreadable file gives no lines and so no name; it is skipped rather than thrown on.
  const std::vector<std::string> lines = ReadTextLines(path).value_or(std::vector<std::string>{});
  summary.name = std::string(ValueOf(lines, "MapFileName").value_or(""));
  // A file without a usable name is returned before its bounds are parsed, so a configuration file
  // never throws.
  if (!IsUsableChartName(summary.name)) {
    summary.name.clear();
    return summary;
  }
  summary.latTop = NumberOf(lines, path, "mapLatTop");
  summary.latBottom = NumberOf(lines, path, "mapLatBottom");
  summary.lonLeft = NumberOf(lines, path, "mapLonLeft");
  summary.lonRight = NumberOf(lines, path, "mapLonRight");
  const std::string_view dateText = ValueOf(lines, "mapDate").value_or("");
  const auto date = ParseMonthDayYear(dateText);
  if (!date) throw ConversionError(path, "mapDate", dateText);
  summary.date = *date;
  const auto xLeft = ParseInt(ValueOf(lines, "MapXLeft").value_or(""));
  const auto yBottom = ParseInt(ValueOf(lines, "MapYBottom").value_or(""));
  // Both values must parse and be positive; a missing or zero value means not calibrated.
  summary.calibrated = xLeft && yBottom && *xLeft > 0 && *yBottom > 0;
  return summary;
}

std::vector<ChartFileSummary> ListChartFiles(const std::string& dataFolder) {
  std::vector<ChartFileSummary> charts;
  for (const std::filesystem::path& path : ChartFolderFiles(dataFolder, ".ini")) {
    ChartFileSummary summary = ReadChartFileSummary(path);
    if (!summary.name.empty()) charts.push_back(std::move(summary));
  }
  return charts;
}

std::string FindChartFor(const std::string& dataFolder, const RasterMap& current, bool diagramMode,
                         bool force, double lat, double lon) {
  const bool currentIsDiagram = IsAirportDiagramName(current.FileName);
  // The chart on show is kept only when not forced, its kind matches the mode and the position is
  // inside it.
  if (!force && currentIsDiagram == diagramMode && InsideCurrentChart(current, lat, lon)) {
    return current.FileName;
  }
  std::string bestName;
  DateTime bestDate = kNoDate;
  bool bestIsDiagram = false;
  for (const std::filesystem::path& path : ChartFolderFiles(dataFolder, ".ini")) {
    const ChartFileSummary chart = ReadChartFileSummary(path);
    if (chart.name.empty()) continue;
    // The bounds are inclusive, so a position on a chart's edge counts as covered.
    if (!(chart.latBottom <= lat && lat <= chart.latTop && chart.lonLeft <= lon &&
          lon <= chart.lonRight)) {
      continue;
    }
    const bool isDiagram = IsAirportDiagramName(chart.name);
    // Strictly later, so between equal dates the file listed first stays the best.
    const bool later = chart.date > bestDate;
    // In diagram mode the first covering diagram beats any non-diagram, later diagrams beat
    // earlier ones, and non-diagrams are taken only while no diagram is found; outside diagram
    // mode diagrams are never taken.
    const bool take = (isDiagram && !bestIsDiagram && diagramMode) ||
                      (isDiagram && bestIsDiagram && diagramMode && later) ||
                      (!isDiagram && !bestIsDiagram && later);
    if (!take) continue;
    bestName = chart.name;
    bestDate = chart.date;
    bestIsDiagram = isDiagram;
  }
  return bestName;
}

ChartSelection SelectChartFor(const std::string& dataFolder, RasterMap& chart,
                              ChartFileModel& model, bool diagramMode, bool force, double lat,
                              double lon) {
  ChartSelection selection;
  const std::string name = FindChartFor(dataFolder, chart, diagramMode, force, lat, lon);
  // No covering chart leaves result at -1 and the chart untouched.
  if (name.empty()) return selection;
  if (name == chart.FileName) {
    selection.result = 0;
    return selection;
  }
  // The reset comes before the new name goes into the model, so the apply starts from a cleared
  // chart.
  ResetChart(chart);
  model[ChartKey::MapFileName] = name;
  selection.apply = ApplyChartFile(dataFolder, model, chart);
  selection.result = 1;
  return selection;
}

std::string ChartSeriesName(std::string_view name) {
  // Only the first "AD" is checked; it must start three characters before the end.
  const std::size_t ad = name.find("AD");
  if (ad != std::string_view::npos && ad + 3 == name.size()) return std::string(name);
  const std::size_t tac = name.find(" TAC");
  if (tac != std::string_view::npos) return std::string(name.substr(0, tac + 4));
  // "place edition North": the blank nearest left of the sixth character from the end (counted
  // from 1, position length - 6) starts the edition, which goes with that character.
  if (name.size() >= 7) {
    // For "Denver 98 North" (length 15) last is 8, the blank found is at 6, and the result is
    // "Denver" + " North".
    const std::size_t last = name.size() - 7;  // position length - 6, counted from 0
    const std::size_t blank = name.rfind(' ', last);
    if (blank != std::string_view::npos) {
      return std::string(name.substr(0, blank)) + std::string(name.substr(last + 1));
    }
  }
  return std::string(name);
}

std::vector<std::string> NonConfiguredCharts(const std::string& dataFolder) {
  std::vector<std::string> names;
  for (const std::filesystem::path& image : ChartFolderFiles(dataFolder, ".bmp")) {
    const std::string file = image.filename().string();
    // The extension matched case-insensitively and is longer than four characters only when more
    // than ".bmp", so dropping four leaves the base name.
    const std::string base = file.substr(0, file.size() - 4);
    // The test is on the lowered path text, folder included, not on any file's contents.
    const std::string test = Lower(dataFolder + base + ".ini");
    if (test.find(" tac ") == std::string::npos && test.find("south") == std::string::npos &&
        test.find("north") == std::string::npos) {
      continue;
    }
    std::error_code error;
    // An error while checking counts as no chart file, so the image is still offered.
    if (std::filesystem::exists(ChartFilePath(dataFolder, base, ".ini"), error)) continue;
    names.push_back(file);
  }
  return names;
}

}  // namespace kestro
