#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// The published metadata page of a chart ("<name>.htm", FGDC), read line by line as the
// calibration window's import reads it: a line holding "<em>Key:</em>" gives as the key's value
// the text between the end of the line's first "</em>" and its first "</dt>", blanks trimmed.
struct MetadataPage {
  std::optional<std::string> beginningDate;  // the values as they stand
  std::optional<std::string> endingDate;
  std::vector<std::string> standardParallels;  // in page order
  std::optional<std::string> centralMeridian;
  std::optional<std::string> originLatitude;
};

[[nodiscard]] MetadataPage ReadMetadataPage(std::string_view page);

// The value a line gives for the key ("Ending_Date"), or nothing when the line does not hold
// "<em>Key:</em>". A line without "</dt>" after its "</em>" gives the rest of the line.
[[nodiscard]] std::optional<std::string> MetadataValue(std::string_view line, std::string_view key);

// A metadata date as the chart file's MapDate text "mm/dd/yyyy": a value that reads as
// "mm/dd/yyyy" is taken as it is; otherwise eight digits year, month, day (20051020 gives
// 10/20/2005). Nothing when neither gives a real date.
[[nodiscard]] std::optional<std::string> MetadataDateText(std::string_view value);

}  // namespace kestro
