// The track-file reader (GPSLOG.TXT and flight logs) on arbitrary files: the comma-separated
// fields, the times, the flight-log summary and the GPX export. Checked:
// - a line splits into no more fields than it has commas plus one, holding no more characters
//   than the line;
// - a time that reads is written back in the track layout and reads as the same second;
// - a fix line written from a point that reads gives back its time and position;
// - the summary's route is "AIR-" or nothing, then one airport and "-" per landing;
// - the GPX document opens and closes every track segment it starts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"
#include "fuzz_support.h"
#include "gps/flight_log.h"
#include "gps/gpx.h"
#include "gps/track_file.h"

namespace {

using kestro::fuzz::Require;

size_t Count(std::string_view text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

void CheckLine(const std::string& line) {
  const std::vector<std::string> fields = kestro::SplitCsvFields(line);
  size_t characters = 0;
  for (const auto& field : fields) characters += field.size();
  Require(characters <= line.size());
  Require(fields.size() <= static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);

  if (!fields.empty()) {
    if (const auto time = kestro::ParseTrackTime(fields[0])) {
      const auto again = kestro::ParseTrackTime(kestro::FormatTrackTime(*time));
      Require(again && std::abs(*again - *time) < 0.5 / 86400.0);
    }
  }
  const kestro::TrackPoint point = kestro::ReadTrackPoint(line);
  if (point.time && point.hasPosition) {
    const std::string written = kestro::FormatTrackLine(
        {*point.time, point.lat, point.lon, point.altitudeFeet, point.course, point.speedKnots});
    const kestro::TrackPoint back = kestro::ReadTrackPoint(written);
    Require(back.time && std::abs(*back.time - *point.time) < 0.5 / 86400.0);
    Require(back.hasPosition && std::abs(back.lat - point.lat) <= 0.00005 + 1e-9 &&
            std::abs(back.lon - point.lon) <= 0.00005 + 1e-9);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = kestro::SplitTextLines(input);
  for (const auto& line : lines) CheckLine(line);

  const kestro::DateTime now = kestro::EncodeDateTime({2024, 3, 1, 12, 0, 0});
  const kestro::LogTimes times;
  const kestro::FlightSummary summary = kestro::SummariseFlight(
      lines, [](double, double) { return std::string("APT"); }, now, times);
  std::string expected = summary.route.rfind("AIR-", 0) == 0 ? "AIR-" : "";
  for (int i = 0; i < summary.landings; ++i) expected += "APT-";
  Require(summary.route == expected);
  const std::string name = kestro::FlightLogFileName(summary, {"JD", "C172", "N1"});
  Require(name.rfind("LOG - JD ", 0) == 0 && name.size() > 4 &&
          name.compare(name.size() - 4, 4, ".TXT") == 0);

  const std::string gpx = kestro::TrackToGpx(lines, "fuzz", -5, times.flightLogMoving);
  Require(Count(gpx, "<trkseg>") == Count(gpx, "</trkseg>"));
  Require(Count(gpx, "<trkpt ") == Count(gpx, "</trkpt>"));
  return 0;
}
