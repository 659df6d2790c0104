#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/airport_record.h"
#include "data/file_stamp.h"

namespace kestro {

// What the box query remembers of the LonIndex candidates it has read, so that the overlapping
// boxes of an enroute report read each airport once. Only QueryAirportsInRect uses it. It is
// emptied when the data folder, either extract file or the length of LonIndex changes, and each
// entry is used only while its index line still gives the same offset and the runway index still
// gives the airport the same runway lines.
struct AirportQueryCache {
  // What every entry was read from.
  struct Sources {
    std::string dataFolder;
    std::filesystem::path facilitiesFile;
    FileStamp facilities;
    std::filesystem::path runwaysFile;
    bool runwaysExist = false;
    FileStamp runways;
    size_t lonIndexLines = 0;
    bool operator==(const Sources&) const = default;
  };
  // The RunwayIndex lines a runway summary walked, and the position of the first (-1: none).
  struct RunwayLines {
    long first = -1;
    std::vector<std::string> lines;
  };
  struct Airport {
    Airports record;  // FBO fields empty: they are attached afresh by every query
    RunwayLines runways;
  };
  struct Candidate {
    std::int64_t offset = -1;  // the facilities offset it was read at; -1 when nothing is known
    double latitudeDeg = 0;
    std::int32_t airport = -1;  // its slot in airports, kept for reuse once given
    bool hasAirport = false;    // the slot holds this candidate's record
  };

  Sources sources;
  std::vector<Candidate> candidates;  // one per LonIndex line
  std::vector<Airport> airports;
  std::uint64_t generation = 0;  // counts the emptyings, so a query can tell one happened

  void Clear() noexcept;
};

}  // namespace kestro
