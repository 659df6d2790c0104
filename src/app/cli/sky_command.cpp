// kestro-cli sky: the sun and moon labels of the navigation window for a position and time.
#include <array>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "common/date_time.h"
#include "common/number_parse.h"
#include "nav/sun_moon.h"

namespace kestro::cli {
namespace {

// The time is taken as GPS time, not UTC; --shift gives the hours between the two.
constexpr OptionSpec kTimeOption{"--time", "YYYY-MM-DDThh:mm:ss",
                                 "the GPS time (UTC plus the shift)"};
constexpr OptionSpec kShiftOption{"--shift", "H", "hours from UTC to the GPS time (default 0)"};
constexpr std::array kSkyOptions{kTimeOption, kShiftOption};
constexpr const char* kSkyDescription =
    "Prints the four sun and moon labels of the navigation window for the position (north and "
    "east positive) at the time, as if a GPS were running: SunTitleLabel, SunLabel, "
    "MoonTitleLabel and MoonLabel, one per line as NAME<TAB>TEXT.";

}  // namespace

// Checks LAT, LON, --time and --shift in that order and stops at the first bad one with a usage
// error, then prints the four labels SunMoonLabels returns.
int RunSkyCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kSkyOptions);
  const CommandInfo info{"sky", "LAT LON --time YYYY-MM-DDThh:mm:ss [--shift H]", kSkyDescription,
                         kSkyOptions};
  if (const auto stop = HelpOrUsageError(context.out, context.err, info, parsed)) return *stop;
  const auto& positional = parsed.options.Positional();
  // Exactly two positionals are required; one or three end with a usage error.
  if (positional.size() != 2) return UsageError(context, "sky", "needs LAT and LON");
  const auto lat = ParseDouble(positional[0]);
  const auto lon = ParseDouble(positional[1]);
  // Bounds are inclusive: 90 and -180 pass, 90.5 fails; an unparsable number fails the same way.
  if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180) {
    return UsageError(context, "sky", "LAT must lie in -90..90 and LON in -180..180");
  }
  const auto timeText = parsed.options.Value(kTimeOption.name);
  if (!timeText) return UsageError(context, "sky", "needs --time");
  const auto time = ParseIsoDateTime(*timeText);
  if (!time) return UsageError(context, "sky", "--time needs YYYY-MM-DD[Thh:mm:ss]");
  // Without --shift the GPS time is treated as UTC (shift 0); a given shift must lie in -24..24
  // hours, so 5.5 passes and 25 fails.
  double shift = 0;
  if (const auto shiftText = parsed.options.Value(kShiftOption.name)) {
    const auto value = ParseDouble(*shiftText);
    if (!value || *value < -24 || *value > 24) {
      return UsageError(context, "sky", "--shift needs hours from -24 to 24");
    }
    shift = *value;
  }
  const SkyLabels labels = SunMoonLabels(*time, shift, *lat, *lon);
  // Each label goes out as NAME TAB TEXT, in the fixed order the description lists.
  context.out << "SunTitleLabel\t" << labels.SunTitleLabel << "\n"
              << "SunLabel\t" << labels.SunLabel << "\n"
              << "MoonTitleLabel\t" << labels.MoonTitleLabel << "\n"
              << "MoonLabel\t" << labels.MoonLabel << "\n";
  return kExitSuccess;
}

}  // namespace kestro::cli
