// The NMEA replay reader on arbitrary logs. Checked:
// - times start at 0 and never run backwards, and no two steps share a time;
// - every byte of every non-empty line goes out once, in order, each line ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/line_split.h"
#include "gps/nmea_replay_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view log(reinterpret_cast<const char*>(data), size);
  const auto steps = kestro::ReadNmeaReplay(log);
  std::string sent;
  double previous = -1;
  for (const kestro::NmeaReplayStep& step : steps) {
    Require(step.atSeconds > previous);
    Require(previous >= 0 || step.atSeconds == 0);
    previous = step.atSeconds;
    sent += step.bytes;
  }
  std::string expected;
  for (std::size_t at = 0; at < log.size();) {
    const kestro::TextLine line = kestro::NextLine(log, at);
    at = line.next;
    if (line.end > line.begin)
      expected.append(log.substr(line.begin, line.end - line.begin)).append("\r\n");
  }
  Require(sent == expected);
  return 0;
}
