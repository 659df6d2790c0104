#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// A recorded receiver log cut into the chunks a replay sends and when it sends them.
struct NmeaReplayStep {
  double atSeconds = 0;  // from the start of the replay, at the log's own pace
  std::string bytes;     // whole lines, each ended by CR LF as a receiver sends them
};

// Reads a log of NMEA lines (any line ends; blank lines dropped). The log keeps its own pace by
// the times of its RMC sentences (any talker, checksum passed): each line goes out at the time of
// the last such RMC before or on it, counted from the first one, so lines before the first RMC go
// out at once. Times never run backwards: a day that ends in the log continues on the next, and
// an RMC out of order keeps the time before it. Lines at the same time form one step.
[[nodiscard]] std::vector<NmeaReplayStep> ReadNmeaReplay(std::string_view contents);

}  // namespace kestro
