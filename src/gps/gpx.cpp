/*
 * Converts track-file lines into a GPX 1.1 document built up as a single string. ReadTrackPoint
 * reads each line, and lines without a position are skipped. previous holds the time of the last
 * timed point, so an untimed point neither opens nor closes a segment. XmlText turns Windows-1252
 * text into escaped UTF-8, and UtcTime shifts local times back to UTC.
 */
#include "gps/gpx.h"

#include <optional>

#include "common/format.h"
#include "common/rounding.h"
#include "common/windows_1252.h"
#include "gps/track_file.h"

namespace kestro {
namespace {

constexpr double kMetresPerFoot = 0.3048;

// Windows-1252 text as UTF-8 with the XML characters escaped.
std::string XmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Bytes 0x80 and above become their Windows-1252 code point in UTF-8; of the bytes below
        // 0x20, only tab is kept.
        if (byte >= 0x80) {
          AppendUtf8(out, CodePointOfWindows1252(byte));
        } else if (byte >= 0x20 || c == '\t') {
          out += c;
        }  // other control characters are not allowed in XML 1.0
    }
  }
  return out;
}

std::string UtcTime(DateTime localTime, int shiftHours) {
  // Local time is shiftHours ahead of UTC, so the shift is subtracted in days; e.g. a shift of 2
  // subtracts 2/24.
  const CivilDateTime t = DecodeDateTime(localTime - shiftHours / 24.0);
  return Format("%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
}

}  // namespace

std::string TrackToGpx(const std::vector<std::string>& lines, std::string_view trackName,
                       int shiftHours, DateTime segmentGap) {
  std::string gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"Kestro\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
      "  <trk>\n"
      "    <name>" +
      XmlText(trackName) + "</name>\n";
  // Both sides of the gap test are compared in whole seconds, so rounding noise in day fractions
  // cannot split a segment; e.g. 300/86400 days gives 300.
  const std::int64_t gapSeconds = RoundHalfEven(segmentGap * 86400.0);
  bool segmentOpen = false;
  std::optional<DateTime> previous;
  for (const std::string& line : lines) {
    if (IsAirportLine(line) || IsBlankLine(line)) continue;
    const TrackPoint point = ReadTrackPoint(line);
    if (!point.hasPosition) continue;
    // A gap needs times on both this point and an earlier point, and only a difference strictly
    // greater than gapSeconds breaks the segment.
    const bool gap =
        point.time && previous && RoundHalfEven((*point.time - *previous) * 86400.0) > gapSeconds;
    if (segmentOpen && gap) {
      gpx += "    </trkseg>\n";
      segmentOpen = false;
    }
    if (!segmentOpen) {
      gpx += "    <trkseg>\n";
      segmentOpen = true;
    }
    // Altitudes are kept in feet and GPX wants metres: 1000 ft is written as 304.8.
    gpx += Format("      <trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele>", point.lat, point.lon,
                  point.altitudeFeet * kMetresPerFoot);
    if (point.time) gpx += "<time>" + UtcTime(*point.time, shiftHours) + "</time>";
    gpx += "</trkpt>\n";
    if (point.time) previous = point.time;
  }
  if (segmentOpen) gpx += "    </trkseg>\n";
  gpx += "  </trk>\n</gpx>\n";
  return gpx;
}

}  // namespace kestro
