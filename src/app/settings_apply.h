#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/shared_state.h"

namespace kestro {

class UserMessages;

// The texts of the options window's controls that the applied settings come from.
struct OptionsTexts {
  std::string DataPath;
  std::string Speed;
  std::string GPH;
  std::string FOB;
  std::string StopCost;
  std::string RouteRange;
  std::string GPSComPort;
  std::string GPSBaudRate;
  // The web service's address; blank means its default.
  std::string AirNavAddress;
};

// The texts the options window holds before any settings file is read (DataPath excepted: it
// starts as the program's folder).
[[nodiscard]] OptionsTexts DefaultOptionsTexts();

// The values a numeric option accepts where it is typed: the options window's fields and the
// command line's options. Values read from a hand-edited settings file are converted as they
// stand (see ApplySettings), so a file written by hand never stops the program.
struct OptionRange {
  const char* key;    // the settings key
  const char* label;  // as the options window names the field
  double lowest;
  double highest;
  int decimals;  // 0: whole numbers only
  const char* unit;
};
inline constexpr OptionRange kSpeedRange{"Speed", "Cruise Speed", 1, 999, 2, "knots"};
inline constexpr OptionRange kFuelBurnRange{"GPH", "GHP", 1, 999, 2, "gallons per hour"};
inline constexpr OptionRange kCapacityRange{"FOB", "Total Fuel Cap", 1, 9999, 2, "gallons"};
inline constexpr OptionRange kStopCostRange{"StopCost", "Cost to Stop", 0, 9999, 2, "dollars"};
// The enroute report grows each search box from this range up to 99 NM and searches no box of
// 100 NM or more, so a larger range would find nothing at all.
inline constexpr OptionRange kRouteRangeRange{"RouteRange",    "Route Search Range", 1, 99, 0,
                                              "nautical miles"};
inline constexpr OptionRange kBaudRange{"GPSBaudRate", "GPS Baud", 300,
                                        921600,        0,          "bits per second"};

// "a number from 1 to 999 (knots)", "a whole number from 1 to 99 (nautical miles)".
[[nodiscard]] std::string DescribeRange(const OptionRange& range);
// The value when the text is a number of the range (a whole number where no decimals are taken).
[[nodiscard]] std::optional<double> ParseInRange(std::string_view text, const OptionRange& range);

// Why a route search range cannot give a report, or nothing when it can: the reports search no
// box of 100 NM or more, so such a range lists no airport at all.
[[nodiscard]] std::optional<std::string> RouteRangeProblem(int rangeNM);

class ProfileFile;
// Settings count as saved when the file's Options section holds more than two keys; anything
// less is a first run, which writes the defaults.
[[nodiscard]] bool HoldsSavedOptions(const ProfileFile& settings);

// The data folder as the settings name it: the path as typed (a case-sensitive file system keeps
// its case) with a trailing "/" added when missing.
[[nodiscard]] std::string NormaliseDataFolder(const std::string& typed);

// Copies the settings into the shared state and loads the data folder's index files, FBO file and
// GPS log. A folder that does not exist gives the warning "Data Path does not exist." and the
// program goes on with it; so does a folder without an airport index, with a warning that says
// no airport can be found there. dataOverride, when set, names the data folder of this run in place
// of the DataPath text. Returns the DataPath text to show in the window (normalised).
std::string ApplySettings(SharedState& state, const OptionsTexts& texts, UserMessages* messages,
                          const std::optional<std::string>& dataOverride = std::nullopt);

}  // namespace kestro
