/*
 * Keeps the calibration boxes' texts in a ChartFileModel, stores them as the MapInfo section of
 * the chart's .ini file, and converts them into a RasterMap's fields and back. ApplyChartFile
 * loads the file named by the MapFileName text when it exists. It then walks kApplySteps in order,
 * stops at the first text that does not parse, and records that in appliedWhole. ShowChartValues
 * goes the other way: it formats the chart's fields into the texts and saves the file, but only
 * while appliedWhole holds, so a model that failed to apply never overwrites its file.
 * FirstUnconvertibleText runs the same steps on a scratch chart to find a bad box without touching
 * the real one.
 */
#include "charts/chart_file.h"

#include "common/form_fields.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "common/profile_file.h"
#include "common/text_file.h"

namespace kestro {
namespace {

// The keys in the order ApplyChartFile copies them into the chart.
struct ApplyStep {
  ChartKey key;
  enum class Kind { Text, Date, Real, Integer } kind;
  // A step sets only the pointer that matches its kind, real or integer, and leaves the other
  // null; Apply dereferences only the matching one.
  double RasterMap::*real = nullptr;
  std::int32_t RasterMap::*integer = nullptr;
};

// There are eighteen steps for nineteen keys: GridIncrement has no step, so it lives only in the
// texts and the file. Height and width come last here, although they are third and fourth in
// ChartKey, so a bad calibration text stops the apply before they are set.
const std::array<ApplyStep, 18> kApplySteps = {{
    {ChartKey::MapFileName, ApplyStep::Kind::Text},
    {ChartKey::MapDate, ApplyStep::Kind::Date},
    {ChartKey::MapSTP1, ApplyStep::Kind::Real, &RasterMap::StdParallel1},
    {ChartKey::MapSTP2, ApplyStep::Kind::Real, &RasterMap::StdParallel2},
    {ChartKey::MapCMer, ApplyStep::Kind::Real, &RasterMap::CentralMeridian},
    {ChartKey::MapLOPO, ApplyStep::Kind::Real, &RasterMap::OriginLatitude},
    {ChartKey::MapLatBottom, ApplyStep::Kind::Real, &RasterMap::LatBottom},
    {ChartKey::MapLonLeft, ApplyStep::Kind::Real, &RasterMap::LonLeft},
    {ChartKey::MapLatTop, ApplyStep::Kind::Real, &RasterMap::LatTop},
    {ChartKey::MapLonRight, ApplyStep::Kind::Real, &RasterMap::LonRight},
    {ChartKey::MapScale, ApplyStep::Kind::Real, &RasterMap::Scale},
    {ChartKey::MapRotate, ApplyStep::Kind::Real, &RasterMap::Rotate},
    {ChartKey::MapXLeft, ApplyStep::Kind::Integer, nullptr, &RasterMap::XLeft},
    {ChartKey::MapYBottom, ApplyStep::Kind::Integer, nullptr, &RasterMap::YBottom},
    {ChartKey::MapXRight, ApplyStep::Kind::Integer, nullptr, &RasterMap::XRight},
    {ChartKey::MapYTop, ApplyStep::Kind::Integer, nullptr, &RasterMap::YTop},
    {ChartKey::MapHeight, ApplyStep::Kind::Integer, nullptr, &RasterMap::ImageHeight},
    {ChartKey::MapWidth, ApplyStep::Kind::Integer, nullptr, &RasterMap::ImageWidth},
}};

// Copies one text into the chart; false when it does not convert.
[[nodiscard]] bool Apply(const ApplyStep& step, const std::string& text, RasterMap& chart) {
  // Each branch writes its field only when the parse succeeds, so a failing text leaves the
  // chart's earlier value in place. The Text kind always succeeds and writes FileName; MapFileName
  // is the only step of that kind.
  switch (step.kind) {
    case ApplyStep::Kind::Text:
      chart.FileName = text;
      return true;
    case ApplyStep::Kind::Date: {
      const auto date = ParseMonthDayYear(text);
      if (date) chart.ChartDate = *date;
      return date.has_value();
    }
    case ApplyStep::Kind::Real: {
      const auto value = ParseDouble(text);
      if (value) chart.*step.real = *value;
      return value.has_value();
    }
    case ApplyStep::Kind::Integer: {
      const auto value = ParseInt(text);
      if (value) chart.*step.integer = *value;
      return value.has_value();
    }
  }
  // This is reached only for a kind value outside the four enumerators.
  return false;
}

// This is the format ChartValuesToTexts writes reals in; for example 0.0000123456 becomes
// "0.000012".
[[nodiscard]] std::string SixDecimals(double value) {
  return Format("%.6f", value);
}

}  // namespace

// The texts start as empty strings; GridIncrement is the only one given a default.
ChartFileModel::ChartFileModel() {
  (*this)[ChartKey::GridIncrement] = "0.5";
}

bool IsUsableChartName(std::string_view name) noexcept {
  // Rejecting the two dot names and any slash or NUL keeps ChartFilePath inside the data folder.
  // The explicit length of 2 is needed because a plain "/\0" literal would end at the NUL and
  // check only the slash.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::filesystem::path ChartFilePath(const std::string& dataFolder, const std::string& name,
                                    std::string_view extension) {
  // An empty data folder means the current directory.
  const std::filesystem::path folder = dataFolder.empty() ? "." : dataFolder;
  return ResolveFileName(folder, name + std::string(extension));
}

// The chart file is the calibration window's state: its boxes are Text fields of the section,
// kept by the calibration window's rules (a missing key keeps its text).
void LoadChartFile(const std::filesystem::path& path, ChartFileModel& model) {
  const ProfileFile file(path);
  for (std::size_t i = 0; i < kChartKeyCount; ++i) {
    // The current text goes in as the field's value, so a key the file lacks keeps it.
    FormField field{std::string(kChartKeyNames[i]), FieldKind::Text, model.texts[i], {}, {}};
    LoadFormField(file, kChartFileSection, field, FormStateRules::ChartCalibration);
    model.texts[i] = std::move(field.text);
  }
}

std::string SaveChartFile(const std::filesystem::path& path, const ChartFileModel& model) {
  ProfileFile file(path);
  for (std::size_t i = 0; i < kChartKeyCount; ++i) {
    SaveFormField(
        file, kChartFileSection,
        FormField{std::string(kChartKeyNames[i]), FieldKind::Text, model.texts[i], {}, {}});
  }
  return file.Save();
}

ChartApplyResult ApplyChartFile(const std::string& dataFolder, ChartFileModel& model,
                                RasterMap& chart) {
  // The path is built from the name before the load. The failure message therefore names the file
  // that was actually read, even when that file sets a different MapFileName.
  const std::string& name = model[ChartKey::MapFileName];
  const std::filesystem::path path = ChartFilePath(dataFolder, name, ".ini");
  // The error_code form of is_regular_file does not throw on a missing or unreadable folder. That
  // case counts as no file, and the texts already in the model are applied.
  std::error_code error;
  if (IsUsableChartName(name) && std::filesystem::is_regular_file(path, error)) {
    LoadChartFile(path, model);
  }
  ChartApplyResult result;
  for (const ApplyStep& step : kApplySteps) {
    const std::string& text = model[step.key];
    // The first failure ends the loop, so the fields after it keep whatever the chart already
    // held.
    if (Apply(step, text, chart)) continue;
    result.whole = false;
    result.message = "The chart file " + path.string() + " holds '" + text + "' in " +
                     std::string(kChartKeyNames[static_cast<std::size_t>(step.key)]) +
                     ", which is not a valid value; the values after it were not applied. "
                     "Correct it in the Map Info window and press Save.";
    break;
  }
  // ShowChartValues checks this flag and refuses to copy or write while a box is bad.
  model.appliedWhole = result.whole;
  return result;
}

std::optional<ChartKey> FirstUnconvertibleText(const ChartFileModel& model) {
  // A default chart takes the writes, so checking never changes the chart on show.
  RasterMap scratch;
  for (const ApplyStep& step : kApplySteps) {
    if (!Apply(step, model[step.key], scratch)) return step.key;
  }
  return std::nullopt;
}

void ChartValuesToTexts(RasterMap& chart, ChartFileModel& model) {
  model[ChartKey::MapFileName] = chart.FileName;
  model[ChartKey::MapDate] = FormatMonthDayYear(chart.ChartDate);
  model[ChartKey::MapSTP1] = SixDecimals(chart.StdParallel1);
  model[ChartKey::MapSTP2] = SixDecimals(chart.StdParallel2);
  model[ChartKey::MapCMer] = SixDecimals(chart.CentralMeridian);
  model[ChartKey::MapLOPO] = SixDecimals(chart.OriginLatitude);
  model[ChartKey::MapLatBottom] = SixDecimals(chart.LatBottom);
  model[ChartKey::MapLonLeft] = SixDecimals(chart.LonLeft);
  model[ChartKey::MapLatTop] = SixDecimals(chart.LatTop);
  model[ChartKey::MapLonRight] = SixDecimals(chart.LonRight);
  model[ChartKey::MapScale] = SixDecimals(chart.Scale);
  model[ChartKey::MapRotate] = SixDecimals(chart.Rotate);
  model[ChartKey::MapXLeft] = std::to_string(chart.XLeft);
  model[ChartKey::MapYBottom] = std::to_string(chart.YBottom);
  model[ChartKey::MapXRight] = std::to_string(chart.XRight);
  model[ChartKey::MapYTop] = std::to_string(chart.YTop);
  model[ChartKey::MapHeight] = std::to_string(chart.ImageHeight);
  model[ChartKey::MapWidth] = std::to_string(chart.ImageWidth);
  // The change handlers of the two boxes read them back into the chart.
  chart.Scale = ParseDouble(model[ChartKey::MapScale]).value_or(chart.Scale);
  chart.Rotate = ParseDouble(model[ChartKey::MapRotate]).value_or(chart.Rotate);
}

std::string ShowChartValues(const std::string& dataFolder, RasterMap& chart,
                            ChartFileModel& model) {
  // Both the copy and the write are skipped, so the user's uncorrected texts stay on show.
  if (!model.appliedWhole) return {};
  ChartValuesToTexts(chart, model);
  // The texts are updated even for an unusable name; only the write is skipped.
  if (!IsUsableChartName(chart.FileName)) return {};
  return SaveChartFile(ChartFilePath(dataFolder, chart.FileName, ".ini"), model);
}

}  // namespace kestro
