/*
 * Helpers for building TAB-separated extract files in a temporary folder. ExtractLine makes a line
 * of a given width with chosen columns filled, and HeaderLine, FacilityLine and RunwayLine build
 * on it for the header and the two record widths. WriteLines writes the lines with a chosen line
 * end and returns the byte offset where each one starts, which tests turn into index entries.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/airport_database.h"
#include "support/temp_folder.h"

namespace kestro::test {

using TempFolder = kestro::testing::TempFolder;

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  // Binary mode writes line ends exactly as given, and trunc replaces any earlier content of the
  // file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One extract line: `columns` TAB-separated fields, all empty but the ones given.
inline std::string ExtractLine(size_t columns,
                               const std::vector<std::pair<size_t, std::string>>& set) {
  std::vector<std::string> fields(columns);
  // at() throws std::out_of_range for a column not below `columns`. When the same column is given
  // twice, the later text wins.
  for (const auto& [column, text] : set) fields.at(column) = text;
  std::string line;
  // A TAB goes between fields but not after the last one: 3 columns with {1, "x"} give "\tx\t".
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  return line;
}

inline std::string HeaderLine(size_t columns) {
  std::vector<std::pair<size_t, std::string>> names;
  // Every column gets a non-empty name, "Column 0" upwards.
  for (size_t i = 0; i < columns; ++i) names.emplace_back(i, "Column " + std::to_string(i));
  return ExtractLine(columns, names);
}

// A facilities line (101 columns) with the columns the box query copies.
inline std::string FacilityLine(const std::string& site, const std::string& id,
                                const std::string& latSeconds, const std::string& lonSeconds,
                                std::vector<std::pair<size_t, std::string>> more = {}) {
  // The fixed columns go in front, so an entry in `more` for one of the same columns is applied
  // later and replaces it.
  more.insert(more.begin(), {{0, site},
                             {1, "AIRPORT"},
                             {2, id},
                             {11, id + " FIELD"},
                             {23, latSeconds},
                             {25, lonSeconds}});
  return ExtractLine(101, more);
}

// A runways line (117 columns).
inline std::string RunwayLine(const std::string& site, const std::string& id,
                              const std::string& lengthFeet, const std::string& surface) {
  // Columns: 0 site, 2 runway identifier, 3 length in feet, 5 surface; the other 113 stay empty.
  return ExtractLine(117, {{0, site}, {2, id}, {3, lengthFeet}, {5, surface}});
}

// Writes the lines, each followed by lineEnd, and returns the byte offset of each line.
inline std::vector<std::int64_t> WriteLines(const std::filesystem::path& path,
                                            const std::vector<std::string>& lines,
                                            std::string_view lineEnd = "\r\n") {
  std::string bytes;
  std::vector<std::int64_t> offsets;
  for (const auto& line : lines) {
    // The offset is taken before the line is appended, so it marks the line's first byte. For
    // example, "ab" and "c" with CR LF give offsets 0 and 4.
    offsets.push_back(static_cast<std::int64_t>(bytes.size()));
    bytes += line;
    bytes += lineEnd;
  }
  WriteBytes(path, bytes);
  return offsets;
}

}  // namespace kestro::test
