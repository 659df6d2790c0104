/*
 * Builds a trip for a command-line command from the settings file, the command-line options and
 * the data folder. PrepareTrip checks any --settings file and reads its option texts. It replaces
 * speed, fuel burn and route range with range-checked typed values, can fix the FBO clock, and
 * applies everything to the shared state. ResolveTrip then looks up both ends and computes the
 * leg's read-outs. StartTrip runs these steps in order, and any step's non-success status ends the
 * command.
 */
#include "app/cli/trip_setup.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/settings_location.h"
#include "common/date_time.h"
#include "common/profile_file.h"
#include "planning/leg.h"

namespace kestro::cli {
namespace {

// The texts the options window would hold after loading the file: its defaults on a first run,
// and for every key an existing file lacks. DataPath stays empty unless the file names a folder:
// the command line never takes its own folder for a data folder.
OptionsTexts ReadOptionsTexts(const std::filesystem::path& file) {
  OptionsTexts t = DefaultOptionsTexts();
  std::error_code error;
  // A missing file, or one whose existence cannot be checked, gives the defaults unchanged.
  if (!std::filesystem::exists(file, error)) return t;
  const ProfileFile profile(file);
  // DataPath is read from any existing file, even one that fails the saved-options test below.
  t.DataPath = profile.ReadString("Options", "DataPath", t.DataPath);
  // HoldsSavedOptions needs more than two keys in [Options]; a file with fewer keeps every other
  // text at its default.
  if (!HoldsSavedOptions(profile)) return t;
  // Each missing key falls back to the text already held, so an absent key keeps its default.
  auto read = [&](const char* key, std::string& text) {
    text = profile.ReadString("Options", key, text);
  };
  read("Speed", t.Speed);
  read("GPH", t.GPH);
  read("FOB", t.FOB);
  read("StopCost", t.StopCost);
  read("RouteRange", t.RouteRange);
  read("GPSComPort", t.GPSComPort);
  read("GPSBaudRate", t.GPSBaudRate);
  read("AirNavAddress", t.AirNavAddress);
  return t;
}

}  // namespace

std::filesystem::path SettingsFileOf(const ParsedOptions& options) {
  std::optional<std::filesystem::path> explicitFile;
  // Without --settings, explicitFile stays empty and SettingsFilePath decides from the running
  // program's folder alone.
  if (auto file = options.Value(kSettingsOption.name)) explicitFile = *file;
  return SettingsFilePath(RunningProgramFolder(), explicitFile);
}

int CheckSettingsOption(CliContext& context, std::string_view command,
                        const ParsedOptions& options) {
  const auto file = options.Value(kSettingsOption.name);
  std::error_code error;
  // No --settings option passes. A check that fails counts as a missing file, because the
  // error_code form of exists returns false instead of throwing.
  if (!file || std::filesystem::exists(*file, error)) return kExitSuccess;
  return UsageError(context, command, "settings file " + *file + " not found");
}

std::string NoDataFolderMessage(const std::filesystem::path& settingsFile) {
  return "no data folder is set. Give one with --data DIR, or set Path to data in Kestro's "
         "options window (key DataPath in section [Options] of " +
         settingsFile.string() + ")";
}

int RangeError(CliContext& context, std::string_view command, const OptionSpec& option,
               const OptionRange& range) {
  return UsageError(context, command, std::string(option.name) + " needs " + DescribeRange(range));
}

int PrepareTrip(CliContext& context, std::string_view command, const ParsedOptions& options,
                Trip& trip) {
  // Checked first: ReadOptionsTexts quietly returns the defaults for a missing file, so a mistyped
  // --settings would otherwise go unnoticed.
  if (const int status = CheckSettingsOption(context, command, options); status != kExitSuccess) {
    return status;
  }
  const std::filesystem::path settingsFile = SettingsFileOf(options);
  trip.texts = ReadOptionsTexts(settingsFile);

  // Typed figures are held to the ranges of the options window's fields.
  const struct {
    const OptionSpec& option;
    const OptionRange& range;
    // Pointer to the member that an accepted value replaces.
    std::string OptionsTexts::*text;
  } numbers[] = {{kSpeedOption, kSpeedRange, &OptionsTexts::Speed},
                 {kGphOption, kFuelBurnRange, &OptionsTexts::GPH},
                 {kRangeOption, kRouteRangeRange, &OptionsTexts::RouteRange}};
  for (const auto& number : numbers) {
    std::optional<std::string> value = options.Value(number.option.name);
    if (!value) continue;
    // ParseInRange rejects text that is not a number, and for whole-number ranges anything
    // ParseInt refuses, as well as values outside the range.
    if (!ParseInRange(*value, number.range)) {
      return RangeError(context, command, number.option, number.range);
    }
    // The typed text is stored rather than the parsed number, so ApplySettings parses it as if the
    // settings file had held it.
    trip.texts.*number.text = std::move(*value);
  }
  if (auto now = options.Value(kNowOption.name)) {
    const auto clock = ParseIsoDateTime(*now);
    if (!clock) return UsageError(context, command, "--now needs YYYY-MM-DD[Thh:mm:ss]");
    // The captured time is returned on every call, so price ages count from one fixed moment.
    trip.state.fbos.clock = [value = *clock] { return value; };
  }
  std::optional<std::string> dataFolder;
  if (auto data = options.Value(kDataOption.name)) {
    // A relative --data is made absolute against the current directory; ApplySettings adds the
    // trailing slash.
    dataFolder = std::filesystem::absolute(*data).string();
  } else if (trip.texts.DataPath.empty()) {
    // Loading a folder that was never chosen would create a price file wherever it points.
    return UsageError(context, command, NoDataFolderMessage(settingsFile));
  }
  // Set before ApplySettings, which loads the FBO file into state.fbos.
  trip.state.fbos.messages = &trip.messages;
  ApplySettings(trip.state, trip.texts, &trip.messages, dataFolder);
  return kExitSuccess;
}

int ResolveTrip(CliContext& context, std::string_view command, const std::string& from,
                const std::string& to, Trip& trip) {
  const AirportDatabase& data = trip.state.airports;
  LegState& leg = trip.state.leg;
  // Both ends are resolved before checking, so the leg holds whatever each lookup set.
  const bool fromFound = ResolveEndpoint(data, leg, LegEnd::From, from);
  const bool toFound = ResolveEndpoint(data, leg, LegEnd::To, to);
  if (!fromFound || !toFound) {
    // When both fail, FROM is the one named.
    context.err << "kestro-cli " << command << ": airport " << (fromFound ? to : from)
                << " not found\n";
    return kExitNotFound;
  }
  // An invalid leg leaves the read-outs as they were while still returning success.
  if (leg.IsValid()) {
    trip.readouts = ComputeLeg(leg, leg.FromLat, leg.FromLon, leg.ToLat, leg.ToLon,
                               trip.state.settings.CruiseSpeed, trip.state.settings.FuelBurnGPH);
  }
  return kExitSuccess;
}

int StartTrip(CliContext& context, std::string_view command, const ParsedOptions& options,
              Trip& trip) {
  const auto& ends = options.Positional();
  // Checked before PrepareTrip, so a wrong argument count is reported without reading settings or
  // data.
  if (ends.size() != 2) return UsageError(context, command, "give FROM and TO");
  if (const int status = PrepareTrip(context, command, options, trip); status != kExitSuccess) {
    return status;
  }
  return ResolveTrip(context, command, ends[0], ends[1], trip);
}

}  // namespace kestro::cli
