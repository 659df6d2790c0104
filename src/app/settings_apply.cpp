#include "app/settings_apply.h"

#include <filesystem>
#include <system_error>

#include "common/format.h"
#include "common/number_parse.h"
#include "common/profile_file.h"
#include "common/text_file.h"
#include "common/user_messages.h"
#include "data/fbo_file.h"
#include "gps/gps_port_setting.h"
#include "web/service_address.h"

namespace kestro {
namespace {

// The lines of an index file; nothing when it is missing, which leaves its list as it was.
std::optional<std::vector<std::string>> ReadIndexIfPresent(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return ReadTextLines(file);
}

}  // namespace

std::string DescribeRange(const OptionRange& range) {
  return Format("%s from %.0f to %.0f (%s)", range.decimals == 0 ? "a whole number" : "a number",
                range.lowest, range.highest, range.unit);
}

std::optional<double> ParseInRange(std::string_view text, const OptionRange& range) {
  std::optional<double> value;
  if (range.decimals == 0) {
    if (const std::optional<int> whole = ParseInt(text)) value = *whole;
  } else {
    value = ParseDouble(text);
  }
  if (!value || *value < range.lowest || *value > range.highest) return std::nullopt;
  return value;
}

std::optional<std::string> RouteRangeProblem(int rangeNM) {
  if (rangeNM <= static_cast<int>(kRouteRangeRange.highest)) return std::nullopt;
  const int highest = static_cast<int>(kRouteRangeRange.highest);
  return Format(
      "The Route Search Range of %d NM is too large: the search around each point of the route "
      "grows from this range up to %d NM and never searches %d NM or more, so no airport would "
      "be listed. Please set a Route Search Range from %d to %d NM in the options window.",
      rangeNM, highest, highest + 1, static_cast<int>(kRouteRangeRange.lowest), highest);
}

OptionsTexts DefaultOptionsTexts() {
  return {"", "115", "10", "50", "20", "30", "3", "4800", std::string(kDefaultServiceAddress)};
}

bool HoldsSavedOptions(const ProfileFile& settings) {
  return settings.KeyCount("Options") > 2;
}

std::string NormaliseDataFolder(const std::string& typed) {
  std::string folder = typed;
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string ApplySettings(SharedState& state, const OptionsTexts& texts, UserMessages* messages,
                          const std::optional<std::string>& dataOverride) {
  std::string shown = NormaliseDataFolder(texts.DataPath);
  AirportDatabase& data = state.airports;
  data.DataFolder = dataOverride ? NormaliseDataFolder(*dataOverride) : shown;

  std::error_code error;
  const bool folderExists = std::filesystem::is_directory(data.DataFolder, error);
  if (!folderExists && messages != nullptr) messages->Warning("Data Path does not exist.");
  // Without this word FROM and TO would stay empty with nothing to say why.
  if (folderExists && !std::filesystem::is_regular_file(data.NameIndexFile(), error) &&
      messages != nullptr) {
    messages->Warning("The data folder " + data.DataFolder +
                      " holds no airport index (NfdcFacilities.NameIndex.txt), so no airport can "
                      "be found. Please set Path to data in the options window to your data "
                      "folder.");
  }

  if (auto lines = ReadIndexIfPresent(data.NameIndexFile())) data.NameIndex = std::move(*lines);
  if (auto lines = ReadIndexIfPresent(data.LonIndexFile())) data.LonIndex = std::move(*lines);
  if (auto lines = ReadIndexIfPresent(data.RunwayIndexFile())) data.RunwayIndex = std::move(*lines);
  // Records remembered from the old indexes or folder must not be served for the new ones.
  data.InvalidateCaches();
  LoadFBOFile(state.fbos, data.DataFolder);

  // While GPSLOG.TXT cannot be written, the track in memory is the only copy of the flight: it is
  // kept, and goes into the file with the next track line that can be written.
  // One that exists but cannot be read is left alone, and so is the track in memory.
  const std::filesystem::path logFile = data.GpsLogFile();
  std::error_code logError;
  const bool logExists = std::filesystem::exists(logFile, logError);
  auto log = logExists ? ReadTextLines(logFile) : std::nullopt;
  state.GPSLogUnreadable = logExists && !log;
  if (state.GPSLogUnreadable) {
    if (messages != nullptr) {
      messages->Error("Cannot read file " + logFile.string() +
                      ". It is left as it is: track lines are kept in memory and not written "
                      "until it can be read.");
    }
  } else if (!state.TrackWriteFailing) {
    state.GPSLogLines = log ? std::move(*log) : std::vector<std::string>{};
  }

  AppliedSettings& s = state.settings;
  s.CruiseSpeed = ParseDouble(texts.Speed).value_or(0);
  s.FuelBurnGPH = ParseDouble(texts.GPH).value_or(0);
  s.FuelCapacity = ParseDouble(texts.FOB).value_or(0);
  s.StopCostDollars = ParseDouble(texts.StopCost).value_or(0);
  s.RouteSearchRange = ParseInt(texts.RouteRange).value_or(15);
  // Settings files have always held a number here; any text is kept as it names the port.
  s.GPSComPort = NormaliseGpsPortText(texts.GPSComPort);
  s.GPSBaud = ParseInt(texts.GPSBaudRate).value_or(4800);
  s.AirNavAddress = ServiceAddressOrDefault(texts.AirNavAddress);
  return shown;
}

}  // namespace kestro
