#include "gps/nmea_replay_reader.h"

#include <cmath>
#include <optional>

#include "common/line_split.h"
#include "gps/nmea_checksum.h"
#include "gps/nmea_fields.h"
#include "gps/nmea_talker.h"
#include "gps/nmea_values.h"

namespace kestro {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// The seconds of the day of an RMC's time.
std::optional<double> TimeOfRmc(std::string_view line) {
  if (!NmeaChecksumPasses(line)) return std::nullopt;
  const TDataArray fields = SplitNmeaFields(line);
  if (ClassifyNmeaSentence(fields[0]) != NmeaSentenceKind::RMC) return std::nullopt;
  // The date plays no part (it may be missing): the time of day on any valid date.
  const DateTime time = ReadNmeaDateTime("010100", fields[1]);
  if (time < 0) return std::nullopt;
  // Whole seconds: the fraction of the day in floating point is not exact.
  return std::round((time - std::floor(time)) * kSecondsPerDay);
}

}  // namespace

std::vector<NmeaReplayStep> ReadNmeaReplay(std::string_view contents) {
  std::vector<NmeaReplayStep> steps;
  std::optional<double> start;  // seconds of the first RMC, counted from its midnight
  double now = 0;               // the log's current time from the start
  double lastAbsolute = 0;
  for (std::size_t at = 0; at < contents.size();) {
    const TextLine line = NextLine(contents, at);
    at = line.next;
    const std::string_view text = contents.substr(line.begin, line.end - line.begin);
    if (text.empty()) continue;
    if (const auto timeOfDay = TimeOfRmc(text)) {
      // Continue on the day of the previous time; once the time of day falls back by more than
      // half a day, midnight has passed.
      double absolute = std::floor(lastAbsolute / kSecondsPerDay) * kSecondsPerDay + *timeOfDay;
      if (start && absolute + kSecondsPerDay / 2 < lastAbsolute) absolute += kSecondsPerDay;
      if (!start) start = absolute;
      if (absolute - *start > now) now = absolute - *start;
      lastAbsolute = absolute;
    }
    if (steps.empty() || steps.back().atSeconds != now) steps.push_back({now, {}});
    steps.back().bytes.append(text).append("\r\n");
  }
  return steps;
}

}  // namespace kestro
