#include "app/cli/chart_setup.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/cli/trip_setup.h"
#include "app/settings_apply.h"
#include "app/settings_location.h"
#include "common/profile_file.h"

namespace kestro::cli {
namespace {}  // namespace

std::optional<std::string> ChartDataFolder(CliContext& context, std::string_view command,
                                           const ParsedOptions& options) {
  if (auto data = options.Value(kDataOption.name)) {
    return NormaliseDataFolder(std::filesystem::absolute(*data).string());
  }
  std::optional<std::filesystem::path> explicitFile;
  if (auto file = options.Value(kSettingsOption.name)) explicitFile = *file;
  const std::filesystem::path settingsFile = SettingsFilePath(RunningProgramFolder(), explicitFile);
  const ProfileFile settings(settingsFile);
  if (auto folder = settings.Find("Options", "DataPath"); folder && !folder->empty()) {
    return NormaliseDataFolder(*folder);
  }
  (void)UsageError(context, command, NoDataFolderMessage(settingsFile));
  return std::nullopt;
}

int OpenChartByName(CliContext& context, std::string_view command, const std::string& dataFolder,
                    const std::string& name, RasterMap& chart, ChartFileModel& model) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(ChartFilePath(dataFolder, name, ".ini"), error)) {
    context.err << "kestro-cli " << command << ": chart " << name << " not found in " << dataFolder
                << "\n";
    return kExitNotFound;
  }
  ResetChart(chart);
  model[ChartKey::MapFileName] = name;
  const ChartApplyResult applied = ApplyChartFile(dataFolder, model, chart);
  if (!applied.whole) {
    context.err << "kestro-cli " << command << ": " << applied.message << "\n";
    return kExitFailed;
  }
  return kExitSuccess;
}

}  // namespace kestro::cli
