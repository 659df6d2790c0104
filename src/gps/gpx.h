#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"

namespace kestro {

// A track file (GPSLOG.TXT or a flight log) as a GPX 1.1 document in UTF-8 with one track named
// trackName (Windows-1252 text). Every fix line whose position reads becomes a track point with
// its elevation in metres and, when its time reads, its time in UTC: track times are local,
// shiftHours ahead of UTC. A gap of more than segmentGap (whole seconds) between two fixes starts
// a new track segment, as it ends a segment of the flight log.
[[nodiscard]] std::string TrackToGpx(const std::vector<std::string>& lines,
                                     std::string_view trackName, int shiftHours,
                                     DateTime segmentGap);

}  // namespace kestro
